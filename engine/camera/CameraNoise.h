#pragma once
// Shake for the virtual camera on the same object: per axis, position (camera space, metres)
// and rotation (degrees) offsets from smooth Perlin noise, scaled by amplitudeGain and sped up
// by frequencyGain. Deterministic: the noise runs on its own clock (the camera's update time
// times frequencyGain) from a seed, so the same updates give the same shake on every run.
#include "engine/camera/CameraExtension.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

struct NoiseChannel {
    float amplitude = 0.0f;
    float frequency = 1.0f;  // cycles a second at a frequency gain of 1
};

struct NoiseProfile {
    NoiseChannel position[3];
    NoiseChannel rotation[3];

    // A gentle hand-held sway of the view (rotation only).
    static NoiseProfile Handheld();
};

class CameraNoise : public Behaviour, public ICameraExtension {
public:
    NoiseProfile profile = NoiseProfile::Handheld();
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    // Cameras with different seeds shake differently.
    int seed = 0;

    float noiseTime() const { return noiseTime_; }
    // The offsets at a time of the noise clock (position in metres, rotation in degrees).
    Vector3 PositionAt(float time) const;
    Vector3 RotationAt(float time) const;

    void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state,
                           float deltaTime) override;

private:
    float Channel(const NoiseChannel& channel, int index, float time) const;

    float noiseTime_ = 0.0f;
};

}  // namespace engine
