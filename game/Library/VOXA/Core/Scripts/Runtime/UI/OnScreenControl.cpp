#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OnScreenControl.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace VOXA::OnScreenControl {

void Send(std::string_view controlPath, const engine::Vector2& value) {
    // A touch with no input system to feed goes nowhere; the controls never make one.
    engine::InputSystem* system =
        controlPath.empty() ? nullptr : engine::Engine::Instance().GetSystem<engine::InputSystem>();
    if (system == nullptr) {
        return;
    }
    engine::InputSystem& input = *system;
    engine::OnScreenControls* device = input.onScreenControls();
    if (device == nullptr) {
        device = &input.AddOnScreenControls();
    }
    device->SetVector(controlPath, value);
}

}  // namespace VOXA::OnScreenControl
