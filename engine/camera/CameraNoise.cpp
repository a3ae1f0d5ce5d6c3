/*
 * Computes a shake from six independent noise channels and adds it to the camera state at the
 * noise stage. The noise clock advances first, then both offsets are read at the same time on it.
 */
#include "engine/camera/CameraNoise.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace engine {

NoiseProfile NoiseProfile::Handheld() {
    NoiseProfile profile;
    profile.rotation[0] = {1.0f, 0.6f};
    profile.rotation[1] = {1.0f, 0.5f};
    profile.rotation[2] = {0.5f, 0.4f};
    return profile;
}

float CameraNoise::Channel(const NoiseChannel& channel, int index, float time) const {
    if (channel.amplitude == 0.0f) {
        return 0.0f;
    }
    // Each channel reads its own row of the noise field, off the lattice (where noise is flat),
    // shifted along by the seed.
    const float row = 0.37f + 1.7f * static_cast<float>(index);
    // The modulo bounds the shift, so seeds 1 and 4097 give the same shake.
    const float shift =
        17.31f * static_cast<float>(seed % 4096) + 5.13f * static_cast<float>(index);
    const float n = Mathf::PerlinNoise(time * channel.frequency + shift, row);
    // Recentres the noise on zero: n = 0.75 with amplitude 0.6 and gain 1 gives 0.3.
    return (2.0f * n - 1.0f) * channel.amplitude * amplitudeGain;
}

Vector3 CameraNoise::PositionAt(float time) const {
    return {Channel(profile.position[0], 0, time), Channel(profile.position[1], 1, time),
            Channel(profile.position[2], 2, time)};
}

Vector3 CameraNoise::RotationAt(float time) const {
    return {Channel(profile.rotation[0], 3, time), Channel(profile.rotation[1], 4, time),
            Channel(profile.rotation[2], 5, time)};
}

void CameraNoise::PostPipelineStage(VirtualCamera& /*camera*/, CameraStage stage,
                                    CameraState& state, float deltaTime) {
    if (stage != CameraStage::Noise || !enabled()) {
        return;
    }
    // A zero step holds the current offsets; it does not remove them.
    if (deltaTime > 0.0f && std::isfinite(frequencyGain)) {
        noiseTime_ += deltaTime * frequencyGain;
    }
    // Position goes first, so its offset is measured in the frame before this shake's rotation.
    state.position += state.rotation * PositionAt(noiseTime_);
    state.rotation = state.rotation * Quat::Euler(RotationAt(noiseTime_));
}

}  // namespace engine
