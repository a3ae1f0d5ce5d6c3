#pragma once
// What a vehicle throws off: a particle at each wheel every frame from its ground's idle or slip
// effect (sized by speed, heat and a per-frame random draw of the component's own source), skid
// trails behind slipping wheels from a pool, and impact effects at collision contacts. Trails
// outlive their wheel under "Effects Holder" / "Effects for <vehicle>".
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
class Collision;
}

namespace Mek {

class CarController;
class VehicleController;
class Wheel;

class VehicleVFX : public engine::Behaviour {
public:
    struct CollissionParticles {
        engine::Ref<engine::ParticleSystem> Particles;
        int CollisionLayer = ~0;
        float MinMagnitudeCollision = 0.0f;
        float MaxMagnitudeCollision = 1e30f;
    };
    static constexpr float OffsetHitHeightForTrail = 0.05f;

    float MinTimeBetweenCollisions = 0.1f;
    engine::Ref<engine::ParticleSystem> DefaultCollisionParticles;
    std::vector<CollissionParticles> CollisionParticlesList;
    engine::Ref<engine::TrailRenderer> TrailRef;
    std::vector<engine::Ref<engine::GameObject>> skidSmokes;
    // The ground configurations' effect names resolved to particle systems.
    std::map<std::string, engine::Ref<engine::ParticleSystem>> GroundParticles;
    engine::Ref<VehicleController> Vehicle;
    std::map<const Wheel*, engine::Ref<engine::TrailRenderer>> ActiveTrails;
    std::deque<engine::Ref<engine::TrailRenderer>> FreeTrails;
    engine::Ref<engine::Transform> ParentForEffects;
    float LastCollisionTime = 0.0f;
    engine::Ref<CarController> carController;

    VehicleVFX() = default;
    VehicleVFX(const VehicleVFX& other);

    void UpdateTrail(Wheel& wheel, bool hasSlip);
    engine::TrailRenderer* GetTrail(const engine::Vector3& startPos);
    void SetTrailAsFree(engine::TrailRenderer& trail);
    void ResetAllTrails();
    void PlayCollisionParticles(VehicleController& vehicle, const engine::Collision& collision);
    void CollisionStay(VehicleController& vehicle, const engine::Collision& collision);
    engine::ParticleSystem* GetParticlesForCollision(int layer, float collisionMagnitude) const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // A copy of a vehicle emits from its own systems and clones its own trail template.
    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    virtual bool CreationStep();
    virtual void FrameStep();
    void UnsubscribeVehicle();

private:
    engine::Routine WaitVisibleTrail(engine::Ref<engine::TrailRenderer> trail);

    engine::Random random_{0x766678ull};
    int resetId_ = 0;
    int collisionId_ = 0;
    int stayId_ = 0;
};

}  // namespace Mek
