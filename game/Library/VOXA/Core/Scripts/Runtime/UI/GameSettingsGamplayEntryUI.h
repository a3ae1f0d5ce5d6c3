#pragma once
// A gameplay option of the kit's settings screen: speed and distance units, the gearbox,
// the phone's driving controls, nameplates, vibration and the frame-rate readout. A step takes
// effect at once in the kit's settings and is kept in the kit save record, which the settings
// screen writes when it closes.
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/GameSettingsEntryUI.h"

namespace VOXA {

enum class GameplaySettingType {
    SpeedUnit = 0,
    Transmission = 1,
    Nameplate = 2,
    MobileInput = 3,
    Vibration = 4,
    DistanceUnit = 5,
    FPS = 6
};

const char* GameplaySettingName(GameplaySettingType type);

class GameSettingsGamplayEntryUI : public GameSettingsEntryUI {
public:
    GameplaySettingType type = GameplaySettingType::SpeedUnit;

    void Start() override;
    void SelectOption(int direction) override;
};

}  // namespace VOXA
