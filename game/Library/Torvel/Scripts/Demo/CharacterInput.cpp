/*
 * Merges keyboard, gamepad and touch into one pair of vectors, so that readers of MoveInput and
 * ViewInput need not know the source. Each Update overwrites both, so a reader sees the latest
 * sample and nothing accumulates. Requests to get in go out as the OnEntrerInCar event, either
 * from Update or from the on-screen button that Start wires up.
 */
#include "game/Library/Torvel/Scripts/Demo/CharacterInput.h"

#include "engine/core/Instantiate.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/Library/Torvel/Scripts/UI/ButtonCustom.h"
#include "game/Library/Torvel/Scripts/UI/MobileStickUI.h"
#include "game/Library/Torvel/Scripts/Utils/Settings.h"

namespace Mek {

void CharacterInput::Start() {
    if (EntrerInCarBtn) {
        EntrerInCarBtn->onClick.AddListener([this] { OnEntrerInCar.Invoke(); });
    }
    if (PfrentForUI) {
        PfrentForUI->SetActive(GameSettings::IsMobilePlatform());
    }
}

void CharacterInput::Update() {
    const engine::Gamepad* pad = engine::InputSystem::current().gamepad();
    // Both sources share one condition, so pressing them in the same frame asks only once.
    if (engine::Input::GetKeyDown(EnterExitKeyboardKey) ||
        (pad != nullptr && pad->button(EnterExitGamepadKey).wasPressedThisFrame)) {
        OnEntrerInCar.Invoke();
    }
    if (MoveStick && MoveStick->IsPressed()) {
        moveInput_ = MoveStick->InputValue();
    } else {
        moveInput_ = {engine::Input::GetAxis(HorizontalMoveAxis),
                      engine::Input::GetAxis(VerticalMoveAxis)};
    }
    // With a view stick set, a touch anywhere keeps the view on the stick, so the mouse axes are
    // read only while no finger is down.
    if (ViewStick && (ViewStick->IsPressed() || engine::Input::touchCount() > 0)) {
        viewInput_ = ViewStick->InputValue() * MobileViewMultiplier;
    } else {
        viewInput_ = {engine::Input::GetAxis(HorizontalViewAxis),
                      engine::Input::GetAxis(VerticalViewAxis)};
    }
}

void CharacterInput::RemapReferences(const engine::ObjectRemap& remap) {
    PfrentForUI = remap.Remap(PfrentForUI);
    MoveStick = remap.Remap(MoveStick);
    ViewStick = remap.Remap(ViewStick);
    EntrerInCarBtn = remap.Remap(EntrerInCarBtn);
}

}  // namespace Mek
