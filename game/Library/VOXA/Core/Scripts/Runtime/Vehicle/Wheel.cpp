/*
 * Links a wheel collider to the vehicle's controls, the ground surface and the wheel's effects.
 * Start prepares the slip sound and one particle system per surface that has a prefab. FixedUpdate
 * then reads the contact, picks the surface, applies its grip when it changes and passes the slip
 * decision to Emit. Update only moves the mesh, so physics and display run at their own pace. The
 * last contact and the current surface are the state these steps share.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/TerrainExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/AudioHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VehicleHandlingData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/TyremarkGenerator.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VisualWheelAlignment.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelSurface.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelSurfaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelVisual.h"

namespace VOXA {
namespace {

// Copies the four curve points and leaves stiffness alone, because stiffness carries the grip of
// the current surface.
void CopyPoints(const WheelFriction& from, engine::WheelFrictionCurve& to) {
    to.extremumSlip = from.extremumSlip;
    to.extremumValue = from.extremumValue;
    to.asymptoteSlip = from.asymptoteSlip;
    to.asymptoteValue = from.asymptoteValue;
}

}  // namespace

// Copies the settings only. Contact, surface, particles and sound stay at their defaults, so the
// copy builds its own in Start and FixedUpdate.
Wheel::Wheel(const Wheel& other)
    : engine::Behaviour(other),
      axle(other.axle),
      drive(other.drive),
      steer(other.steer),
      visual(other.visual) {}

void Wheel::RemapReferences(const engine::ObjectRemap& remap) {
    visual = remap.Remap(visual);
}

// Looks the collider up on first use and keeps it, so setters work even before Start. The result
// can be null, and while it is, each call searches again.
engine::WheelCollider* Wheel::Collider() const {
    if (!_collider) {
        _collider.Reset(GetComponent<engine::WheelCollider>());
    }
    return _collider.get();
}

void Wheel::SetMotorTorque(float torque) {
    // A wheel that is not driven ignores the torque, so callers may hand it to all wheels alike.
    if (engine::WheelCollider* collider = Collider(); collider && drive) {
        collider->SetMotorTorque(torque);
    }
}

void Wheel::SetBrakeTorque(float torque) {
    if (engine::WheelCollider* collider = Collider()) {
        // NaN needs its own test: comparisons with it are false, so std::min would return it
        // unchanged. An infinite torque becomes the ceiling.
        collider->SetBrakeTorque(std::isnan(torque) ? 0.0f : std::min(torque, kMaxBrakeTorque));
    }
}

void Wheel::SetSteerAngle(float angle) {
    if (engine::WheelCollider* collider = Collider()) {
        collider->SetSteerAngle(angle);
    }
}

// Reads the collider's curve, changes the points and writes it back, so a stiffness set by the
// surface survives.
void Wheel::UpdateForwardFriction(const WheelFriction& friction) {
    if (engine::WheelCollider* collider = Collider()) {
        engine::WheelFrictionCurve curve = collider->forwardFriction();
        CopyPoints(friction, curve);
        collider->SetForwardFriction(curve);
    }
}

void Wheel::UpdateSidewaysFriction(const WheelFriction& friction) {
    if (engine::WheelCollider* collider = Collider()) {
        engine::WheelFrictionCurve curve = collider->sidewaysFriction();
        CopyPoints(friction, curve);
        collider->SetSidewaysFriction(curve);
    }
}

// The counterpart of UpdateForwardFriction: only the stiffness changes and the curve points stay.
void Wheel::UpdateForwardStiffness(float stiffness) {
    if (engine::WheelCollider* collider = Collider()) {
        engine::WheelFrictionCurve curve = collider->forwardFriction();
        curve.stiffness = stiffness;
        collider->SetForwardFriction(curve);
    }
}

void Wheel::UpdateSidewaysStiffness(float stiffness) {
    if (engine::WheelCollider* collider = Collider()) {
        engine::WheelFrictionCurve curve = collider->sidewaysFriction();
        curve.stiffness = stiffness;
        collider->SetSidewaysFriction(curve);
    }
}

// The sign gives the direction of the slip; thresholds and effects need only its size.
float Wheel::ForwardSlip() const {
    return std::fabs(_hit.forwardSlip);
}

float Wheel::SidewaysSlip() const {
    return std::fabs(_hit.sidewaysSlip);
}

// Returns null when no surface is set or when the surface has no particles; a null surface is
// never stored as a key.
engine::ParticleSystem* Wheel::SurfaceParticles() const {
    const auto found = _particles.find(_currentSurface.get());
    return found == _particles.end() ? nullptr : found->second.get();
}

void Wheel::Start() {
    _vc.Reset(GetComponentInParent<VehicleController>());
    // The side is read once from the local position: negative x is left. UpdateVisualAlignment
    // relies on it, so before Start a left wheel would be aligned as a right one.
    _invertAlignment = transform().localPosition().x < 0.0f;
    engine::AudioSource& slip = Helpers::AudioHelper::CreateAudioSource(
        nullptr, false, true, false, 0.0f, 1.0f, "Vehicle", &transform(), "audio");
    slip.SetDopplerLevel(0.0f);
    _slipAudiosource = slip;
    if (engine::WheelCollider* collider = Collider()) {
        if (engine::Rigidbody* body = collider->attachedRigidbody()) {
            // Ties the wheel's mass to the body: a body of 1200 gives each wheel 120.
            collider->SetMass(0.1f * body->mass());
        }
    }
    if (const WheelSurfaceManager* manager = WheelSurfaceManager::Instance()) {
        for (const auto& surface : manager->surfaces()) {
            engine::GameObject* prefab = surface ? surface->wheelslipParticles.Get() : nullptr;
            if (prefab == nullptr) {
                continue;
            }
            // Copies are made up front and left stopped, so a slip later needs no instantiation.
            // They are children of the wheel and move with it.
            engine::GameObject& copy = engine::Instantiate(*prefab, &transform());
            copy.transform().SetLocalPosition(engine::Vec3::Zero);
            copy.transform().SetRotation(engine::Quat::Identity);
            if (engine::ParticleSystem* particles = copy.GetComponent<engine::ParticleSystem>()) {
                particles->Stop();
                _particles[surface.get()] = *particles;
            }
        }
    }
}

void Wheel::Update() {
    const engine::WheelCollider* collider = Collider();
    const WheelVisual* wheelVisual = visual.get();
    if (collider == nullptr || wheelVisual == nullptr) {
        return;
    }
    engine::Vector3 position;
    engine::Quaternion rotation;
    collider->GetWorldPose(position, rotation);
    if (engine::Transform* parent = wheelVisual->wheelParent.get()) {
        parent->SetPosition(position);
        // Steering turns the parent and rolling turns the child, so the two rotations do not mix.
        parent->SetLocalRotation(engine::Quat::Euler(0.0f, collider->steerAngle(), 0.0f));
    }
    if (engine::Transform* child = wheelVisual->wheelChild.get()) {
        // Scaled by frame time so the roll does not depend on the frame rate: 300 rpm over 0.02 s
        // gives 300 * 6.6 * 0.02 = 39.6.
        const float spin = collider->rpm() * 6.6f * engine::Time::deltaTime();
        if (spin != 0.0f) {
            child->Rotate(engine::Vector3(spin, 0.0f, 0.0f));
        }
    }
}

// The order matters: the contact comes first, then the surface under it, then the slip test, which
// compares this step's slip with that surface's threshold.
void Wheel::FixedUpdate() {
    engine::WheelCollider* collider = Collider();
    if (collider == nullptr) {
        return;
    }
    engine::WheelHit hit;
    if (collider->GetGroundHit(hit)) {
        _hit = hit;
    } else {
        // Clears the old contact, so a wheel in the air does not keep the slip and ground of its
        // last touch.
        _hit = engine::WheelHit{};
    }
    _isGrounded = collider->isGrounded();
    _rpm = collider->rpm();

    engine::Collider* ground = _hit.collider.get();
    const WheelSurfaceManager* manager = WheelSurfaceManager::Instance();
    // Surface lookup runs only when the ground collider changes. Leaving the ground also counts as
    // a change: the surface is kept, but landing again, even on the same collider, looks it up and
    // applies it afresh.
    if (ground != _currentCollider.get()) {
        _currentCollider.Reset(ground);
        _activeTerrain.Reset(nullptr);
        _lastTerrainTexture.clear();
        if (auto* terrain = dynamic_cast<engine::TerrainCollider*>(ground)) {
            _activeTerrain.Reset(terrain);
        } else if (ground != nullptr) {
            _currentSurface =
                manager ? manager->GetSurface(ground->sharedMaterial().get()) : nullptr;
            UpdateWheelProperties(_currentSurface);
        }
    }
    // One terrain can carry many textures, so its surface is checked in every grounded step, not
    // just when the collider changes.
    if (const engine::TerrainCollider* terrain = _activeTerrain.get(); terrain && _isGrounded) {
        std::string texture =
            Extensions::TerrainExtensions::GetTextureAtPosition(*terrain, _hit.point);
        // Properties are applied only for a new texture. While no surface is known the lookup is
        // repeated in each step.
        if (texture != _lastTerrainTexture || !_currentSurface) {
            _lastTerrainTexture = std::move(texture);
            _currentSurface = manager ? manager->GetSurface(_lastTerrainTexture) : nullptr;
            UpdateWheelProperties(_currentSurface);
        }
    }
    if (!_currentSurface) {
        return;
    }
    const engine::Rigidbody* body = collider->attachedRigidbody();
    // Either slip alone is enough: with minSlip 0.4, a forward slip of 0.1 and a sideways slip of
    // 0.5 emit. A kinematic body never does.
    const bool emit =
        body != nullptr && !body->isKinematic() && _isGrounded &&
        (ForwardSlip() >= _currentSurface->minSlip || SidewaysSlip() >= _currentSurface->minSlip);
    const VehicleController* vc = _vc.get();
    Emit(emit, vc ? vc->SpeedKmh() : 0.0f);
}

// Runs in each physics step that has a surface, also with emit false, because that is when
// particles stop, the mark trail ends and the sound fades.
void Wheel::Emit(bool emit, float speedKmh) {
    const float slip = SidewaysSlip() + ForwardSlip();
    const float speedFactor = engine::Mathf::Clamp(speedKmh / 50.0f, 0.0f, 1.0f);
    const float step = engine::Time::fixedDeltaTime();

    if (engine::ParticleSystem* particles = SurfaceParticles()) {
        // One rate is used and the other set to 0, depending on the surface. A slip of 0.3 gives
        // 30 per unit of time, capped at 100; otherwise 25 km/h gives 10 * 0.5 = 5 per unit of
        // distance.
        particles->emission.rateOverTime =
            emit && _slipEmission ? 100.0f * std::min(slip, 1.0f) : 0.0f;
        particles->emission.rateOverDistance = emit && !_slipEmission ? 10.0f * speedFactor : 0.0f;
        if (emit && !particles->isPlaying()) {
            particles->Play();
        } else if (!emit && particles->isPlaying()) {
            particles->Stop();
        }
    }

    if (!emit) {
        // Forgets the last mark, so the next slip does not hand on the index of a trail that has
        // ended.
        _lastMarkIndex = -1;
    } else if (const WheelSurfaceManager* manager = WheelSurfaceManager::Instance()) {
        if (TyremarkGenerator* marks = manager->GetTyremarksForSurface(_currentSurface.get())) {
            const engine::WheelCollider* collider = Collider();
            const engine::Rigidbody* body = collider ? collider->attachedRigidbody() : nullptr;
            const engine::Vector3 velocity = body ? body->velocity() : engine::Vec3::Zero;
            const WheelVisual* wheelVisual = visual.get();
            const float width = 0.25f * (wheelVisual ? wheelVisual->LastWidth() : 1.0f);
            // The mark is placed where the contact will be one step ahead: at 20 m/s and 0.02 s
            // that is 0.4 m further on. The returned index is passed in again next time to
            // continue the trail.
            _lastMarkIndex = marks->Add(_hit.point + velocity * step, _hit.normal, slip * 0.5f,
                                        width, _lastMarkIndex);
        }
    }

    engine::AudioSource* source = _slipAudiosource.get();
    if (source == nullptr) {
        return;
    }
    if (emit) {
        if (!source->isPlaying()) {
            source->Play();
        }
        // Two slips added can pass 1; a source's volume is 0..1.
        source->SetVolume(engine::Mathf::Clamp01(_slipEmission ? slip : speedFactor));
        // Sideways slip raises the pitch: 0.2 gives 1.1, and from 0.4 on it stays at 1.2.
        source->SetPitch(
            engine::Mathf::Clamp(1.0f + std::fabs(_hit.sidewaysSlip * 0.5f), 1.0f, 1.2f));
    } else {
        // Fades instead of cutting off: with a 0.02 s step f is 0.2, so a volume of 0.5 drops to
        // 0.4 and then 0.32.
        const float f = engine::Mathf::Clamp(10.0f * step, 0.0f, 1.0f);
        source->SetVolume(source->volume() + (0.0f - source->volume()) * f);
    }
}

// Called when the surface changes. A null surface changes nothing, so the last grip, damping and
// sound stay in force.
void Wheel::UpdateWheelProperties(const std::shared_ptr<WheelSurface>& surface) {
    if (!surface) {
        return;
    }
    UpdateForwardStiffness(surface->forwardGrip);
    UpdateSidewaysStiffness(surface->sidewaysGrip);
    if (engine::WheelCollider* collider = Collider()) {
        collider->SetWheelDampingRate(surface->dampingRate);
    }
    if (engine::AudioSource* source = _slipAudiosource.get()) {
        source->SetClip(surface->wheelslipSound);
    }
    // Marks are kept per surface, so an index from the old surface must not be passed on to the
    // new one.
    _lastMarkIndex = -1;
    _slipEmission = surface->emissionType == SurfaceEmissionType::Slip;
    // Emit reaches only the current surface's particles, so those of the surface just left have to
    // be stopped here.
    for (const auto& [key, ref] : _particles) {
        if (engine::ParticleSystem* particles = ref.get(); particles && particles->isPlaying()) {
            particles->Stop();
        }
    }
}

// Mirrors the settings by side, so one set serves both wheels of an axle. The offset is applied
// even to a wheel without a visual.
void Wheel::UpdateVisualAlignment(const VisualWheelAlignment& alignment) {
    UpdatePositionOffset(_invertAlignment ? alignment.center : -alignment.center);
    WheelVisual* wheelVisual = visual.get();
    if (wheelVisual == nullptr) {
        return;
    }
    wheelVisual->SetCamber(_invertAlignment ? -alignment.camberAngle : alignment.camberAngle);
    wheelVisual->SetToe(_invertAlignment ? -alignment.toeAngle : alignment.toeAngle);
    wheelVisual->SetWidth(alignment.width);
}

void Wheel::UpdatePositionOffset(float value) {
    if (engine::WheelCollider* collider = Collider()) {
        engine::Vector3 center = collider->center();
        // The sign is turned here a second time. For a center of 0.05 a left wheel passes 0.05 and
        // ends at x = -0.05, a right wheel passes -0.05 and ends at 0.05, so a positive center
        // moves both outward.
        center.x = -value;
        collider->SetCenter(center);
    }
    if (WheelVisual* wheelVisual = visual.get()) {
        if (engine::Transform* child = wheelVisual->wheelChild.get()) {
            // The mesh gets no offset of its own: its parent follows the collider's pose in
            // Update, and a second offset would add to that.
            child->SetLocalPosition(engine::Vec3::Zero);
        }
    }
}

}  // namespace VOXA
