/*
 * Finds the icon for a gamepad control and loads the icon sets from JSON. The two ReadFrom
 * functions fill a definition with sets, GetIconSet picks the set for a controller family, and
 * GetSprite then looks up a control path in that set. Both lookups return null when nothing
 * matches, so a caller has to test twice.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/GamepadIconDefinition.h"

#include <cctype>
#include <utility>

namespace VOXA {
namespace {

using Member = std::string GamepadIcons::*;

// Keys must be lower case and without spaces, because GetSprite brings the path into that form
// before comparing; any other key would never match. Both spellings of the d-pad are listed, and
// the stick axes share the icon of the whole stick.
const std::pair<std::string_view, Member> kControls[] = {
    {"buttonsouth", &GamepadIcons::buttonSouth},
    {"buttonnorth", &GamepadIcons::buttonNorth},
    {"buttoneast", &GamepadIcons::buttonEast},
    {"buttonwest", &GamepadIcons::buttonWest},
    {"start", &GamepadIcons::startButton},
    {"select", &GamepadIcons::selectButton},
    {"lefttrigger", &GamepadIcons::leftTrigger},
    {"righttrigger", &GamepadIcons::rightTrigger},
    {"leftshoulder", &GamepadIcons::leftShoulder},
    {"rightshoulder", &GamepadIcons::rightShoulder},
    {"dpad", &GamepadIcons::dpad},
    {"d-pad", &GamepadIcons::dpad},
    {"dpad/up", &GamepadIcons::dpadUp},
    {"d-pad/up", &GamepadIcons::dpadUp},
    {"dpad/down", &GamepadIcons::dpadDown},
    {"d-pad/down", &GamepadIcons::dpadDown},
    {"dpad/left", &GamepadIcons::dpadLeft},
    {"d-pad/left", &GamepadIcons::dpadLeft},
    {"dpad/right", &GamepadIcons::dpadRight},
    {"d-pad/right", &GamepadIcons::dpadRight},
    {"leftstick", &GamepadIcons::leftStick},
    {"leftstick/x", &GamepadIcons::leftStick},
    {"leftstick/y", &GamepadIcons::leftStick},
    {"rightstick", &GamepadIcons::rightStick},
    {"rightstick/x", &GamepadIcons::rightStick},
    {"rightstick/y", &GamepadIcons::rightStick},
    {"leftstickpress", &GamepadIcons::leftStickPress},
    {"rightstickpress", &GamepadIcons::rightStickPress},
};

}  // namespace

const std::string* GamepadIcons::GetSprite(std::string_view controlPath) const {
    // Normalises the path so that case and spacing do not matter: "Left Stick/X" becomes
    // "leftstick/x" and finds the leftStick icon.
    std::string key;
    for (const char c : controlPath) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (key.empty()) {
        return nullptr;
    }
    for (const auto& [path, member] : kControls) {
        // The whole key has to match, so a path that still carries a device prefix finds nothing.
        if (path == key) {
            // The table holds member pointers, so one table serves every icon set. The result
            // points into this object and must not outlive it; it may point to an empty string, as
            // the content is not tested.
            return &(this->*member);
        }
    }
    return nullptr;
}

const GamepadIcons* GamepadIconDefinition::GetIconSet(InputController family) const {
    // The first set of the family wins and later duplicates are ignored. The pointer refers into
    // gamepadIcons, so it must not be kept across a change to that list.
    for (const GamepadIcons& icons : gamepadIcons) {
        if (icons.type == family) {
            return &icons;
        }
    }
    return nullptr;
}

// The JSON keys repeat the field names, not the control paths: "startButton" here is the control
// "start" in the table above. A new icon needs a field, a line here and a table entry before
// GetSprite can return a loaded value.
void ReadFrom(const engine::Json& json, GamepadIcons& icons) {
    engine::ReadInto(json, "name", icons.name);
    engine::ReadInto(json, "type", icons.type);
    engine::ReadInto(json, "buttonSouth", icons.buttonSouth);
    engine::ReadInto(json, "buttonNorth", icons.buttonNorth);
    engine::ReadInto(json, "buttonEast", icons.buttonEast);
    engine::ReadInto(json, "buttonWest", icons.buttonWest);
    engine::ReadInto(json, "startButton", icons.startButton);
    engine::ReadInto(json, "selectButton", icons.selectButton);
    engine::ReadInto(json, "leftTrigger", icons.leftTrigger);
    engine::ReadInto(json, "rightTrigger", icons.rightTrigger);
    engine::ReadInto(json, "leftShoulder", icons.leftShoulder);
    engine::ReadInto(json, "rightShoulder", icons.rightShoulder);
    engine::ReadInto(json, "dpad", icons.dpad);
    engine::ReadInto(json, "dpadUp", icons.dpadUp);
    engine::ReadInto(json, "dpadDown", icons.dpadDown);
    engine::ReadInto(json, "dpadLeft", icons.dpadLeft);
    engine::ReadInto(json, "dpadRight", icons.dpadRight);
    engine::ReadInto(json, "leftStick", icons.leftStick);
    engine::ReadInto(json, "rightStick", icons.rightStick);
    engine::ReadInto(json, "leftStickPress", icons.leftStickPress);
    engine::ReadInto(json, "rightStickPress", icons.rightStickPress);
}

void ReadFrom(const engine::Json& json, GamepadIconDefinition& definition) {
    engine::ReadInto(json, "gamepadIcons", definition.gamepadIcons);
}

}  // namespace VOXA
