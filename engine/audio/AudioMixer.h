#pragma once
// A mixer: a tree of groups and the parameters it exposes by name, each bound to one group's
// volume (dB) or low-pass cut-off (Hz). Standard() builds the game's mixer: Master over Music,
// SFX, Vehicle and UI with "master_volume", "music_volume", "sfx_volume",
// "vehicle_sfx_volume", "ui_volume" and "vehicle_sfx_lowpass_frequency".
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer {
public:
    enum class Target { Volume, Lowpass };

    explicit AudioMixer(std::string name) : name_(std::move(name)) {}

    static std::shared_ptr<AudioMixer> Standard(std::string name = "MainMixer");

    const std::string& name() const { return name_; }

    // A group under the parent (none: a root). Names are kept as given.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name,
                                              std::shared_ptr<AudioMixerGroup> parent = nullptr);
    void Expose(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group,
                Target target);

    // Groups whose path ("Master/Vehicle") contains the text, in the order they were added.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(
        std::string_view subPath) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // False for a parameter that is not exposed (nothing changes).
    bool SetFloat(std::string_view parameter, float value);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    struct Exposed {
        std::string parameter;
        std::shared_ptr<AudioMixerGroup> group;
        Target target;
    };
    const Exposed* FindExposed(std::string_view parameter) const;
    static std::string PathOf(const AudioMixerGroup& group);

    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<Exposed> exposed_;
};

}  // namespace engine
