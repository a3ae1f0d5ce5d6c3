#pragma once
// The player's input settings: the touch control layout and rumble.
#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

enum class MobileControlType { Touch = 0, Wheel = 1, Tilt = 2 };

struct VOXAInputSettings : DataAsset {
    MobileControlType mobileControlType = MobileControlType::Touch;
    bool vibrate = true;
};

void ReadFrom(const engine::Json& json, VOXAInputSettings& settings);

}  // namespace VOXA
