/*
 * TestBikeSetup describes a bike, and the callbacks from ScriptedPhysics attach a ScriptedBody and
 * ScriptedWheels while the bike builder assembles it. A test then steers the bike by writing the
 * fields of Driver, the body and the wheels, and reads back what the bike stored in them. Calls
 * into the game take a second path: HooksScope installs one RecordingHooks behind the service
 * interfaces, and the ragdoll and respawner write to the same list once their hooks pointer is
 * set. The scope has to exist while the bike runs, since it owns that list.
 */
#pragma once
// Scripted stand-ins for the physics a bike drives, for tests of the vehicle package's
// components: a body whose velocities the test sets and reads back, a wheel collider whose
// contact the test scripts and whose torques it records, a control source with plain fields
// and hooks that record every call into the game. No physics world moves anything.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"
#include "game/Library/Torvel/Scripts/GamePlay/ICarControl.h"
#include "game/Library/Torvel/Scripts/GamePlay/IVehicleBody.h"
#include "game/Library/Torvel/Scripts/GamePlay/IWheelCollider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRiderRagdoll.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"

namespace torvel_test {

// Serves the vehicle package and the racing kit (whose entity reads its speed from it).
class ScriptedBody : public engine::Component, public Mek::IVehicleBody, public VOXA::IRigidbody {
public:
    // Velocities change only when somebody sets them; forces and the mass have no effect on them.
    engine::Vector3 v{};
    engine::Vector3 w{};
    engine::Vector3 com{};
    float m = 200.0f;
    bool kinematic = false;
    // Force vectors in the order they were applied. The point of application is dropped, so a test
    // can check size and direction but not leverage.
    std::vector<engine::Vector3> forces;

    engine::Vector3 velocity() const override { return v; }
    void SetVelocity(const engine::Vector3& velocity) override { v = velocity; }
    engine::Vector3 angularVelocity() const override { return w; }
    void SetAngularVelocity(const engine::Vector3& angular) override { w = angular; }
    engine::Vector3 centerOfMass() const override { return com; }
    void SetCenterOfMass(const engine::Vector3& local) override { com = local; }
    float mass() const override { return m; }
    bool isKinematic() const override { return kinematic; }
    // The pose lives in the object's transform, not in this class, so moving the transform
    // directly and calling SetPosition amount to the same thing.
    engine::Vector3 position() const override { return transform().position(); }
    engine::Quaternion rotation() const override { return transform().rotation(); }
    void SetPosition(const engine::Vector3& p) override { transform().SetPosition(p); }
    void SetRotation(const engine::Quaternion& r) override { transform().SetRotation(r); }
    void AddForceAtPosition(const engine::Vector3& force, const engine::Vector3&) override {
        forces.push_back(force);
    }
    engine::Vector3 forward() const override { return transform().forward(); }
    void SetIsKinematic(bool value) override { kinematic = value; }
    // Interpolation and the automatic centre of mass are fixed at off: their setters are ignored,
    // and reading back after setting true still gives false.
    bool interpolation() const override { return false; }
    void SetInterpolation(bool) override {}
    bool automaticCenterOfMass() const override { return false; }
    void SetAutomaticCenterOfMass(bool) override {}
};

class ScriptedWheel : public engine::Component, public Mek::IWheelCollider {
public:
    bool grounded = true;
    // Set by the test alone; motor and brake torque are stored but never speed the wheel up or
    // slow it down.
    float spin = 0.0f;  // rpm
    // Flat ground under the wheel, rolling along +Z.
    engine::WheelHit hit{.normal = {0.0f, 1.0f, 0.0f},
                         .forwardDir = {0.0f, 0.0f, 1.0f},
                         .sidewaysDir = {1.0f, 0.0f, 0.0f}};
    float compression = 0.5f;  // 0 extended .. 1 compressed, for the pose
    engine::Vector3 c{};
    float r = 0.3f;
    float travel = 0.15f;
    engine::WheelFrictionCurve forward{};
    engine::WheelFrictionCurve sideways{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motor = 0.0f;
    float brake = 0.0f;
    float steer = 0.0f;
    bool on = true;
    // Counts the configuration calls; their arguments are not kept.
    int substepCalls = 0;

    engine::Vector3 center() const override { return c; }
    float radius() const override { return r; }
    float mass() const override { return 10.0f; }
    float suspensionDistance() const override { return travel; }
    engine::WheelFrictionCurve forwardFriction() const override { return forward; }
    engine::WheelFrictionCurve sidewaysFriction() const override { return sideways; }
    // Only the stiffness is replaced, so the rest of the curve given by the set-up stays as it
    // was.
    void SetForwardStiffness(float stiffness) override { forward.stiffness = stiffness; }
    void SetSidewaysStiffness(float stiffness) override { sideways.stiffness = stiffness; }
    float motorTorque() const override { return motor; }
    void SetMotorTorque(float torque) override { motor = torque; }
    float brakeTorque() const override { return brake; }
    void SetBrakeTorque(float torque) override { brake = torque; }
    float steerAngle() const override { return steer; }
    void SetSteerAngle(float degrees) override { steer = degrees; }
    float rpm() const override { return spin; }
    // Contact needs both flags. Switching the collider off ends contact without losing the
    // scripted grounded value, which counts again once the collider is back on.
    bool isGrounded() const override { return grounded && on; }
    bool GetGroundHit(engine::WheelHit& out) const override {
        // Without contact the caller's hit is left untouched, so it may be read only after a true
        // result.
        if (!isGrounded()) {
            return false;
        }
        out = hit;
        return true;
    }
    void GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const override {
        // The wheel hangs below its centre by the unused part of the travel: compression 0.5 with
        // travel 0.15 gives 0.075, full compression gives 0. The offset is taken in local space,
        // so it tilts with the wheel object.
        const float extension = (1.0f - compression) * travel;
        position = transform().TransformPoint(c - engine::Vector3{0.0f, extension, 0.0f});
        // Steer angle and spin do not enter the pose; only the object's own rotation does.
        rotation = transform().rotation();
    }
    void ConfigureVehicleSubsteps(float, int, int) override { ++substepCalls; }
    bool colliderEnabled() const override { return on; }
    void SetColliderEnabled(bool enabled) override { on = enabled; }
};

// A control source with the bridge's seven readings as plain fields.
class Driver : public engine::Behaviour, public Mek::ICarControl {
public:
    // Values are handed on exactly as written, with no clamping, so a test can also feed inputs
    // outside the usual range.
    float throttle = 0.0f;
    float brake = 0.0f;
    float handBrakeReverse = 0.0f;
    float steer = 0.0f;
    float pitch = 0.0f;
    bool handBrake = false;
    bool boost = false;

