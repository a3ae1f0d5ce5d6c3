/*
 * Keeps a set of mixer groups linked by parent, and a table that ties parameter names to one
 * property of a group. SetFloat and GetFloat look the name up and then write or read the group
 * itself, so the table holds no values of its own. Standard builds a ready-made tree, parents
 * first, since each child and each exposed name needs its group to exist.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Standard(std::string name) {
    auto mixer = std::make_shared<AudioMixer>(std::move(name));
    const auto master = mixer->AddGroup("Master");
    const auto music = mixer->AddGroup("Music", master);
    const auto sfx = mixer->AddGroup("SFX", master);
    const auto vehicle = mixer->AddGroup("Vehicle", master);
    const auto ui = mixer->AddGroup("UI", master);
    mixer->Expose("master_volume", master, Target::Volume);
    mixer->Expose("music_volume", music, Target::Volume);
    mixer->Expose("sfx_volume", sfx, Target::Volume);
    mixer->Expose("vehicle_sfx_volume", vehicle, Target::Volume);
    mixer->Expose("ui_volume", ui, Target::Volume);
    // The vehicle group is exposed twice, so its volume and its low-pass are set independently.
    mixer->Expose("vehicle_sfx_lowpass_frequency", vehicle, Target::Lowpass);
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
    auto group = std::make_shared<AudioMixerGroup>(std::move(name), std::move(parent));
    groups_.push_back(group);
    return group;
}

void AudioMixer::Expose(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group,
                        Target target) {
    // Names are not checked for duplicates: FindExposed returns the first match, so an earlier
    // entry wins.
    exposed_.push_back({std::move(parameter), group, target});
}

std::string AudioMixer::PathOf(const AudioMixerGroup& group) {
    std::string path = group.name();
    for (const AudioMixerGroup* up = group.parent().get(); up; up = up->parent().get()) {
        // Goes from the group up to the root, putting each parent in front: SFX under Master gives
        // "Master/SFX".
        path = up->name() + "/" + path;
    }
    return path;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(
    std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& group : groups_) {
        // Matches any part of the path, with case. In the standard mixer "SFX" finds one group,
        // but "Master" finds all five, as it begins every path.
        if (PathOf(*group).find(subPath) != std::string::npos) {
            found.push_back(group);
        }
    }
    return found;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
    for (const auto& exposed : exposed_) {
        if (exposed.parameter == parameter) {
            // Points into exposed_, so it must not be kept across an Expose call, which may move
            // the entries.
            return &exposed;
        }
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const Exposed* exposed = FindExposed(parameter);
    if (!exposed) {
        return false;
    }
    // Comes after the lookup, so an unknown name returns false without a log line.
    if (!std::isfinite(value)) {
        Log::Warning("Mixer parameter '" + std::string(parameter) +
                     "': not a finite value, ignored");
        return false;
    }
    if (exposed->target == Target::Volume) {
        exposed->group->SetVolumeDecibels(value);
    } else {
        exposed->group->SetLowpassFrequency(value);
    }
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const Exposed* exposed = FindExposed(parameter);
    if (!exposed) {
        return std::nullopt;
    }
    return exposed->target == Target::Volume ? exposed->group->volumeDecibels()
                                             : exposed->group->lowpassFrequency();
}

}  // namespace engine
