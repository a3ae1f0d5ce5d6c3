/*
 * Keeps an on/off state in step with its checkmark, its listeners and its group. Clicks and
 * submits go through InternalToggle to Set, which changes the state, lets the group react or
 * refuse, then fades the checkmark and raises the event. Enabling registers with the group and
 * disabling leaves it.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) {
        old->UnregisterToggle(*this);
    }
    group_ = group;
    // An inactive toggle is not registered here; OnEnable does it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect(true);
}

void Toggle::Set(bool on, bool sendCallback) {
    if (isOn_ == on) {
        return;
    }
    // The new state must be stored before the group is asked. When B replaces A, the group
    // switches A off, and A's own check finds B already on and lets it go. A's event is therefore
    // raised before B's.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (isOn_) {
            g->NotifyToggleOn(*this, sendCallback);
        } else if (!g->allowSwitchOff() && !g->AnyTogglesOn()) {
            // The last toggle on in a group that must keep one stays on; nothing changed.
            isOn_ = true;
            return;
        }
    }
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (sendCallback) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* checkmark = graphic_.get()) {
        checkmark->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
    }
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) {
        InternalToggle();
    }
}

void Toggle::OnSubmit(BaseEventData& /*eventData*/) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(*this);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) {
        g->UnregisterToggle(*this);
    }
    Selectable::OnDisable();
}

void Toggle::Start() {
    PlayEffect(true);
}

void Toggle::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    group_ = remap.Remap(group_);
    graphic_ = remap.Remap(graphic_);
}

}  // namespace engine
