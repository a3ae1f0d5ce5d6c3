#pragma once
// What makes the kit vehicle look alive: exhaust backfire (at most one a second, never while
// boosting), a chassis rock when revving at a standstill, the wheels' visual alignment, the
// steering-wheel mesh and idle exhaust smoke (thickest at idle, gone from 90 % of the limit).
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleComponent.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VisualWheelAlignment.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace VOXA {

enum class Axis { X = 0, Y = 1, Z = 2 };

class VehicleExtras : public VehicleComponent {
public:
    void Initialize(VehicleController& vc) override;
    void Update() override;

    // True when a backfire went off.
    bool Backfire();
    void SteeringWheel();
    void ExhaustSmoke();
    // Smoke per second at rpm with a stopped or slow vehicle.
    static float SmokeRate(float rpm, float idleRpm, float maxRpm);

    VisualWheelAlignment frontAlignment;
    VisualWheelAlignment rearAlignment;
    engine::Ref<engine::Transform> steeringWheel;
    Axis rotateAxis = Axis::Z;
    float maxAngle = 90.0f;
    float rotateSpeed = 5.0f;
    bool invertRotation = false;
    float backfireProbability = 0.5f;
    float chassisShakeAmount = 0.5f;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _exhaustSmoke;
    std::vector<engine::Ref<engine::ParticleSystem>> _exhaustBackfire;
    engine::Ref<engine::AudioSource> _backfireAudiosource;
    engine::Quaternion _defaultSteeringAngle = engine::Quat::Identity;
    float _lastBackfire = 0.0f;
};

}  // namespace VOXA
