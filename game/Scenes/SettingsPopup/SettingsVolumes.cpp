/*
 * Passes slider values to the audio mixer and keeps them in the save record. Both setters go
 * through Apply, which cleans the value once and then handles each audio group in turn. The
 * getters read the record, not the mixer, so they work without an audio manager.
 */
#include "game/Scenes/SettingsPopup/SettingsVolumes.h"

#include <cmath>
#include <initializer_list>
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/AudioManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/ConversionHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveManager.h"

namespace SettingsVolumes {
namespace {

using VOXA::AudioGroup;

std::shared_ptr<engine::AudioMixer> Mixer() {
    if (const VOXA::AudioManager* audio = VOXA::AudioManager::Instance()) {
        return audio->Mixer();
    }
    return nullptr;
}

void Apply(float value, std::initializer_list<AudioGroup> groups) {
    const float volume = Sanitize(value);
    const std::shared_ptr<engine::AudioMixer> mixer = Mixer();
    auto& volumes = VOXA::SaveData::Instance().gameSettingsData.volumes;
    for (const AudioGroup group : groups) {
        if (mixer) {
            // The mixer gets decibels, while the record below keeps the linear value that the
            // sliders use.
            mixer->SetFloat(VOXA::Helpers::AudioHelper::GetMixerParameterName(group),
                            VOXA::Helpers::ConversionHelper::LinearToDecibel(volume));
        }
        // Stored even when there is no mixer, so the choice is not lost.
        volumes[group] = volume;
    }
}

float Saved(AudioGroup group, float fallback) {
    const auto& volumes = VOXA::SaveData::Instance().gameSettingsData.volumes;
    const auto found = volumes.find(group);
    // A group without an entry gives the fallback, and a stored value is sanitized again in case
    // the record holds one out of range.
    return found == volumes.end() ? fallback : Sanitize(found->second);
}

}  // namespace

float Sanitize(float value) {
    // Infinity is caught here as well, so it becomes 0 and not 1. Finite values are clamped: 1.4
    // gives 1 and -0.2 gives 0.
    if (!std::isfinite(value)) {
        engine::Log::Warning("Volume is not a number; 0 is used");
        return 0.0f;
    }
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

float SavedMusic() {
    return Saved(AudioGroup::Music, 1.0f);
}

float SavedSound() {
    // Reading SFX is enough, because SetSound writes the same value to SFX and UI.
    return Saved(AudioGroup::SFX, 1.0f);
}

void SetMusic(float value) {
    Apply(value, {AudioGroup::Music});
}

void SetSound(float value) {
    Apply(value, {AudioGroup::SFX, AudioGroup::UI});
}

bool Save() {
    VOXA::SaveManager* saves = VOXA::SaveManager::Instance();
    return saves != nullptr && saves->Save();
}

}  // namespace SettingsVolumes
