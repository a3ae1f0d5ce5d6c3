#pragma once
// A test rider and bike in one, for race-core tests that need racers going round without the
// bike physics and the AI rider (fast and exactly paced): while its vehicle has control it rides
// its AI controller's route at its own pace (a seeded draw, varied per lap, capped by the route's
// speed zones), keeping the lateral lane it was placed in; it holds still while its body is
// kinematic (the grid hold) and while it has no control. It counts a checkpoint pass when it enters
// the trigger box of its competitor's next checkpoint, as the checkpoint's trigger would. It
// implements the kit's vehicle and body interfaces with their input gating, so the race core drives
// it like any vehicle.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"

namespace VOXA {
class AIController;
class AIRoute;
class CheckpointNode;
class Competitor;
}  // namespace VOXA

namespace game_test {

class RouteTestDriver : public engine::Behaviour, public VOXA::IVehicle, public VOXA::IRigidbody {
public:
    // Cruising speed before the per-racer and per-lap draws, km/h.
    float basePaceKmh = 140.0f;
    // The racer's own pace: basePace times a draw in [1 - paceSpread, 1 + paceSpread / 3].
    float paceSpread = 0.08f;
    // Each lap varies the pace by up to this fraction either way.
    float lapVariation = 0.02f;
    float accelerationMps2 = 7.0f;
    float brakingMps2 = 12.0f;

    // Seeds the driver's own random source and draws its pace; until then it rides at the base
    // pace.
    void Configure(std::uint64_t seed);
    float PaceKmh() const { return (_paceKmh >= 0.0f ? _paceKmh : basePaceKmh) * _lapFactor; }
    float RouteDistance() const { return _routeDistance; }
    float LateralOffset() const { return _lateral; }

    // --- IVehicle ---
    engine::GameObject& gameObject() const override { return Component::gameObject(); }
    engine::Transform& transform() const override { return Component::transform(); }
    void EnableControl() override { _hasControl = true; }
    void DisableControl() override;
    bool HasControl() const override { return _hasControl; }
    float ThrottleInput() const override { return _throttle; }
    void SetThrottleInput(float value) override { _throttle = value; }
    float BrakeInput() const override { return _brake; }
    void SetBrakeInput(float value) override { _brake = _hasControl ? value : 0.0f; }
    float SteerInput() const override { return _steer; }
    void SetSteerInput(float value) override { _steer = _hasControl ? value : 0.0f; }
    float HandbrakeInput() const override { return _handbrake; }
    void SetHandbrakeInput(float value) override { _handbrake = _hasControl ? value : 1.0f; }
    float NitrousInput() const override { return _nitrous; }
    void SetNitrousInput(float value) override { _nitrous = _hasControl ? value : 0.0f; }
    std::shared_ptr<VOXA::VehicleDefinition> VehicleDefinition() const override;
    VOXA::TransmissionType TransmissionType() const override { return _transmission; }
    void SetTransmissionType(VOXA::TransmissionType type) override { _transmission = type; }
    VOXA::VehicleHandlingMode HandlingMode() const override { return _handling; }
    void SetHandlingMode(VOXA::VehicleHandlingMode mode) override { _handling = mode; }
    float EngineRPM() const override;
    void SetEngineRPM(float /*rpm*/) override {}
    float MaxEngineRPM() const override { return 12000.0f; }
    bool IsEngineOn() const override { return _engineOn; }
    float CurrentSpeed() const override { return _speed * 3.6f; }
    int CurrentGear() const override;
    void SetCurrentGear(int /*gear*/) override {}
    bool HasNitrous() const override { return false; }
    float NitrousCapacity() const override { return 0.0f; }
    void SetNitrousCapacity(float /*fill*/) override {}
    float NitrousRefill() const override { return 0.0f; }
    bool HeadlightsOn() const override { return _headlights; }
    void SetHeadlightsOn(bool on) override { _headlights = on; }
    bool HornOn() const override { return false; }
    void SetHornOn(bool /*on*/) override {}
    bool Damageable() const override { return false; }
    void SetDamageable(bool /*damageable*/) override {}
    bool OdometerEnabled() const override { return true; }
    void SetOdometerEnabled(bool /*enabled*/) override {}
    int OdometerReading() const override { return static_cast<int>(_odometer); }
    bool IsInitialized() const override { return _initialized; }
    void Initialize() override { _initialized = true; }
    void StartEngine(float /*delay*/) override { _engineOn = true; }
    void StopEngine() override { _engineOn = false; }
    void ShiftUp() override {}
    void ShiftDown() override {}
    // Placed anew: at rest, and its place on the route is measured again before it moves.
    void OnReset() override;
    void Repair() override {}

    // --- IRigidbody ---
    engine::Vector3 velocity() const override;
    void SetVelocity(const engine::Vector3& velocity) override;
    engine::Vector3 angularVelocity() const override { return {}; }
    void SetAngularVelocity(const engine::Vector3& /*velocity*/) override {}
    engine::Vector3 forward() const override;
    bool isKinematic() const override { return _kinematic; }
    void SetIsKinematic(bool kinematic) override { _kinematic = kinematic; }
    bool interpolation() const override { return false; }
    void SetInterpolation(bool /*interpolate*/) override {}
    bool automaticCenterOfMass() const override { return false; }
    void SetAutomaticCenterOfMass(bool /*automatic*/) override {}

    void Start() override { Initialize(); }
    void FixedUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    struct RoutePoint {
        engine::Vector3 position{};
        engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    };

    VOXA::AIRoute* Route();
    void Resync(const VOXA::AIRoute& route);
    RoutePoint Sample(const VOXA::AIRoute& route, float distance);
    float TargetSpeed(const VOXA::AIRoute& route) const;
    void ProbeCheckpoint(const engine::Vector3& position);
    bool InsideProbed(const engine::Vector3& position) const;

    engine::Random _random{1};
    float _paceKmh = -1.0f;  // not drawn yet
    float _lapFactor = 1.0f;
    float _speed = 0.0f;  // m/s
    float _routeDistance = 0.0f;
    float _lateral = 0.0f;
    double _odometer = 0.0;
    std::size_t _segment = 0;
    bool _resync = true;
    engine::Ref<VOXA::AIRoute> _syncedRoute;
    // Looked up once: the rider whose route is followed and the record that counts passes.
    engine::Ref<VOXA::AIController> _ai;
    engine::Ref<VOXA::Competitor> _competitor;
    // The next checkpoint's trigger box in world space, taken when it became the next one
    // (checkpoints do not move during a race).
    engine::Ref<VOXA::CheckpointNode> _probed;
    engine::Vector3 _probedCentre{};
    engine::Quaternion _probedInverseRotation = engine::Quat::Identity;
    engine::Vector3 _probedHalfSize{};
    bool _insideProbed = false;

    bool _hasControl = false;
    bool _initialized = false;
    bool _engineOn = false;
    bool _kinematic = false;
    bool _headlights = false;
    float _throttle = 0.0f;
    float _brake = 0.0f;
    float _steer = 0.0f;
    float _handbrake = 0.0f;
    float _nitrous = 0.0f;
    VOXA::TransmissionType _transmission = VOXA::TransmissionType::Automatic;
    VOXA::VehicleHandlingMode _handling = VOXA::VehicleHandlingMode::Grip;
};

}  // namespace game_test
