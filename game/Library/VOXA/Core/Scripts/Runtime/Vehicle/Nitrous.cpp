/*
 * Runs the boost from the driver's input: each Update decides whether it is active, then either
 * drains the tank or, after a wait, refills it. Sound and flames follow that decision in the same
 * call. Initialize has to run first, since Update does nothing without a vehicle and the sound
 * source and particle list are filled there.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Nitrous.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleExhaustEffect.h"

namespace VOXA {

void Nitrous::Initialize(VehicleController& vc) {
    VehicleComponent::Initialize(vc);
    std::shared_ptr<engine::AudioClip> clip;
    // Without settings or a sound path the clip stays null, and the source is created all the
    // same.
    if (const VOXACore* core = VOXACore::Instance()) {
        const std::string& path = core->VehicleSettings().nitroSound;
        if (!path.empty()) {
            clip = engine::Resources::Load<engine::AudioClip>(path);
        }
    }
    _audiosource = Helpers::AudioHelper::CreateAudioSource(clip, false, true, false, 1.0f, 1.0f,
                                                           "Vehicle", &vc.transform(), "nitrous");
    // Emptied first so that initialising again does not list an outlet twice.
    _nitroParticles.clear();
    for (VehicleExhaustEffect* outlet : vc.GetComponentsInChildren<VehicleExhaustEffect>(true)) {
        if (outlet->type == ExhaustEffectType::Nitrous) {
            if (engine::ParticleSystem* particles = outlet->Particles()) {
                _nitroParticles.emplace_back(*particles);
            }
        }
    }
}

void Nitrous::Update() {
    if (!enabled || Vehicle == nullptr) {
        return;
    }
    const VehicleController& vc = *Vehicle;
    const float step = engine::Time::fixedDeltaTime();
    const float now = engine::Time::time();
    // An empty tank ends the boost: the torque multiplier must not outlast the nitrous.
    _active = vc.engine.Running && vc.ThrottleInput() > 0.0f && vc.engine.Gear >= Engine::kFirst &&
              vc.StoredNitrousInput() > 0.0f && capacity > 0.0f;
    if (_active) {
        _activeTime += step;
        _lastActiveTime = now;
        // The rate is the number of seconds a full tank lasts: at 3, a 0.02 s step takes about
        // 0.0067, so 150 steps empty it. The step that reaches 0 still boosts, and the next one
        // ends it.
        capacity = engine::Mathf::MoveTowards(capacity, 0.0f, step / depletionRate);
        if (engine::AudioSource* source = _audiosource.get(); source && !source->isPlaying()) {
            source->Play();
        }
        SetEmitting(true);
        return;
    }
    // Every boosting step renews _lastActiveTime, so the wait counts from the end of the boost. At
    // rate 5 an empty tank then needs 5 s to fill, and MoveTowards stops it at 1.
    if (autoRegenerate && now > _lastActiveTime + regenerationWait) {
        capacity = engine::Mathf::MoveTowards(capacity, 1.0f, step / regenerationRate);
    }
    _activeTime = 0.0f;
    if (engine::AudioSource* source = _audiosource.get(); source && source->isPlaying()) {
        source->Stop();
    }
    SetEmitting(false);
}

void Nitrous::SetEmitting(bool emitting) {
    // Update calls this every step, so Play and Stop are passed on only when the state changes.
    if (emitting == _emitting) {
        return;
    }
    _emitting = emitting;
    for (const auto& ref : _nitroParticles) {
        if (engine::ParticleSystem* particles = ref.get()) {
            if (emitting) {
                particles->Play();
            } else {
                particles->Stop();
            }
        }
    }
}

}  // namespace VOXA
