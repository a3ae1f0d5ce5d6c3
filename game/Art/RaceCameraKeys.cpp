/*
 * Polls the keyboard and gamepad every frame and passes fresh presses on to the camera manager as
 * single steps, while look-back follows a held key.
 */
#include "game/Art/RaceCameraKeys.h"

#include "engine/core/Engine.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/input/Keyboard.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"

namespace game {

void RaceCameraKeys::Update() {
    VOXA::CameraManager* camera = VOXA::CameraManager::Instance();
    const engine::InputSystem* input = engine::Engine::Instance().GetSystem<engine::InputSystem>();
    if (camera == nullptr || input == nullptr) {
        return;
    }
    const engine::Keyboard* keys = input->keyboard();
    const engine::Gamepad* pad = input->gamepad();
    // With no keyboard each key counts as not pressed, so the gamepad's button still works alone.
    const auto pressed = [keys](engine::Key key) {
        return keys != nullptr && keys->key(key).wasPressedThisFrame;
    };
    if (pressed(engine::Key::C) ||
        (pad && pad->button(engine::GamepadButton::Select).wasPressedThisFrame)) {
        camera->CyclePerspective();
    }
    if (pressed(engine::Key::Minus)) {
        camera->PreviousTarget();
    }
    if (pressed(engine::Key::Equals)) {
        camera->NextTarget();
    }
    // Sent every frame, not only on a change, so letting go of the key ends the look back.
    camera->SetLookBack(keys != nullptr && keys->key(engine::Key::B).isPressed);
}

}  // namespace game
