/*
 * Maps each gameplay option to a live setting, its copy in the save data and a text. SelectOption
 * does all three in one pass: it reads the live value as an index, steps it, writes the result to
 * both places and shows the name. The first display at Start takes the same path with direction 0.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/GameSettingsGamplayEntryUI.h"

#include <string>
#include "engine/core/Instantiate.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {
namespace {

// These tables are indexed by the integer value of the matching enum, so their order must follow
// it. Their lengths are repeated as the count given to Step in SelectOption; a count larger than
// its table would read past the end.
const char* const kSpeedUnits[] = {"KMH", "MPH"};
const char* const kDistanceUnits[] = {"Meters", "Feet", "Yards", "Kilometers", "Miles"};
const char* const kTransmissions[] = {"Automatic", "Manual"};
const char* const kMobileControls[] = {"Touch", "Wheel", "Tilt"};

}  // namespace

const char* GameplaySettingName(GameplaySettingType type) {
    switch (type) {
        case GameplaySettingType::SpeedUnit:
            return "SpeedUnit";
        case GameplaySettingType::Transmission:
            return "Transmission";
        case GameplaySettingType::Nameplate:
            return "Nameplate";
        case GameplaySettingType::MobileInput:
            return "MobileInput";
        case GameplaySettingType::Vibration:
            return "Vibration";
        case GameplaySettingType::DistanceUnit:
            return "DistanceUnit";
        case GameplaySettingType::FPS:
            return "FPS";
    }
    // Reached only when type holds a number outside the enum.
    return "";
}

void GameSettingsGamplayEntryUI::Start() {
    if (title.empty()) {
        // Only the label is set. The title member stays empty, so the base Start does not
        // overwrite this text.
        SetTitle(GameplaySettingName(type));
    }
    GameSettingsEntryUI::Start();
}

void GameSettingsGamplayEntryUI::SelectOption(int direction) {
    const VOXACore* core = VOXACore::Instance();
    // Without the core there is nothing to read or change, and the value label keeps its text.
    if (core == nullptr) {
        return;
    }
    GameSettingsData& saved = SaveData::Instance().gameSettingsData;
    // An on/off option: index 0 is on.
    auto toggle = [&](bool& setting, bool& kept) {
        // On is index 0, so a step of +1 from on gives 1, off. Another +1 returns to on with loop
        // and stays off without it. Direction 0 keeps the state but still copies the live setting
        // into the save data.
        const int index = Step(setting ? 0 : 1, direction, 2);
        setting = index == 0;
        kept = setting;
        // The option texts can be edited per entry. If the list is too short the value shows
        // empty, while the setting itself still changes.
        SetValue(toggleOptions.size() > static_cast<std::size_t>(index) ? toggleOptions[index]
                                                                        : std::string());
    };
    switch (type) {
        case GameplaySettingType::SpeedUnit: {
            // Taken by reference, here and in the cases below, so that the assignment reaches the
            // live settings and not a local copy.
            auto& unit = core->UISettings().speedUnit;
            const int index = Step(static_cast<int>(unit), direction, 2);
            unit = static_cast<SpeedUnit>(index);
            saved.speedUnit = unit;
            SetValue(kSpeedUnits[index]);
            break;
        }
        case GameplaySettingType::DistanceUnit: {
            auto& unit = core->UISettings().distanceUnit;
            // Five units: a step of +1 from Miles, index 4, wraps to Meters with loop.
            const int index = Step(static_cast<int>(unit), direction, 5);
            unit = static_cast<DistanceUnit>(index);
            saved.distanceUnit = unit;
            SetValue(kDistanceUnits[index]);
            break;
        }
        case GameplaySettingType::Transmission: {
            auto& gearbox = core->VehicleSettings().transmissionType;
            const int index = Step(static_cast<int>(gearbox), direction, 2);
            gearbox = static_cast<TransmissionType>(index);
            saved.transmission = gearbox;
            SetValue(kTransmissions[index]);
            break;
        }
        case GameplaySettingType::MobileInput: {
            auto& controls = core->InputSettings().mobileControlType;
            const int index = Step(static_cast<int>(controls), direction, 3);
            controls = static_cast<MobileControlType>(index);
            saved.mobileInput = controls;
            SetValue(kMobileControls[index]);
            break;
        }
        // The on/off options share the lambda and differ only in the pair of flags they pass.
        case GameplaySettingType::Nameplate:
            toggle(core->UISettings().showNameplates, saved.showNameplates);
            break;
        case GameplaySettingType::Vibration:
            toggle(core->InputSettings().vibrate, saved.vibrate);
            break;
        case GameplaySettingType::FPS:
            toggle(core->GeneralSettings().enableFpsReader, saved.showFPS);
            break;
    }
}

}  // namespace VOXA
