#pragma once
// Reacts to timeline signals: each signal asset maps to the reactions added for it, called in
// the order they were added when a marker emitting that signal is passed. Reactions are
// run-time hook-ups: a copied receiver starts with none.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/SignalAsset.h"
#include "engine/core/Behaviour.h"

namespace engine {

class SignalReceiver : public Behaviour {
public:
    SignalReceiver() = default;
    SignalReceiver(const SignalReceiver& other) : Behaviour(other) {}

    void AddReaction(std::shared_ptr<const SignalAsset> signal, std::function<void()> reaction);
    void RemoveReactions(const SignalAsset& signal);
    int reactionCount() const { return static_cast<int>(reactions_.size()); }

    // Called by the director; a disabled receiver ignores signals.
    void OnNotify(const SignalAsset& signal);

private:
    struct Reaction {
        std::shared_ptr<const SignalAsset> signal;
        std::function<void()> call;
    };
    std::vector<Reaction> reactions_;
};

}  // namespace engine
