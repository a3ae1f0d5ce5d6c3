#pragma once
// The walking character's input in the package's demo scenes: move and view from the named
// axes (or the on-screen sticks while they are held), and the enter key, the gamepad button or
// the on-screen button asking to get into the vehicle in front.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/math/Vector.h"
#include "game/Library/Torvel/Scripts/Utils/ActionExtentions.h"

namespace Mek {

class ButtonCustom;
class MobileStickUI;

class CharacterInput : public engine::Behaviour {
public:
    std::string HorizontalMoveAxis = "Horizontal";
    std::string VerticalMoveAxis = "Vertical";
    std::string HorizontalViewAxis = "Mouse X";
    std::string VerticalViewAxis = "Mouse Y";
    engine::Key EnterExitKeyboardKey = engine::Key::F;
    engine::GamepadButton EnterExitGamepadKey = engine::GamepadButton::North;
    engine::Ref<engine::GameObject> PfrentForUI;
    engine::Ref<MobileStickUI> MoveStick;
    engine::Ref<MobileStickUI> ViewStick;
    float MobileViewMultiplier = 10.0f;
    engine::Ref<ButtonCustom> EntrerInCarBtn;
    Action<> OnEntrerInCar;

    engine::Vector2 MoveInput() const { return moveInput_; }
    engine::Vector2 ViewInput() const { return viewInput_; }

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Vector2 moveInput_{0.0f};
    engine::Vector2 viewInput_{0.0f};
};

}  // namespace Mek
