/*
 * Holds references to the registered toggles and switches them so that one excludes the others. A
 * toggle reports being switched on through NotifyToggleOn, which calls back into the setters of
 * the other members; unless switch-off is allowed, those in turn ask AnyTogglesOn whether they may
 * go off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Returns a separate list of the live members, in registration order, so callbacks raised while
// looping over it can register or unregister toggles without disturbing the loop.
std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (Toggle* live = toggle.get()) {
            members.push_back(live);
        }
    }
    return members;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    const bool known = std::any_of(toggles_.begin(), toggles_.end(),
                                   [&](const Ref<Toggle>& t) { return t == &toggle; });
    if (!known) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle) {
    // References whose toggle is gone are dropped along the way.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* other : Members()) {
        if (other == &toggle) {
            continue;
        }
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto members = Members();
    return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Members()) {
        if (toggle->isOn()) {
            on.push_back(toggle);
        }
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // Without this the last toggle on would refuse to go off. The group's own setting is put back
    // afterwards.
    allowSwitchOff_ = true;
    for (Toggle* toggle : Members()) {
        if (sendCallback) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    const auto members = Members();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !members.empty()) {
        members.front()->SetIsOn(true);
    }
    const auto on = ActiveToggles();
    // Starts at 1: the first stays on, which also lets the others go off.
    for (std::size_t i = 1; i < on.size(); ++i) {
        on[i]->SetIsOn(false);
    }
}

}  // namespace engine