    float Acceleration() const override { return throttle; }
    float BrakeReverse() const override { return brake; }
    float HandBrakeInputReverse() const override { return handBrakeReverse; }
    float Horizontal() const override { return steer; }
    float Pitch() const override { return pitch; }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return boost; }
};

// The game services the bike calls (the profile, the remote values, the game-flow service, the
// race screen, the bus, the tutorial popup) and the rider ragdoll (RecordingRagdoll), recorded
// in one list in order.
class RecordingHooks : public VOXA::IUserInfo,
                       public VOXA::IQNData,
                       public VOXA::IGameService,
                       public VOXA::IGameScene,
                       public VOXA::INotificationCenter,
                       public VOXA::IZebSceneManager {
public:
    // Shared with the ragdoll and the respawner, so the order of entries shows how calls to
    // different parts of the game followed each other.
    std::vector<std::string> calls;
    // Left empty, it answers that there is no top speed value for the current bike.
    std::optional<int> topSpeed;
    // UseNitro and RefillNitro return these fixed answers every time. Nothing is used up, and
    // neither call is added to the list.
    bool useNitro = true;
    int refill = 100;
    bool brakeTutorialDone = false;

    std::optional<int> CurrentBikeMaxSpeed() const override { return topSpeed; }
    bool IsTutorialCompleted(TutorialStepEnum step) const override {
        // Only the brake button step can ever count as completed; each other step answers false
        // whatever the flag says.
        return step == TutorialStepEnum::BrakeButton && brakeTutorialDone;
    }
    bool UseNitro() override { return useNitro; }
    int RefillNitro() override { return refill; }
    std::optional<int> levelSelectedIndex() const override { return std::nullopt; }
    void PopUp(const std::string& sceneName, TutorialStepEnum, float) override {
        // Only the scene name is recorded; the tutorial step and the last argument are dropped.
        calls.push_back(sceneName);
    }
    void ShowAdInter() override { calls.push_back("ShowAdInter"); }
    void ActiveSpeedLine(bool isShow) override {
        calls.push_back(isShow ? "SpeedLine on" : "SpeedLine off");
    }
    void Post(const std::string& subject) override { calls.push_back(subject); }
    void Post(const std::string& subject, const VOXA::BusPayload& data) override {
        std::string text = subject;
        for (const auto& [key, value] : data) {
            // Only the "toggle" entry reaches the text: subject "X" with toggle true is recorded
            // as "X true". Other keys are skipped, so a payload without it reads just like a plain
            // Post. The value must hold a bool, or std::get throws.
            if (key == "toggle") {
                text += std::get<bool>(value) ? " true" : " false";
            }
        }
        calls.push_back(text);
    }

    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) {
            // Entries must match in full: "SpeedLine" does not count "SpeedLine on", and a toggled
            // message needs its " true" or " false" ending.
            n += c == call ? 1 : 0;
        }
        return n;
    }
};

