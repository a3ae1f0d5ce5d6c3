/*
 * Drives one audio group's volume through a slider. Dragging and the previous and next buttons
 * both end in OnVolumeChanged, the one place that stores the value and passes the group on to the
 * mixer.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/GameSettingsVolumeEntryUI.h"

#include <string>
#include "engine/core/Instantiate.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"

namespace VOXA {

void GameSettingsVolumeEntryUI::Start() {
    // The base Start calls SelectOption(0), which does nothing here, so the saved volume is not
    // touched before the slider is set up.
    GameSettingsEntryUI::Start();
    if (engine::Slider* bar = slider.get()) {
        bar->SetMinValue(0.0f);
        bar->SetMaxValue(1.0f);
        const auto& volumes = SaveData::Instance().gameSettingsData.volumes;
        const auto found = volumes.find(audioGroup);
        // A group without a saved volume shows as full. The lookup uses find because operator[]
        // would insert an entry. The value is set silently and before the listener is added, so
        // showing it does not count as a change.
        bar->SetValueWithoutNotify(found != volumes.end() ? found->second : 1.0f);
        const engine::Ref<GameSettingsVolumeEntryUI> self(*this);
        bar->onValueChanged.AddListener([self](float value) {
            if (GameSettingsVolumeEntryUI* entry = self.get()) {
                entry->OnVolumeChanged(value);
            }
        });
    }
    if (title.empty()) {
        SetTitle(std::string(kAudioGroupNames.Name(audioGroup)));
    }
}

void GameSettingsVolumeEntryUI::SelectOption(int direction) {
    if (engine::Slider* bar = slider.get(); bar && direction != 0) {
        // One click moves the slider by a tenth of its range, for example from 0.5 to 0.6. Step is
        // not used, so loop has no effect on a volume.
        bar->SetValue(bar->value() + static_cast<float>(direction) * 0.1f);
    }
}

void GameSettingsVolumeEntryUI::OnVolumeChanged(float value) {
    // Stored first, because the mixer call below is given only the group and not the new value.
    SaveData::Instance().gameSettingsData.volumes[audioGroup] = value;
    if (const auto mixer = Helpers::AudioHelper::Mixer()) {
        Helpers::AudioHelper::SetAudioMixerVolume(mixer, audioGroup);
    }
}

void GameSettingsVolumeEntryUI::RemapReferences(const engine::ObjectRemap& remap) {
    // The base remaps the labels and buttons; only the slider is added here.
    GameSettingsEntryUI::RemapReferences(remap);
    slider = remap.Remap(slider);
}

}  // namespace VOXA
