/*
 * Adds the vehicle's side effects: backfires, chassis shake at standstill, wheel alignment, the
 * turning steering wheel and exhaust smoke. Initialize gathers the outlets' particle systems by
 * type and records the steering wheel's rest rotation, which the later steps depend on. Update
 * runs once per physics step, after the engine and dynamics parts in the controller's order, and
 * reads their state through Vehicle.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleExtras.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleExhaustEffect.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Wheel.h"

namespace VOXA {

void VehicleExtras::Initialize(VehicleController& vc) {
    VehicleComponent::Initialize(vc);
    _backfireAudiosource = Helpers::AudioHelper::CreateAudioSource(
        nullptr, false, false, false, 1.0f, 1.0f, "Vehicle", &vc.transform(), "backfire");
    if (engine::Transform* wheel = steeringWheel.get()) {
        // All later turning is measured from this rotation, so the wheel should be in its straight
        // position when this runs.
        _defaultSteeringAngle = wheel->localRotation();
    }
    // Emptied first so that a repeated call does not list an outlet twice.
    _exhaustSmoke.clear();
    _exhaustBackfire.clear();
    for (VehicleExhaustEffect* outlet : vc.GetComponentsInChildren<VehicleExhaustEffect>(true)) {
        engine::ParticleSystem* particles = outlet->Particles();
        if (particles == nullptr) {
            continue;
        }
        // Nitrous outlets go into neither list.
        if (outlet->type == ExhaustEffectType::Smoke) {
            _exhaustSmoke.emplace_back(*particles);
        } else if (outlet->type == ExhaustEffectType::Backfire) {
            _exhaustBackfire.emplace_back(*particles);
        }
    }
}

void VehicleExtras::Update() {
    if (Vehicle == nullptr) {
        return;
    }
    VehicleController& vc = *Vehicle;
    const float throttle = vc.ThrottleInput();
    if (vc.engine.Cutoff() && throttle > 0.9f) {
        Backfire();
    }
    if (vc.Entity() == nullptr || vc.SpeedKmh() < 2.0f) {
        if (engine::Rigidbody* body = vc.Body(); body && throttle != 0.0f) {
            // A roll about the body's own z axis that grows with engine speed and throttle. The
            // random factor changes sign and size from step to step, which makes it a shake and
            // not a steady lean.
            const float shake = vc.engine.Rpm * chassisShakeAmount * throttle *
                                engine::Random::Shared().Range(-1.0f, 1.0f);
            body->AddRelativeTorque(engine::Vector3(0.0f, 0.0f, shake));
        }
    }
    for (const auto& ref : vc.dynamics.AllWheels) {
        if (Wheel* wheel = ref.get()) {
            wheel->UpdateVisualAlignment(wheel->axle == WheelAxle::Rear ? rearAlignment
                                                                        : frontAlignment);
        }
    }
    SteeringWheel();
    ExhaustSmoke();
}

// Returns true only when a backfire was set off. It is refused while nitrous is active or when
// there are no backfire outlets.
bool VehicleExtras::Backfire() {
    if (Vehicle == nullptr || _exhaustBackfire.empty() || Vehicle->nitrous.Active()) {
        return false;
    }
    const float now = engine::Time::time();
    engine::Random& random = engine::Random::Shared();
    // Despite its name, _lastBackfire holds the earliest time for the next one: a backfire at 10.0
    // s stores 11.0 and blocks calls before that. A failed roll stores nothing, so the next call
    // may try again at once.
    if (now < _lastBackfire || random.Value() > backfireProbability) {
        return false;
    }
    _lastBackfire = now + 1.0f;
    engine::AudioSource* source = _backfireAudiosource.get();
    for (const auto& ref : _exhaustBackfire) {
        if (engine::ParticleSystem* particles = ref.get()) {
            particles->Play();
            if (source != nullptr) {
                // All outlets share one source, so the sound ends up at the last outlet that still
                // exists.
                source->transform().SetPosition(particles->transform().position());
            }
        }
    }
    if (source == nullptr) {
        return true;
    }
    // Without settings or sounds the source keeps the clip it already has.
    if (const VOXACore* core = VOXACore::Instance()) {
        const auto& sounds = core->VehicleSettings().backfireSounds;
        if (!sounds.empty()) {
            const auto pick =
                static_cast<std::size_t>(random.Range(0, static_cast<int>(sounds.size())));
            source->SetClip(engine::Resources::Load<engine::AudioClip>(sounds[pick]));
        }
    }
    source->SetVolume(random.Range(0.8f, 1.2f));
    source->SetPitch(random.Range(0.8f, 1.2f));
    source->Play();
    return true;
}

void VehicleExtras::SteeringWheel() {
    engine::Transform* wheel = steeringWheel.get();
    if (wheel == nullptr || Vehicle == nullptr) {
        return;
    }
    float angle = Vehicle->SteerInput() * maxAngle;
    if (invertRotation) {
        angle = -angle;
    }
    engine::Vector3 axis;
    switch (rotateAxis) {
        case Axis::X:
            axis = engine::Vec3::Right;
            break;
        case Axis::Y:
            axis = engine::Vec3::Up;
            break;
        case Axis::Z:
            axis = engine::Vec3::Forward;
            break;
        // An unknown axis leaves the wheel as it is.
        default:
            return;
    }
    // With the rest rotation on the left, the turn is about the wheel's own axis at rest, not the
    // parent's.
    const engine::Quaternion target = _defaultSteeringAngle * engine::Quat::AngleAxis(angle, axis);
    // Moves part of the remaining way each step. The fixed time step fits because Update is driven
    // by the physics step.
    wheel->SetLocalRotation(engine::Quat::Slerp(wheel->localRotation(), target,
                                                engine::Time::fixedDeltaTime() * rotateSpeed));
}

// Smoke is thickest at idle and fades to nothing at 90% of maximum speed. With idle 1000 and
// maximum 10000, a is 9000; at 5000 rpm the ratio is -4000 / -8000 = 0.5, giving a rate of 50. The
// equality test avoids a division by zero.
float VehicleExtras::SmokeRate(float rpm, float idleRpm, float maxRpm) {
    const float a = 0.9f * maxRpm;
    if (a == idleRpm) {
        return 0.0f;
    }
    return 100.0f * engine::Mathf::Clamp((rpm - a) / (idleRpm - a), 0.0f, 1.0f);
}

void VehicleExtras::ExhaustSmoke() {
    if (_exhaustSmoke.empty() || Vehicle == nullptr) {
        return;
    }
    const VehicleController& vc = *Vehicle;
    // Stays 0 when the vehicle moves faster than 2 km/h or the engine is off. The particle systems
    // keep playing in that case; just their emission over time drops to zero.
    float rate = 0.0f;
    if ((vc.Entity() == nullptr || vc.SpeedKmh() <= 2.0f) && vc.engine.Running) {
        rate = SmokeRate(vc.engine.Rpm, vc.engine.idleRpm, vc.engine.maxRpm);
    }
    for (const auto& ref : _exhaustSmoke) {
        if (engine::ParticleSystem* particles = ref.get()) {
            particles->emission.rateOverTime = rate;
            if (!particles->isPlaying()) {
                particles->Play();
            }
        }
    }
}

}  // namespace VOXA
