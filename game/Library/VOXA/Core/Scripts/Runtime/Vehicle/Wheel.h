#pragma once
// One wheel of the kit's own vehicle over the engine's wheel collider on the same object: it
// takes drive, brake and steer from the vehicle's parts, reads the surface under it (by the
// ground collider's physic material), applies that surface's grip and damping and, while it
// slips beyond the surface's threshold, throws its particles, lays tyre marks and plays its
// slip sound. The visual mesh follows the collider's pose every frame.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/WheelHit.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelAxle.h"

namespace engine {
class TerrainCollider;
class AudioSource;
class Collider;
class ParticleSystem;
class WheelCollider;
}  // namespace engine

namespace VOXA {

class VehicleController;
class WheelVisual;
struct VisualWheelAlignment;
struct WheelFriction;
struct WheelSurface;

class Wheel : public engine::Behaviour {
public:
    // Beyond this a brake torque only holds the wheel harder: a finite ceiling keeps the
    // collider's sums finite when a caller asks for "as much as there is".
    static constexpr float kMaxBrakeTorque = 1.0e7f;

    Wheel() = default;
    explicit Wheel(WheelAxle wheelAxle) : axle(wheelAxle) {}
    Wheel(const Wheel& other);
    Wheel& operator=(const Wheel&) = delete;

    engine::WheelCollider* Collider() const;
    void SetMotorTorque(float torque);
    void SetBrakeTorque(float torque);
    void SetSteerAngle(float angle);
    void UpdateForwardFriction(const WheelFriction& friction);
    void UpdateSidewaysFriction(const WheelFriction& friction);
    void UpdateForwardStiffness(float stiffness);
    void UpdateSidewaysStiffness(float stiffness);
    void UpdateWheelProperties(const std::shared_ptr<WheelSurface>& surface);
    void UpdateVisualAlignment(const VisualWheelAlignment& alignment);
    void UpdatePositionOffset(float value);
    float ForwardSlip() const;
    float SidewaysSlip() const;
    void ResetTyremarkIndex() { _lastMarkIndex = -1; }

    bool IsGrounded() const { return _isGrounded; }
    float Rpm() const { return _rpm; }
    int LastMarkIndex() const { return _lastMarkIndex; }
    const std::shared_ptr<WheelSurface>& CurrentSurface() const { return _currentSurface; }
    engine::AudioSource* SlipAudioSource() const { return _slipAudiosource.get(); }
    engine::ParticleSystem* SurfaceParticles() const;
    bool IsLeft() const { return _invertAlignment; }
    const engine::WheelHit& Hit() const { return _hit; }

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    WheelAxle axle = WheelAxle::Front;
    bool drive = false;
    bool steer = false;
    engine::Ref<WheelVisual> visual;

private:
    void Emit(bool emit, float speedKmh);

    bool _isGrounded = false;
    float _rpm = 0.0f;
    engine::Ref<VehicleController> _vc;
    mutable engine::Ref<engine::WheelCollider> _collider;
    engine::WheelHit _hit;
    engine::Ref<engine::AudioSource> _slipAudiosource;
    std::shared_ptr<WheelSurface> _currentSurface;
    engine::Ref<engine::Collider> _currentCollider;
    // The terrain under the wheel, and the painted texture last looked up on it.
    engine::Ref<engine::TerrainCollider> _activeTerrain;
    std::string _lastTerrainTexture;
    std::map<const WheelSurface*, engine::Ref<engine::ParticleSystem>> _particles;
    int _lastMarkIndex = -1;
    bool _invertAlignment = false;
    bool _slipEmission = true;
};

}  // namespace VOXA
