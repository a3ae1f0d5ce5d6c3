/*
 * Turns enable events, clicks and nitro notifications into one ready state, which SetReady shows
 * through the border and the sparkle. OnEnable subscribes to the notification and the click, and
 * OnDisable undoes both, so a hidden button reacts to neither. The references may be empty, and a
 * missing effect, border or button is skipped.
 */
#include "game/Scripts/UI/NitrousButton.h"

#include "engine/core/Instantiate.h"
#include "game/Scripts/Analytics/AnalyticManager.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"

namespace {

// Add and Remove both build their delegator here, so the removal names the same object and method
// as the subscription.
NotificationCenter::Delegator NitroChange(NitrousButton& self) {
    return NotificationCenter::Delegator::Of(self, &NitrousButton::OnNitroChange);
}

void Activate(const engine::Ref<engine::ParticleSystem>& effect, bool active) {
    if (engine::ParticleSystem* particles = effect.get()) {
        particles->gameObject().SetActive(active);
    }
}

}  // namespace

void NitrousButton::Awake() {
    if (!button) {
        button = GetComponent<engine::Button>();
    }
}

void NitrousButton::OnEnable() {
    NotificationCenter::Instance().Add(NT::OnNitroChange, NitroChange(*this));
    // The HUD template binds the click here (a template's own listeners would point at the
    // template's button).
    if (engine::Button* clicked = button.get(); clicked && !clickListener_) {
        // The listener holds a handle instead of a raw this, so a click that arrives after this
        // component is destroyed does nothing.
        const engine::Ref<NitrousButton> self(*this);
        clickListener_ = clicked->onClick.AddListener([self] {
            if (NitrousButton* nitro = self.get()) {
                nitro->OnNitroButtonClicked();
            }
        });
    }
    Activate(buttonEffect, true);
    SetReady(true);
}

void NitrousButton::OnDisable() {
    NotificationCenter::Instance().Remove(NT::OnNitroChange, NitroChange(*this));
    if (engine::Button* clicked = button.get(); clicked && clickListener_) {
        clicked->onClick.RemoveListener(*clickListener_);
    }
    // Cleared even when the button is already gone; otherwise the next OnEnable would take the
    // click as still bound and add no listener.
    clickListener_.reset();
}

void NitrousButton::OnNitroButtonClicked() {
    Analytics::AnalyticManager::Instance().UseNitro();
    if (engine::Button* clicked = button.get()) {
        clicked->SetInteractable(false);
    }
    Activate(activeEffect, true);
    Activate(buttonEffect, true);
    SetReady(false);
}

void NitrousButton::OnNitroChange(const NotificationData& data) {
    // A notification without the key leaves the present state alone instead of counting as false.
    if (!data.Has("toggle")) {
        return;
    }
    const bool toggle = data.GetBool("toggle");
    if (engine::Button* clicked = button.get()) {
        clicked->SetInteractable(toggle);
    }
    if (toggle) {
        Activate(buttonEffect, true);
    }
    SetReady(toggle);
}

// The border's own active flag is the stored ready state, so hiding a parent does not change the
// answer, and without a border the button is never ready.
bool NitrousButton::IsReady() const {
    const engine::GameObject* border = activeBorder.get();
    return border != nullptr && border->activeSelf();
}

void NitrousButton::SetReady(bool ready) {
    if (engine::GameObject* border = activeBorder.get()) {
        border->SetActive(ready);
    }
    if (engine::ParticleSystem* particles = activeEffect.get()) {
        if (ready) {
            // The object is activated before Play and, below, stopped before it is deactivated, so
            // both calls reach an active effect object.
            particles->gameObject().SetActive(true);
            particles->Play();
        } else {
            particles->Stop();
            particles->gameObject().SetActive(false);
        }
    }
}

void NitrousButton::RemapReferences(const engine::ObjectRemap& remap) {
    buttonEffect = remap.Remap(buttonEffect);
    activeEffect = remap.Remap(activeEffect);
    activeBorder = remap.Remap(activeBorder);
    button = remap.Remap(button);
}
