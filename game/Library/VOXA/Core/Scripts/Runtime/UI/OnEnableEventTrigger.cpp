/*
 * Passes the component's enable and disable on to two callback lists, run in the order they were
 * added.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OnEnableEventTrigger.h"

namespace VOXA {
namespace {

// A copy: a callback may change the list.
void Raise(const std::vector<OnEnableEventTrigger::Callback>& callbacks) {
    const std::vector<OnEnableEventTrigger::Callback> calling = callbacks;
    for (const auto& callback : calling) {
        // Calling an empty std::function throws, so blank entries are skipped.
        if (callback) {
            callback();
        }
    }
}

}  // namespace

void OnEnableEventTrigger::RemoveLastOnEnable() {
    if (!OnEnableEvent.empty()) {
        OnEnableEvent.pop_back();
    }
}

void OnEnableEventTrigger::OnEnable() {
    Raise(OnEnableEvent);
}

void OnEnableEventTrigger::OnDisable() {
    Raise(OnDisableEvent);
}

}  // namespace VOXA
