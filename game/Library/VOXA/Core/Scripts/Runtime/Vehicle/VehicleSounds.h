#pragma once
// The kit vehicle's sounds: the engine loop (louder and higher with revs), the starter, the
// wind (from 50 km/h, full at 200) and the horn.
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleComponent.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace VOXA {

class VehicleSounds : public VehicleComponent {
public:
    void Initialize(VehicleController& vc) override;
    void Update() override;
    void Horn(bool play);

    // The engine loop's volume and pitch at rpm of maxRpm; base is its floor while running.
    struct EngineLevel {
        float volume = 0.0f;
        float pitch = 1.0f;
    };
    EngineLevel EngineLevelAt(float rpm, float maxRpm, bool running) const;
    static float WindVolume(float speedKmh);

    engine::AudioSource* EngineSource() const { return _engineAudiosource.get(); }
    engine::AudioSource* WindSource() const { return _windAudioSource.get(); }
    engine::AudioSource* HornSource() const { return _hornAudioSource.get(); }
    engine::AudioSource* StartSource() const { return _startAudiosource.get(); }

    engine::AnimationCurve enginePitchCurve{engine::Keyframe{0.0f, 0.0f, 1.0f, 1.0f},
                                            engine::Keyframe{1.0f, 1.0f, 1.0f, 1.0f}};
    std::shared_ptr<engine::AudioClip> engineSound;
    std::shared_ptr<engine::AudioClip> engineStartSound;
    engine::Ref<engine::Transform> enginePosition;
    std::shared_ptr<engine::AudioClip> hornSound;
    float hornSoundPitch = 1.0f;

private:
    engine::Ref<engine::AudioSource> _engineAudiosource;
    engine::Ref<engine::AudioSource> _startAudiosource;
    engine::Ref<engine::AudioSource> _windAudioSource;
    engine::Ref<engine::AudioSource> _hornAudioSource;
    bool _playedStartSound = false;
};

}  // namespace VOXA
