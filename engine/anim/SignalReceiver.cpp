#include "engine/anim/SignalReceiver.h"

namespace engine {

void SignalReceiver::AddReaction(std::shared_ptr<const SignalAsset> signal,
                                 std::function<void()> reaction) {
    if (signal && reaction) {
        reactions_.push_back({std::move(signal), std::move(reaction)});
    }
}

void SignalReceiver::RemoveReactions(const SignalAsset& signal) {
    std::erase_if(reactions_, [&](const Reaction& r) { return r.signal.get() == &signal; });
}

void SignalReceiver::OnNotify(const SignalAsset& signal) {
    if (!isActiveAndEnabled()) {
        return;
    }
    // A reaction may add or remove reactions: call those present when the signal came.
    const std::vector<Reaction> snapshot = reactions_;
    for (const Reaction& reaction : snapshot) {
        if (reaction.signal.get() == &signal) {
            reaction.call();
        }
    }
}

}  // namespace engine
