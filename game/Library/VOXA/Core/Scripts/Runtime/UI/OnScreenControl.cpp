#include "game/Library/VOXA/Core/Scripts/Runtime/UI/OnScreenControl.h"

#include "engine/input/InputSystem.h"

namespace VOXA::OnScreenControl {

void Send(std::string_view controlPath, const engine::Vector2& value) {
    if (controlPath.empty()) {
        return;
    }
    engine::InputSystem& input = engine::InputSystem::current();
    engine::OnScreenControls* device = input.onScreenControls();
    if (device == nullptr) {
        device = &input.AddOnScreenControls();
    }
    device->SetVector(controlPath, value);
}

}  // namespace VOXA::OnScreenControl
