#pragma once
// A back button for kit screens: a click goes back a screen, and the button is shown exactly
// while the active screen has a screen to go back to.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace VOXA {

class UIBackButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
