/*
 * Walks the parent links up to the root on each call and caches nothing, so a change on a parent
 * counts at the next query; -20 dB under -20 dB gives 0.1 * 0.1 = 0.01.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

#include "engine/audio/Decibels.h"

namespace engine {

float AudioMixerGroup::EffectiveGain() const {
    float gain = DecibelsToLinear(volumeDecibels_);
    for (const AudioMixerGroup* up = parent_.get(); up; up = up->parent_.get()) {
        gain *= DecibelsToLinear(up->volumeDecibels_);
    }
    return gain;
}

float AudioMixerGroup::EffectiveLowpass() const {
    float cutoff = lowpassFrequency_;
    for (const AudioMixerGroup* up = parent_.get(); up; up = up->parent_.get()) {
        cutoff = std::min(cutoff, up->lowpassFrequency_);
    }
    return cutoff;
}

}  // namespace engine
