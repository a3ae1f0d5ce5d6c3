/*
 * Assembles a vehicle's sound rig in code: a child object receives the effects component and its
 * emitters, and the component's references and event names are then filled from the sound bank's
 * paths. Nothing is played or registered here, only configured. Each call adds another child, so a
 * vehicle should be attached once.
 */
#include "game/Library/Torvel/Scripts/Sound/VehicleSoundSetup.h"

#include "engine/audio/EventEmitter.h"
#include "engine/core/Transform.h"
#include "game/Library/Torvel/Scripts/Sound/CarSFX.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSoundBank.h"

namespace Mek {
namespace {

// Emitters get no play event unless one is asked for; only the engine's is set to start with its
// object.
engine::EventEmitter& Emitter(engine::GameObject& object, std::string eventRef,
                              engine::EmitterGameEvent play = engine::EmitterGameEvent::None) {
    auto& emitter = object.AddComponent<engine::EventEmitter>();
    emitter.EventReference = std::move(eventRef);
    emitter.PlayEvent = play;
    return emitter;
}

}  // namespace

CarSFX& VehicleSoundSetup::Attach(engine::GameObject& vehicleRoot) {
    engine::GameObject& sound = engine::GameObject::Create("Sound");
    sound.transform().SetParent(&vehicleRoot.transform(), false);
    auto& sfx = sound.AddComponent<CarSFX>();
    sfx.EngineEmitter =
        Emitter(sound, VehicleSoundBank::kEngine, engine::EmitterGameEvent::ObjectStart);
    sfx.SpeedWindEmitter = Emitter(sound, VehicleSoundBank::kWind);
    // This one serves as the reference for the per-ground tyre emitters, whose events come from
    // GroundSounds below.
    sfx.WheelsEffectEmitterRef = Emitter(sound, VehicleSoundBank::WheelEvent(GroundType::Asphalt));
    sfx.FrictionEffectEmotterRef = Emitter(sound, VehicleSoundBank::kFriction);
    sfx.SuspensionEmitter = Emitter(sound, VehicleSoundBank::kSuspension);
    for (const GroundType ground :
         {GroundType::Asphalt, GroundType::Default, GroundType::Ground, GroundType::Sand,
          GroundType::Gravel, GroundType::Dirt, GroundType::Desert}) {
        // Uses the same WheelEvent function as the bank's registration, so the paths match by
        // construction.
        sfx.GroundSounds.push_back({ground, VehicleSoundBank::WheelEvent(ground)});
    }
    sfx.DefaultCollisionEventRef = VehicleSoundBank::kImpactLight;
    // Hard hits get the heavy impact; its band's top is the volume divider.
    sfx.CollisionEvents.push_back({VehicleSoundBank::kImpactHeavy, ~0, 12.0f, 40.0f});
    sfx.DefaultFrictionEventRef = VehicleSoundBank::kFriction;
    sfx.EasyShardsEvent = VehicleSoundBank::kGlassEasy;
    sfx.MediumShardsEvent = VehicleSoundBank::kGlassMedium;
    sfx.HardShardsEvent = VehicleSoundBank::kGlassHard;
    return sfx;
}

}  // namespace Mek
