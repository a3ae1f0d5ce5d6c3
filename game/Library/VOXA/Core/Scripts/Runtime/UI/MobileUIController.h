#pragma once
// Switches the touch HUD's control sets every physics step: the steering set the input
// settings choose (buttons, wheel or tilt), the gear buttons only with a manual gearbox, and
// the nitro button only when the player's bike has nitrous (left as it is while the player's
// input drives no vehicle). Objects change only when their state differs.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace VOXA {

class MobileUIController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> touchSteer;
    engine::Ref<engine::GameObject> wheelSteer;
    engine::Ref<engine::GameObject> tiltSteer;
    engine::Ref<engine::GameObject> manualButtons;
    engine::Ref<engine::GameObject> nitrousButton;

    void FixedUpdate() override;
    // The switch itself, also run once when the controller starts.
    void Apply();
    void Start() override { Apply(); }

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
