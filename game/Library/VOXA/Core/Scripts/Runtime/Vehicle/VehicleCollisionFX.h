#pragma once
// The kit vehicle's contact effects: a hit sound and hit particles chosen by what was hit (the
// other collider's physic material against the kit's collision surfaces), a scrape sound while
// the contact lasts, and a gamepad rumble on the player's vehicle.
#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleComponent.h"

namespace engine {
class AudioSource;
class Collision;
class ParticleSystem;
}  // namespace engine

namespace VOXA {

struct CollisionSurface;

class VehicleCollisionFX : public VehicleComponent {
public:
    void Initialize(VehicleController& vc) override;
    void Update() override {}
    void CollisionEnter(const engine::Collision& collision);
    void CollisionStay(const engine::Collision& collision);
    void CollisionExit(const engine::Collision& collision);
    void EmitParticles(const engine::Collision& collision);

    const std::shared_ptr<CollisionSurface>& CurrentSurface() const { return _currentSurface; }
    engine::AudioSource* HitSource() const { return _collisionAudiosource.get(); }
    engine::AudioSource* ScrapeSource() const { return _scrapeAudiosource.get(); }
    engine::ParticleSystem* Particles(const CollisionSurface* surface) const;
    // Hits seen since the vehicle was made; sparks thrown.
    int Hits() const { return _hits; }
    int Emissions() const { return _emissions; }

private:
    engine::Ref<engine::AudioSource> _collisionAudiosource;
    engine::Ref<engine::AudioSource> _scrapeAudiosource;
    std::shared_ptr<CollisionSurface> _currentSurface;
    std::map<const CollisionSurface*, engine::Ref<engine::ParticleSystem>> _particles;
    int _hits = 0;
    int _emissions = 0;
};

}  // namespace VOXA
