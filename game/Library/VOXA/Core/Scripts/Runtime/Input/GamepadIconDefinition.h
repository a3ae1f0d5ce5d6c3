#pragma once
// Control pictures per controller family, looked up by a control's path ("buttonSouth",
// "D-Pad/Up", "Left Stick": case and spaces are ignored).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct GamepadIcons {
    std::string name;
    InputController type = InputController::MouseAndKeyboard;
    // Resource paths of the pictures, one per control.
    std::string buttonSouth;
    std::string buttonNorth;
    std::string buttonEast;
    std::string buttonWest;
    std::string startButton;
    std::string selectButton;
    std::string leftTrigger;
    std::string rightTrigger;
    std::string leftShoulder;
    std::string rightShoulder;
    std::string dpad;
    std::string dpadUp;
    std::string dpadDown;
    std::string dpadLeft;
    std::string dpadRight;
    std::string leftStick;
    std::string rightStick;
    std::string leftStickPress;
    std::string rightStickPress;

    // The picture of the control at `controlPath`; none (nullptr) for a blank or unknown path.
    const std::string* GetSprite(std::string_view controlPath) const;
};

struct GamepadIconDefinition : DataAsset {
    std::vector<GamepadIcons> gamepadIcons;

    // The first icon set of that family; none when there is none.
    const GamepadIcons* GetIconSet(InputController family) const;
};

void ReadFrom(const engine::Json& json, GamepadIcons& icons);
void ReadFrom(const engine::Json& json, GamepadIconDefinition& definition);

}  // namespace VOXA
