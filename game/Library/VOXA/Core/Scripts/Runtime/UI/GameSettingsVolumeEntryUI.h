#pragma once
// A volume option of the kit's settings screen: a slider from 0 to 1 for one sound group,
// kept in the kit save record as a linear volume and handed to the mixer in decibels. The
// buttons move it in tenths.
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/GameSettingsEntryUI.h"

namespace VOXA {

class GameSettingsVolumeEntryUI : public GameSettingsEntryUI {
public:
    AudioGroup audioGroup = AudioGroup::Master;
    engine::Ref<engine::Slider> slider;

    void Start() override;
    void SelectOption(int direction) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void OnVolumeChanged(float value);
};

}  // namespace VOXA
