/*
 * Turns a vehicle's wheel slip, suspension travel, collisions and scraping into sound. Start calls
 * the virtual StartStep, which finds the vehicle, subscribes to its collision events and fills
 * UpdateAction with the steps Update runs each frame. Wheel and friction emitters are kept in
 * maps, by ground type and by event, and are added on demand as copies of a reference emitter.
 * Impacts and glass are one-shots limited by time stamps. OnDestroy cancels the subscriptions and
 * stops the mapped emitters.
 */
#include "game/Library/Torvel/Scripts/Sound/VehicleSFX.h"

#include <algorithm>
#include <cmath>
#include "engine/core/Instantiate.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleController.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/Sound/AudioEventExtentions.h"

namespace Mek {
namespace {

// The range test must come before the shift, because shifting by a negative amount or by 32 and
// more is undefined for a 32-bit int. A mask of 5 has bits 0 and 2 set, so it accepts layers 0 and
// 2 and rejects 1.
bool InMask(int mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

}  // namespace

// Copies the settings only. The emitter maps, subscription ids and update steps are left out on
// purpose: the steps capture the original's this pointer, and a copied one would go on driving the
// original.
VehicleSFX::VehicleSFX(const VehicleSFX& other)
    : engine::Behaviour(other),
      SuspensionEmitter(other.SuspensionEmitter),
      WheelsEffectEmitterRef(other.WheelsEffectEmitterRef),
      GroundSounds(other.GroundSounds),
      MinTimeBetweenCollisions(other.MinTimeBetweenCollisions),
      DefaultMagnitudeDivider(other.DefaultMagnitudeDivider),
      DefaultCollisionEventRef(other.DefaultCollisionEventRef),
      CollisionEvents(other.CollisionEvents),
      FrictionEffectEmotterRef(other.FrictionEffectEmotterRef),
      PlayFrictionTime(other.PlayFrictionTime),
      DefaultFrictionEventRef(other.DefaultFrictionEventRef),
      FrictionEvents(other.FrictionEvents),
      EasyShardsEvent(other.EasyShardsEvent),
      MediumShardsEvent(other.MediumShardsEvent),
      HardShardsEvent(other.HardShardsEvent) {}

void VehicleSFX::Start() {
    StartStep();
}

// Returns false after disabling the component when no vehicle is found, which tells an override to
// stop too. The vehicle may sit on this object's parents, so the sound can live on a child.
bool VehicleSFX::StartStep() {
    Vehicle = GetComponentInParent<VehicleController>();
    if (!Vehicle) {
        engine::Log::Error("[" + gameObject().name() +
                           "] VehicleSFX without VehicleController in parent");
        SetEnabled(false);
        return false;
    }
    collisionId_ = Vehicle->CollisionAction.Add(
        [this](VehicleController& vehicle, const engine::Collision& collision) {
            PlayCollisionSound(vehicle, collision);
        });
    // The suspension coroutine is started in this block as well, so it depends on an active wheel
    // emitter.
    if (engine::EventEmitter* wheels = WheelsEffectEmitterRef.get();
        wheels && wheels->isActiveAndEnabled()) {
        SlipID = wheels->ParameterId("Slip");
        SpeedID = wheels->ParameterId("Speed");
        engine::EventEmitter* friction = FrictionEffectEmotterRef.get();
        FrictionTimeID = friction ? friction->ParameterId("Time") : engine::EventParameterId{};
        AudioEventExtentions::SetParameterNonAlloc(wheels, SlipID, 0.0f);
        AudioEventExtentions::SetParameterNonAlloc(wheels, SpeedID, 0.0f);
        AudioEventExtentions::SetParameterNonAlloc(friction, SpeedID, 0.0f);
        AudioEventExtentions::SetParameterNonAlloc(friction, FrictionTimeID, 0.0f);
        StartCoroutine(InitSuspensionSounds());
        // The reference emitter becomes the sound of the ground whose event it already plays, so
        // UpdateWheels does not add a second emitter for that ground. If no entry matches, it
        // stands for Default.
        Mek::GroundType ground = Mek::GroundType::Default;
        for (const GroundSound& sound : GroundSounds) {
            if (sound.GroundEvent == wheels->EventReference) {
                ground = sound.GroundType;
                break;
            }
        }
        WheelSounds[ground] = WheelSoundData{WheelsEffectEmitterRef, 0.0f, 0};
        UpdateAction.push_back([this] { UpdateWheels(); });
    }
    if (engine::EventEmitter* friction = FrictionEffectEmotterRef.get();
        friction && friction->isActiveAndEnabled()) {
        // Filed under its own event, so PlayFrictionSound finds this emitter instead of adding
        // another with the same sound.
        FrictionSounds[friction->EventReference] =
            FrictionSoundData{FrictionEffectEmotterRef, engine::Time::time()};
        // Scraping must be silent until the first contact, even if the emitter was started by its
        // own trigger.
        friction->Stop();
        UpdateAction.push_back([this] { UpdateFrictions(); });
        stayId_ = Vehicle->CollisionStayAction.Add(
            [this](VehicleController& vehicle, const engine::Collision& collision) {
                PlayCollisionStayAction(vehicle, collision);
            });
    }
    return true;
}

// HasSuspendion is set last, and FixedUpdate does nothing until then, so the suspension is silent
// for the first half second and the ids are ready before they are used.
engine::Routine VehicleSFX::InitSuspensionSounds() {
    co_await engine::WaitSeconds{0.5f};
    if (engine::EventEmitter* suspension = SuspensionEmitter.get()) {
        SuspensionForceID = suspension->ParameterId("SuspensionForce");
        SuspensionPosID = suspension->ParameterId("SuspensionPos");
        HasSuspendion = true;
    }
}

void VehicleSFX::Update() {
    // Steps run in the order they were added, so the base steps come before those an override of
    // StartStep appends.
    for (const auto& step : UpdateAction) {
        step();
    }
}

// Puts the new emitter on the reference's own object, so both sound from the same place, and gives
// it the same play trigger but another event.
engine::EventEmitter& VehicleSFX::AddEmitter(const engine::EventEmitter& reference,
                                             const std::string& eventRef) {
    auto& emitter = reference.gameObject().AddComponent<engine::EventEmitter>();
    emitter.EventReference = eventRef;
    emitter.PlayEvent = reference.PlayEvent;
    return emitter;
}

// Works in two passes: the first gathers, per ground type, how many live wheels stand on it and
// the largest slip among them; the second writes the result to the emitters and clears it for the
// next frame. Two wheels on the same ground with slips 0.2 and 0.7 give one sound with slip 0.7.
void VehicleSFX::UpdateWheels() {
    VehicleController* vehicle = Vehicle.get();
    engine::EventEmitter* reference = WheelsEffectEmitterRef.get();
    if (!vehicle || !reference || GroundSounds.empty()) {
        return;
    }
    for (const auto& wheelRef : vehicle->Wheels) {
        const Wheel* wheel = wheelRef.get();
        if (!wheel || wheel->IsDead()) {
            continue;
        }
        const Mek::GroundType ground = wheel->CurrentGroundConfig().GroundType;
        auto found = WheelSounds.find(ground);
        if (found == WheelSounds.end()) {
            // Grounds without an entry fall back to the first one in the list, which the empty
            // check above guarantees. The emitter is still stored under the wheel's actual ground,
            // so the search and the new component happen once per ground type.
            std::string eventRef = GroundSounds.front().GroundEvent;
            for (const GroundSound& sound : GroundSounds) {
                if (sound.GroundType == ground) {
                    eventRef = sound.GroundEvent;
                    break;
                }
            }
            found = WheelSounds
                        .emplace(ground, WheelSoundData{AddEmitter(*reference, eventRef), 0.0f, 0})
                        .first;
        }
        ++found->second.WheelsCount;
        found->second.Slip = std::max(found->second.Slip, wheel->SlipNormalized());
    }
    for (auto& [ground, data] : WheelSounds) {
        engine::EventEmitter* emitter = data.Emitter.get();
        if (!emitter) {
            continue;
        }
        // The count acts as an "in use" flag: no wheel on this ground stops its emitter, and the
        // first one back restarts it.
        if (data.WheelsCount == 0) {
            emitter->Stop();
        } else if (!emitter->IsPlaying()) {
            emitter->Play();
        }
        AudioEventExtentions::SetParameterNonAlloc(emitter, SlipID, data.Slip);
        AudioEventExtentions::SetParameterNonAlloc(emitter, SpeedID, vehicle->CurrentSpeed());
        // Without this reset the maximum could only grow and the emitter would never be seen as
        // idle.
        data.Slip = 0.0f;
        data.WheelsCount = 0;
    }
}

// Called for a lasting contact. It filters out cases where nothing really scrapes and passes the
// rest on with the contact's relative speed.
void VehicleSFX::PlayCollisionStayAction(VehicleController& vehicle,
                                         const engine::Collision& collision) {
    if (vehicle.CurrentSpeed() < 1.0f) {
        return;
    }
    if (const engine::Rigidbody* other = collision.rigidbody(); other && vehicle.RB()) {
        const engine::Vector3 difference = vehicle.RB()->velocity() - other->velocity();
        // Compares squared lengths to avoid a root, so 25 means a speed difference of 5. A vehicle
        // at 10 pushing a body that moves at 7 the same way differs by 3, squared 9, and stays
        // silent. Contacts without a rigidbody skip this test.
        if (glm::dot(difference, difference) <= 25.0f) {
            return;
        }
    }
    PlayFrictionSound(collision, glm::length(collision.relativeVelocity()));
}

void VehicleSFX::PlayFrictionSound(const engine::Collision& collision, float magnitude) {
    const engine::GameObject* other = collision.gameObject();
    // A contact without an object is treated as layer 0. An empty result means that no sound is
    // configured for this contact.
    CurrentFrictionEvent = GetEventForFriction(other ? other->layer() : 0, magnitude);
    if (CurrentFrictionEvent.empty()) {
        return;
    }
    auto found = FrictionSounds.find(CurrentFrictionEvent);
    if (found == FrictionSounds.end()) {
        engine::EventEmitter* reference = FrictionEffectEmotterRef.get();
        if (!reference) {
            return;
        }
        found = FrictionSounds
                    .emplace(CurrentFrictionEvent,
                             FrictionSoundData{AddEmitter(*reference, CurrentFrictionEvent), 0.0f})
                    .first;
    }
    if (engine::EventEmitter* emitter = found->second.Emitter.get();
        emitter && !emitter->IsPlaying()) {
        emitter->Play();
    }
    // Every further contact renews the stamp, which is what keeps the emitter alive in
    // UpdateFrictions.
    found->second.LastFrictionTime = engine::Time::time();
}

// Ends scraping sounds by timeout, as no event reports that a contact is over. With
// PlayFrictionTime at 0.5 and the last contact at 10.0, the emitter at 10.3 still plays and gets a
// time of 0.3; at 10.6 it is stopped.
void VehicleSFX::UpdateFrictions() {
    const VehicleController* vehicle = Vehicle.get();
    for (auto& [eventRef, data] : FrictionSounds) {
        engine::EventEmitter* emitter = data.Emitter.get();
        if (!emitter || !emitter->IsPlaying()) {
            continue;
        }
        const float elapsed = engine::Time::time() - data.LastFrictionTime;
        if (elapsed > PlayFrictionTime) {
            AudioEventExtentions::SetParameterNonAlloc(emitter, SpeedID, 0.0f);
            // The final time is pinned to the limit, so the parameter does not run past it by the
            // length of a frame.
            AudioEventExtentions::SetParameterNonAlloc(emitter, FrictionTimeID, PlayFrictionTime);
            emitter->Stop();
        } else {
            AudioEventExtentions::SetParameterNonAlloc(emitter, SpeedID,
                                                       vehicle ? vehicle->CurrentSpeed() : 0.0f);
            AudioEventExtentions::SetParameterNonAlloc(emitter, FrictionTimeID, elapsed);
        }
    }
}

// The first matching entry wins, so list order matters where ranges overlap. The lower bound is
// included and the upper is not: with ranges 0 to 10 and 10 to 20, a magnitude of 10 picks the
// second. The second value returned is what PlayCollisionSound divides the magnitude by to get the
// volume.
std::pair<std::string, float> VehicleSFX::GetEventForCollision(int layer, float magnitude) const {
    for (const ColissionEvent& entry : CollisionEvents) {
        if (InMask(entry.CollisionMask, layer) && magnitude >= entry.MinMagnitudeCollision &&
            magnitude < entry.MaxMagnitudeCollision) {
            // An open-ended entry cannot scale by its own maximum: dividing by infinity would give
            // volume 0.
            const float divider = std::isinf(entry.MaxMagnitudeCollision)
                                      ? DefaultMagnitudeDivider
                                      : entry.MaxMagnitudeCollision;
            return {entry.EventRef, divider};
        }
    }
    return {DefaultCollisionEventRef, DefaultMagnitudeDivider};
}

// Uses the same matching as GetEventForCollision, but returns no divider because friction has no
// volume scaling.
std::string VehicleSFX::GetEventForFriction(int layer, float magnitude) const {
    for (const ColissionEvent& entry : FrictionEvents) {
        if (InMask(entry.CollisionMask, layer) && magnitude >= entry.MinMagnitudeCollision &&
            magnitude < entry.MaxMagnitudeCollision) {
            return entry.EventRef;
        }
    }
    return DefaultFrictionEventRef;
}

void VehicleSFX::PlayCollisionSound(VehicleController& vehicle,
                                    const engine::Collision& collision) {
    // Tested before the time stamp, so an unseen hit does not use up the interval for a visible
    // one.
    if (!vehicle.VehicleIsVisible()) {
        return;
    }
    const float now = engine::Time::time();
    // One stamp serves all collisions, whatever was hit: a second impact within the interval is
    // dropped, even if it is harder.
    if (now - LastCollisionTime < MinTimeBetweenCollisions) {
        return;
    }
    LastCollisionTime = now;
    const engine::Vector3 bodyVelocity =
        vehicle.RB() ? vehicle.RB()->velocity() : engine::Vector3(0.0f);
    const engine::Rigidbody* other = collision.rigidbody();
    // Against another body the impact strength is the difference of the two velocities; against
    // anything else it is the contact's relative velocity.
    const float magnitude = other ? glm::length(bodyVelocity - other->velocity())
                                  : glm::length(collision.relativeVelocity());
    const engine::GameObject* otherObject = collision.gameObject();
    const auto [eventRef, divider] =
        GetEventForCollision(otherObject ? otherObject->layer() : 0, magnitude);
    // The divider is capped at 40, so an entry with a maximum of 100 already reaches full volume
    // at 40 and gives 0.5 at 20. Harder hits stay at 1.
    const float volume = std::clamp(magnitude / std::clamp(divider, 0.0f, 40.0f), 0.0f, 1.0f);
    // A collision may carry no contacts, in which case the vehicle's own position is used.
    const engine::Vector3 point = collision.contactCount() > 0 ? collision.GetContact(0).point
                                                               : vehicle.transform().position();
    AudioEventExtentions::PlayOneShot(eventRef, volume, point, bodyVelocity);
}

// Drives a single suspension sound from the wheel with the largest suspension movement this
// physics step.
void VehicleSFX::FixedUpdate() {
    const VehicleController* vehicle = Vehicle.get();
    engine::EventEmitter* suspension = SuspensionEmitter.get();
    if (!HasSuspendion || !vehicle || !suspension) {
        return;
    }
    float largest = 0.0f;
    const Wheel* chosen = nullptr;
    for (const auto& wheelRef : vehicle->Wheels) {
        if (const Wheel* wheel = wheelRef.get();
            wheel && (!chosen || wheel->SuspensionPosDiff() > largest)) {
            largest = wheel->SuspensionPosDiff();
            chosen = wheel;
        }
    }
    if (!chosen || !chosen->collider()) {
        return;
    }
    // Scales the relative difference by the wheel's travel: 0.3 with a suspension distance of 0.2
    // gives 0.6, which is over the threshold and starts the sound, while 0.1 gives 0.2 and does
    // not.
    const float value = largest * chosen->collider()->suspensionDistance() * 10.0f;
    if (value > 0.4f && !suspension->IsPlaying()) {
        suspension->Play();
    }
    // Written below the threshold too, so a sound already playing follows the suspension as it
    // settles.
    AudioEventExtentions::SetParameterNonAlloc(suspension, SuspensionForceID, value);
}

// Reuses a listener already on the object, so repeated calls do not stack several, and enables it
// in case it was switched off.
void VehicleSFX::AddEventListiner() {
    auto* listener = gameObject().GetComponent<engine::AudioListener>();
    if (listener == nullptr) {
        listener = &gameObject().AddComponent<engine::AudioListener>();
    }
    listener->SetEnabled(true);
}

void VehicleSFX::RemoveEventListiner() {
    if (auto* listener = gameObject().GetComponent<engine::AudioListener>()) {
        // Removed at once, because rebinding the player to the same vehicle calls this and
        // AddEventListiner in a row, and the second must not find the listener that is going away.
        engine::DestroyImmediate(*listener);
    }
}

void VehicleSFX::PlayGlassShards(GlassShardsType type, const engine::Vector3& position) {
    const float now = engine::Time::realtimeSinceStartup();
    // Each strength has its own stamp, so a hard burst is not held back by an easy one. Zero means
    // "not played yet" and lets the first burst through. With the last at 3.0, a burst at 3.3 is
    // dropped and one at 3.6 is played.
    const auto play = [&](const std::string& eventRef, float& last) {
        if (last != 0.0f && now - last < 0.5f) {
            return;
        }
        last = now;
        if (!eventRef.empty() && engine::Engine::Exists()) {
            engine::AudioSystem::Current().events().PlayOneShot(eventRef, position);
        }
    };
    switch (type) {
        case GlassShardsType::Easy:
            play(EasyShardsEvent, EasyLastPlayTime);
            break;
        case GlassShardsType::Medium:
            play(MediumShardsEvent, MediumLastPlayTime);
            break;
        case GlassShardsType::Hard:
            play(HardShardsEvent, HardLastPlayTime);
            break;
        case GlassShardsType::None:
            break;
    }
}

void VehicleSFX::Unsubscribe() {
    // The vehicle may outlive its sound: its events must not call into a destroyed component.
    if (VehicleController* vehicle = Vehicle.get()) {
        vehicle->CollisionAction.Remove(collisionId_);
        vehicle->CollisionStayAction.Remove(stayId_);
    }
}

void VehicleSFX::OnDestroy() {
    // Subscriptions go first, so no vehicle event can restart an emitter that is stopped below.
    // UnsubscribeCar is the hook through which a derived class drops its own.
    Unsubscribe();
    UnsubscribeCar();
    for (auto& [ground, data] : WheelSounds) {
        if (engine::EventEmitter* emitter = data.Emitter.get()) {
            emitter->Stop();
        }
    }
    for (auto& [eventRef, data] : FrictionSounds) {
        if (engine::EventEmitter* emitter = data.Emitter.get()) {
            emitter->Stop();
        }
    }
}

// Points the references at the clone's own emitters and vehicle. Without it a copied vehicle would
// play its sounds through the original.
void VehicleSFX::RemapReferences(const engine::ObjectRemap& remap) {
    SuspensionEmitter = remap.Remap(SuspensionEmitter);
    WheelsEffectEmitterRef = remap.Remap(WheelsEffectEmitterRef);
    FrictionEffectEmotterRef = remap.Remap(FrictionEffectEmotterRef);
    Vehicle = remap.Remap(Vehicle);
}

}  // namespace Mek
