#pragma once
// One group of a mixer: a named bus that sources route to, under a parent group (none for the
// master). Its volume (dB) and low-pass cut-off (Hz) are set through the mixer's exposed
// parameters; the effective gain multiplies up the chain, the cut-off is the lowest on it.
// Owned by its mixer; sources hold a shared handle so a group outlives a dropped mixer.
#include <memory>
#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
        : name_(std::move(name)), parent_(std::move(parent)) {}

    const std::string& name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }

    float volumeDecibels() const { return volumeDecibels_; }
    void SetVolumeDecibels(float decibels) { volumeDecibels_ = decibels; }
    float lowpassFrequency() const { return lowpassFrequency_; }
    void SetLowpassFrequency(float hertz) { lowpassFrequency_ = hertz; }

    // Product of the linear gains of this group and its ancestors.
    float EffectiveGain() const;
    float EffectiveLowpass() const;

    static constexpr float kOpenLowpass = 22000.0f;

private:
    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;
    float volumeDecibels_ = 0.0f;
    float lowpassFrequency_ = kOpenLowpass;
};

}  // namespace engine
