#pragma once
// The sounds every vehicle shares: tyre noise per ground type (one emitter per ground met,
// cloned from the reference emitter), scrapes along walls, impact one-shots, suspension knocks
// and breaking glass. Sits on the vehicle or a child and finds the vehicle among its parents;
// only starts and stops emitters, writes parameters and fires one-shots.
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/EventEmitter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/Library/Torvel/Scripts/GamePlay/GroundType.h"

namespace engine {
class Collision;
}

namespace Mek {

class VehicleController;

class VehicleSFX : public engine::Behaviour {
public:
    struct ColissionEvent {
        std::string EventRef;
        int CollisionMask = ~0;
        float MinMagnitudeCollision = 0.0f;
        float MaxMagnitudeCollision = std::numeric_limits<float>::infinity();
    };
    struct GroundSound {
        Mek::GroundType GroundType = Mek::GroundType::Default;
        std::string GroundEvent;
    };
    struct WheelSoundData {
        engine::Ref<engine::EventEmitter> Emitter;
        float Slip = 0.0f;
        int WheelsCount = 0;
    };
    struct FrictionSoundData {
        engine::Ref<engine::EventEmitter> Emitter;
        float LastFrictionTime = 0.0f;
    };
    enum class GlassShardsType { None, Easy, Medium, Hard };

    engine::Ref<engine::EventEmitter> SuspensionEmitter;
    engine::Ref<engine::EventEmitter> WheelsEffectEmitterRef;
    std::vector<GroundSound> GroundSounds;
    float MinTimeBetweenCollisions = 0.1f;
    float DefaultMagnitudeDivider = 20.0f;
    std::string DefaultCollisionEventRef;
    std::vector<ColissionEvent> CollisionEvents;
    engine::Ref<engine::EventEmitter> FrictionEffectEmotterRef;
    float PlayFrictionTime = 0.5f;
    std::string DefaultFrictionEventRef;
    std::vector<ColissionEvent> FrictionEvents;
    std::string EasyShardsEvent;
    std::string MediumShardsEvent;
    std::string HardShardsEvent;
    engine::EventParameterId SlipID;
    engine::EventParameterId SpeedID;
    engine::EventParameterId FrictionTimeID;
    engine::EventParameterId SuspensionForceID;
    engine::EventParameterId SuspensionPosID;
    std::map<Mek::GroundType, WheelSoundData> WheelSounds;
    std::map<std::string, FrictionSoundData> FrictionSounds;
    engine::Ref<VehicleController> Vehicle;
    std::string CurrentFrictionEvent;
    float LastCollisionTime = 0.0f;
    std::vector<std::function<void()>> UpdateAction;
    bool HasSuspendion = false;
    float EasyLastPlayTime = 0.0f;
    float MediumLastPlayTime = 0.0f;
    float HardLastPlayTime = 0.0f;

    VehicleSFX() = default;
    VehicleSFX(const VehicleSFX& other);

    // The vehicle's own listener, for the player's vehicle: enabled (added when missing), or
    // destroyed.
    void AddEventListiner();
    void RemoveEventListiner();

    void PlayGlassShards(GlassShardsType type, const engine::Vector3& position);
    void PlayCollisionSound(VehicleController& vehicle, const engine::Collision& collision);
    void PlayCollisionStayAction(VehicleController& vehicle, const engine::Collision& collision);
    void PlayFrictionSound(const engine::Collision& collision, float magnitude);
    // The event and volume divider for an impact on the layer at the magnitude.
    std::pair<std::string, float> GetEventForCollision(int layer, float collisionMagnitude) const;
    std::string GetEventForFriction(int layer, float collisionMagnitude) const;
    void UpdateWheels();
    void UpdateFrictions();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // A copy of a vehicle template plays through its own emitters, not the template's.
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    // The start step; false when the component switched itself off.
    virtual bool StartStep();

private:
    engine::Routine InitSuspensionSounds();
    engine::EventEmitter& AddEmitter(const engine::EventEmitter& reference,
                                     const std::string& eventRef);
    void Unsubscribe();

protected:
    // Removes the car's handlers too (CarSFX).
    virtual void UnsubscribeCar() {}

    int collisionId_ = 0;
    int stayId_ = 0;
};

}  // namespace Mek