// A rider ragdoll switch that records its calls with the hooks.
class RecordingRagdoll : public engine::Component, public VOXA::IRiderRagdoll {
public:
    // Not owned, and has to be set after the component is added; while it is null, calls are
    // silently ignored.
    RecordingHooks* hooks = nullptr;
    void EnableRagdoll() override { Record("EnableRagdoll"); }
    void EnableAnimator() override { Record("EnableAnimator"); }

private:
    void Record(const char* call) {
        if (hooks != nullptr) {
            hooks->calls.push_back(call);
        }
    }
};

// A respawner that records its calls with the hooks.
class RecordingRepositioner : public VOXA::Repositioner {
public:
    RecordingHooks* hooks = nullptr;
    // Replaces the base behaviour without calling it, so a respawn leaves its entry in the list
    // but moves nothing.
    void Reposition() override {
        if (hooks != nullptr) {
            hooks->calls.push_back("Reposition");
        }
    }
};

// Installs recording hooks as the game's services for one test and uninstalls them afterwards.
struct HooksScope {
    // Owns the recorder. The services, and any ragdoll or respawner given hooks.get(), work with
    // plain pointers into it.
    std::shared_ptr<RecordingHooks> hooks = std::make_shared<RecordingHooks>();
    HooksScope() {
        RecordingHooks* h = hooks.get();
        // One object stands behind all six services, which is what puts their calls into a single
        // ordered list.
        VOXA::GameServices::Install({.notificationCenter = h,
                                     .zebSceneManager = h,
                                     .qnData = h,
                                     .gameService = h,
                                     .userInfo = h,
                                     .gameScene = h});
    }
    // The body of a destructor runs before its members are destroyed, so the services are
    // withdrawn while the recorder is still alive.
    ~HooksScope() { VOXA::GameServices::Uninstall(); }
    RecordingHooks* operator->() const { return hooks.get(); }
};

inline Mek::BikePhysicsParts ScriptedPhysics() {
    Mek::BikePhysicsParts parts;
    // Mass is the only set-up value the scripted body takes over; its other fields keep their
    // defaults.
    parts.addBody = [](engine::GameObject& root, const Mek::BikeSetup& setup) {
        root.AddComponent<ScriptedBody>().m = setup.Mass;
    };
    parts.addWheelCollider = [](engine::GameObject& wheel, const Mek::WheelSetup& setup) {
        auto& collider = wheel.AddComponent<ScriptedWheel>();
        // Size, travel and both friction curves come from the set-up, replacing the defaults in
        // ScriptedWheel. The wheel's mass stays at its fixed 10.
        collider.r = setup.Radius;
        collider.travel = setup.SuspensionDistance;
        collider.forward = setup.ForwardFriction;
        collider.sideways = setup.SidewaysFriction;
    };
    return parts;
}

// A plain bike for component tests: flat torque, three gears, rear drive, front steering.
inline Mek::BikeSetup TestBikeSetup() {
    // Whatever is not assigned below keeps the default of BikeSetup, so a change to those defaults
    // also reaches the component tests.
    Mek::BikeSetup setup;
    setup.VehicleName = "TestBike";
    // A constant curve takes engine speed out of the torque, which keeps expected values easy to
    // work out by hand.
    setup.Engine.MotorTorqueFromRpmCurve = engine::AnimationCurve::Constant(0.0f, 10.0f, 1.0f);
    setup.Gearbox.GearsRatio = {3.0f, 2.0f, 1.5f};
    setup.Gearbox.MainRatio = 3.0f;
    setup.Gearbox.ReversGearRatio = 3.0f;
    setup.Steer.SteerLimitCurve = engine::AnimationCurve::Constant(0.0f, 100.0f, 1.0f);
    setup.Steer.SteerChangeSpeedToVelocity = engine::AnimationCurve::Constant(0.0f, 180.0f, 90.0f);
    setup.Steer.SteerChangeSpeedFromVelocity =
        engine::AnimationCurve::Constant(0.0f, 180.0f, 90.0f);
    // A straight line from 0 at 0 to 40 at 40, so the curve returns its input: 20 gives 20. The
    // limit below rises more slowly, to 2 at 10, so 5 gives 1.
    setup.Bike.SpeedRollAngle = engine::AnimationCurve::Linear(0.0f, 0.0f, 40.0f, 40.0f);
    setup.Bike.RollAngualrLimit = engine::AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 2.0f);
    // The two wheels differ on purpose-built values: only the front steers, only the rear drives
    // and takes the hand brake, and their brake torques are 800 and 500. A torque or angle found
    // on the wrong wheel is therefore easy to spot.
    Mek::WheelSetup front;
    front.Name = "FrontWheel";
    front.Position = {0.0f, 0.35f, 0.7f};
    front.SteerPercent = 1.0f;
    front.MaxBrakeTorque = 800.0f;
    Mek::WheelSetup rear;
    rear.Name = "RearWheel";
    rear.Position = {0.0f, 0.35f, -0.7f};
    rear.DriveWheel = true;
    rear.HandBrakeWheel = true;
    rear.MaxBrakeTorque = 500.0f;
    setup.Wheels = {front, rear};
    return setup;
}

}  // namespace torvel_test
