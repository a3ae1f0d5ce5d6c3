/*
 * Drives the wheel particles, skid trails and impact effects of the vehicle found among this
 * component's parents. Start runs CreationStep, which must find that vehicle before it subscribes
 * to events and builds the effects parent; without one the component disables itself. After that,
 * Update drives FrameStep, which emits per wheel and passes a slip flag to UpdateTrail, while the
 * vehicle's events drive the collision and reset handlers. A trail moves from FreeTrails to
 * ActiveTrails and, after a timed wait in a coroutine, back to FreeTrails.
 */
#include "game/Library/Torvel/Scripts/Effects/VehicleVFX.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"

namespace Mek {

// Copies the configured fields only. The vehicle link, trail maps, effects parent, subscription
// ids and random source start fresh, because the copy has to build its own in CreationStep;
// sharing them would leave two components handling the same trails.
VehicleVFX::VehicleVFX(const VehicleVFX& other)
    : engine::Behaviour(other),
      MinTimeBetweenCollisions(other.MinTimeBetweenCollisions),
      DefaultCollisionParticles(other.DefaultCollisionParticles),
      CollisionParticlesList(other.CollisionParticlesList),
      TrailRef(other.TrailRef),
      skidSmokes(other.skidSmokes),
      GroundParticles(other.GroundParticles) {}

void VehicleVFX::Start() {
    CreationStep();
}

bool VehicleVFX::CreationStep() {
    // The template itself stays hidden; GetTrail clones it and activates the clone.
    if (engine::TrailRenderer* trail = TrailRef.get()) {
        trail->gameObject().SetActive(false);
    }
    for (const auto& smoke : skidSmokes) {
        if (smoke) {
            smoke->SetActive(false);
        }
    }
    Vehicle = GetComponentInParent<VehicleController>();
    carController = GetComponentInParent<CarController>();
    // This exit comes before any subscription, so there is nothing to undo, and Vehicle stays
    // empty, which makes UnsubscribeVehicle do nothing.
    if (!Vehicle) {
        engine::Log::Error("[" + gameObject().name() +
                           "] VehicleVFX without VehicleController in parent");
        SetEnabled(false);
        return false;
    }
    // The ids are kept because UnsubscribeVehicle needs them to remove these handlers, whose
    // lambdas capture this.
    resetId_ = Vehicle->BeforeResetVehicleAction.Add([this] { ResetAllTrails(); });
    collisionId_ = Vehicle->CollisionAction.Add(
        [this](VehicleController& vehicle, const engine::Collision& collision) {
            PlayCollisionParticles(vehicle, collision);
        });
    stayId_ = Vehicle->CollisionStayAction.Add(
        [this](VehicleController& vehicle, const engine::Collision& collision) {
            CollisionStay(vehicle, collision);
        });
    // Found by name, so vehicles share one holder: the first to get here creates it, and later
    // ones add their own child below it.
    engine::GameObject* holder = engine::GameObject::Find("Effects Holder");
    if (!holder) {
        holder = &engine::GameObject::Create("Effects Holder");
    }
    engine::GameObject& own =
        engine::GameObject::Create("Effects for " + Vehicle->gameObject().name());
    own.transform().SetParent(&holder->transform(), false);
    ParentForEffects = own.transform();
    for (const auto& wheel : Vehicle->Wheels) {
        if (wheel) {
            ActiveTrails[wheel.get()] = nullptr;
        }
    }
    return true;
}

void VehicleVFX::Update() {
    FrameStep();
}

void VehicleVFX::FrameStep() {
    VehicleController* vehicle = Vehicle.get();
    if (!vehicle) {
        return;
    }
    // One draw serves all wheels in this frame, so their particles flicker in size together rather
    // than independently.
    const float r = random_.Range(0.0f, 1.0f);
    const CarController* car = carController.get();
    for (const auto& wheelRef : vehicle->Wheels) {
        Wheel* wheel = wheelRef.get();
        if (!wheel) {
            continue;
        }
        // Handbrake slip belongs to the whole car and marks all its wheels as slipping. car is
        // null for a vehicle that is not a CarController, and then only the wheel's own slip
        // counts.
        const bool slipping =
            wheel->HasForwardSlip() || wheel->HasSideSlip() || (car && car->HasHandbrakeSlip());
        const GroundConfig& ground = wheel->CurrentGroundConfig();
        if (!wheel->IsDead() && vehicle->VehicleIsVisible()) {
            // A ground whose effect name has no entry in the map simply emits nothing.
            const auto found =
                GroundParticles.find(slipping ? ground.SlipParticles : ground.IdleParticles);
            engine::ParticleSystem* particles =
                found == GroundParticles.end() ? nullptr : found->second.get();
            if (particles) {
                const float temperature =
                    ground.TemperatureDependent ? wheel->WheelTemperature() : 1.0f;
                // Rim speed from revolutions a minute: radius 0.3 at 600 RPM gives 0.3 * pi * 600
                // / 30, about 18.8.
                const float rim =
                    wheel->Radius() * std::numbers::pi_v<float> * wheel->RPM() / 30.0f;
                // The larger of body and rim speed counts, so a wheel spinning on a standing
                // vehicle still smokes. With body speed 3 and rim speed 18.8 the factor is about
                // 0.63; from 30 upwards it stays at 1.
                const float speed =
                    ground.SpeedDependent
                        ? std::clamp(std::max(vehicle->CurrentSpeed(), rim) / 30.0f, 0.0f, 1.0f)
                        : 1.0f;
                const float k = r * speed * temperature;
                const engine::WheelHit& hit = wheel->GetHit();
                engine::ParticleSystem::EmitParams params;
                // Takes the wheel's horizontal position but the contact's height, which puts the
                // particle on the ground instead of at the hub.
                engine::Vector3 at = wheel->transform().position();
                at.y = hit.point.y;
                params.position = at;
                const engine::Vector3 body =
                    vehicle->RB() ? vehicle->RB()->velocity() : engine::Vector3(0.0f);
                params.velocity =
                    body + hit.sidewaysDir * hit.sidewaysSlip - hit.forwardDir * hit.forwardSlip;
                // Size has a floor of 1 but lifetime has none: with k = 0.1, a start size of 4
                // gives 0.4 and is raised to 1, while a lifetime of 2 becomes 0.2.
                params.startSize = std::max(particles->main.startSize * k, 1.0f);
                params.startLifetime = particles->main.startLifetime * k;
                params.startColor = particles->main.startColor;
                particles->Emit(params, 1);
            }
        }
        // Called outside the visibility test and for dead wheels too, since a false flag is what
        // releases a trail that is still attached.
        UpdateTrail(*wheel,
                    !wheel->IsDead() && !wheel->StopEmitFX && wheel->IsGrounded() && slipping);
    }
}

void VehicleVFX::UpdateTrail(Wheel& wheel, bool hasSlip) {
    engine::Transform& view = wheel.WheelView ? *wheel.WheelView : wheel.transform();
    const engine::Vector3 up = wheel.transform().rotation() * engine::Vector3(0.0f, 1.0f, 0.0f);
    // The offset runs down the wheel's own up axis and stops 0.05 short of the radius: a radius of
    // 0.35 puts the trail 0.30 below the centre, just above the contact.
    const engine::Vector3 position =
        view.position() + up * (OffsetHitHeightForTrail - wheel.Radius());
    // A reference into the map, so the assignments below change the stored entry. If GetTrail
    // returns null the entry stays empty and the next slipping frame tries again.
    engine::Ref<engine::TrailRenderer>& active = ActiveTrails[&wheel];
    if (hasSlip) {
        if (!active) {
            if (engine::TrailRenderer* trail = GetTrail(position)) {
                trail->transform().SetParent(&wheel.transform(), true);
                active = trail;
            }
        } else {
            active->transform().SetPosition(position);
        }
    } else if (active) {
        SetTrailAsFree(*active);
        active = nullptr;
    }
}

// Reuses a pooled trail when there is one and clones the template otherwise. Returns null only
// when the pool yields nothing and no template is set.
engine::TrailRenderer* VehicleVFX::GetTrail(const engine::Vector3& startPos) {
    engine::TrailRenderer* trail = nullptr;
    // A pooled trail may have been destroyed meanwhile; its reference then reads as null and is
    // dropped, and the loop goes on to the next.
    while (!trail && !FreeTrails.empty()) {
        trail = FreeTrails.front().get();
        FreeTrails.pop_front();
    }
    if (!trail) {
        const engine::TrailRenderer* reference = TrailRef.get();
        if (!reference) {
            return nullptr;
        }
        engine::GameObject& copy =
            engine::Instantiate(reference->gameObject(), ParentForEffects.get());
        trail = copy.GetComponent<engine::TrailRenderer>();
    }
    trail->transform().SetPosition(startPos);
    trail->gameObject().SetActive(true);
    // Cleared after the move, so that no streak joins the trail's former place to the new start.
    trail->Clear();
    return trail;
}

void VehicleVFX::SetTrailAsFree(engine::TrailRenderer& trail) {
    StartCoroutine(WaitVisibleTrail(engine::Ref<engine::TrailRenderer>(trail)));
}

// Takes the reference by value, because the coroutine outlives the call that started it and needs
// its own copy.
engine::Routine VehicleVFX::WaitVisibleTrail(engine::Ref<engine::TrailRenderer> trail) {
    if (!trail) {
        co_return;
    }
    // Leaves the wheel at once, so the mark stays where it was drawn while it fades.
    trail->transform().SetParent(ParentForEffects.get(), true);
    // Until this wait ends the trail is in neither collection, so GetTrail cannot hand it out
    // while its mark is still showing.
    co_await engine::WaitSeconds{trail->time()};
    // Tested again because the trail can be destroyed during the wait.
    if (!trail) {
        co_return;
    }
    trail->Clear();
    trail->gameObject().SetActive(false);
    FreeTrails.push_back(trail);
}

// Releases the trails but keeps the wheel entries, so a wheel that slips afterwards starts a new,
// separate mark.
void VehicleVFX::ResetAllTrails() {
    for (auto& [wheel, trail] : ActiveTrails) {
        if (trail) {
            SetTrailAsFree(*trail);
        }
        trail = nullptr;
    }
}

// The first matching entry wins, so list order matters. The range includes its minimum and
// excludes its maximum: with entries 0 to 5 and 5 to 20, a magnitude of 5 picks the second. A
// layer outside 0..31 matches no entry, which also keeps the shift valid, and gets the default.
engine::ParticleSystem* VehicleVFX::GetParticlesForCollision(int layer, float magnitude) const {
    for (const CollissionParticles& entry : CollisionParticlesList) {
        const bool inMask = layer >= 0 && layer < 32 && (entry.CollisionLayer & (1 << layer)) != 0;
        if (inMask && magnitude >= entry.MinMagnitudeCollision &&
            magnitude < entry.MaxMagnitudeCollision) {
            return entry.Particles.get();
        }
    }
    return DefaultCollisionParticles.get();
}

void VehicleVFX::PlayCollisionParticles(VehicleController& vehicle,
                                        const engine::Collision& collision) {
    if (!vehicle.VehicleIsVisible() || collision.contactCount() == 0) {
        return;
    }
    const float now = engine::Time::time();
    if (now - LastCollisionTime < MinTimeBetweenCollisions) {
        return;
    }
    // Stamped before the effect is chosen, so a hit without particles also starts the interval.
    // New and continuing collisions share this stamp.
    LastCollisionTime = now;
    const engine::Vector3 relative = collision.relativeVelocity();
    const float length = glm::length(relative);
    const engine::Vector3 direction = length < 0.00001f ? engine::Vector3(0.0f) : relative / length;
    // Only the part of the impact along the normal counts, so a scrape is weaker than a head-on
    // hit. Relative velocity (3, 4, 0) against normal (0, 1, 0) has length 5 and dot 0.8, giving
    // strength 4.
    const float strength = length * std::abs(glm::dot(direction, collision.GetContact(0).normal));
    const engine::GameObject* other = collision.gameObject();
    engine::ParticleSystem* particles =
        GetParticlesForCollision(other ? other->layer() : 0, strength);
    if (!particles) {
        return;
    }
    for (const engine::ContactPoint& contact : collision.contacts()) {
        particles->transform().SetPosition(contact.point);
        particles->Play();
        for (engine::ParticleSystem* child :
             particles->GetComponentsInChildren<engine::ParticleSystem>()) {
            child->Play();
        }
    }
}

// Filters lasting contacts so that resting or moving along together makes no sparks; what passes
// still goes through the interval test in PlayCollisionParticles.
void VehicleVFX::CollisionStay(VehicleController& vehicle, const engine::Collision& collision) {
    if (vehicle.CurrentSpeed() < 1.0f) {
        return;
    }
    if (const engine::Rigidbody* other = collision.rigidbody(); other && vehicle.RB()) {
        const engine::Vector3 difference = vehicle.RB()->velocity() - other->velocity();
        // Compares squares, so 25 stands for a relative speed of 5: a difference of 4 gives 16 and
        // is ignored. A contact without a rigidbody skips this test.
        if (glm::dot(difference, difference) <= 25.0f) {
            return;
        }
    }
    PlayCollisionParticles(vehicle, collision);
}

void VehicleVFX::UnsubscribeVehicle() {
    // The vehicle may outlive its effects: its events must not call into a destroyed component.
    if (VehicleController* vehicle = Vehicle.get()) {
        vehicle->BeforeResetVehicleAction.Remove(resetId_);
        vehicle->CollisionAction.Remove(collisionId_);
        vehicle->CollisionStayAction.Remove(stayId_);
    }
}

void VehicleVFX::OnDestroy() {
    UnsubscribeVehicle();
}

// Covers the same configured references that the copy constructor takes over; the runtime ones are
// filled in by CreationStep.
void VehicleVFX::RemapReferences(const engine::ObjectRemap& remap) {
    DefaultCollisionParticles = remap.Remap(DefaultCollisionParticles);
    for (CollissionParticles& entry : CollisionParticlesList) {
        entry.Particles = remap.Remap(entry.Particles);
    }
    TrailRef = remap.Remap(TrailRef);
    for (engine::Ref<engine::GameObject>& smoke : skidSmokes) {
        smoke = remap.Remap(smoke);
    }
    for (auto& [name, particles] : GroundParticles) {
        particles = remap.Remap(particles);
    }
}

}  // namespace Mek
