/*
 * Connects the vehicle's wheels and body to the engine, gearbox, brake and steering models. Each
 * stage of FixedUpdate copies readings into a context, steps its model and writes the result back
 * as wheel torque, brake, steer angle or body spin. The wheel lists and the input snapshot are
 * refreshed first, so the stages of one step work from the same wheels and the same input.
 * UpdateEngine must run before the transmission, brakes and steering, which read the acceleration
 * and brake values held in engine_. Starting the engine takes several frames and runs as a
 * coroutine beside these steps.
 */
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"

namespace Mek {

namespace {
// The rider animation scales the steering by speed over the top speed; a bike without a top
// speed measures against this one (m/s, about 180 km/h) instead of dividing by zero.
constexpr float kRiderAnimationReferenceSpeed = 50.0f;
// Used for the animator's damping and for the fallback without one, so both lag the steering
// alike.
constexpr float kRiderSteerDampTime = 0.05f;
constexpr const char* kRiderBlendState = "Blend Tree";
}  // namespace

int CarController::SteerAngleHash() {
    static const int hash = engine::Animator::StringToHash("SteerAngle");
    return hash;
}

// riderSteerAngle_ advances only while there is no animator, so it is the value to read only in
// that case.
float CarController::RiderSteerAngle() const {
    const engine::Animator* rider = animator.get();
    return rider != nullptr ? rider->GetFloat(SteerAngleHash()) : riderSteerAngle_;
}

void CarController::Awake() {
    VehicleController::Awake();
    // A control source that is already assigned wins; otherwise one on this same object is used.
    if (!CarControl) {
        CarControl.Reset(GetComponent<ICarControl>());
    }
    random_.InitState(RandomSeed);
    gearbox_.Setup(Gearbox);
    CollectWheels();
    // Needs CollectWheels to have run, since the torque is shared among the drive wheels: 400 over
    // two wheels gives 200 each. With no drive wheels the full figure is kept, which avoids
    // dividing by zero.
    maxMotorTorque_ = driveWheels_.empty()
                          ? Engine.MaxMotorTorque
                          : Engine.MaxMotorTorque / static_cast<float>(driveWheels_.size());
    engine_.BoostAmount = Engine.BoostAmount;
    if (StartEngineInAwake) {
        engine_.EngineIsOn = true;
        engine_.EngineRPM = Engine.MinRPM;
    }
    // The largest steering share by size, whatever its sign: shares of 0.3 and -0.5 give 0.5.
    wheelMaxSteerAngle_ = 0.0f;
    for (const Wheel* wheel : steeringWheels_) {
        wheelMaxSteerAngle_ = std::max(wheelMaxSteerAngle_, std::fabs(wheel->SteerPercent));
    }
    if (engine::Animator* rider = animator.get()) {
        rider->Play(kRiderBlendState);
    }
    if (const engine::Transform* steerWheel = SteerWheel.get()) {
        // Remembers the mounting tilt, because UpdateSteerWheel builds the whole local rotation
        // anew and would lose it otherwise.
        steerWheelStartXAngle_ = steerWheel->localEulerAngles().x;
    }
}

void CarController::RemapReferences(const engine::ObjectRemap& remap) {
    VehicleController::RemapReferences(remap);
    SteerWheel = remap.Remap(SteerWheel);
    EngineDamageableObject = remap.Remap(EngineDamageableObject);
    CarControl = remap.Remap(CarControl);
    animator = remap.Remap(animator);
    TrailerConnectorPosition = remap.Remap(TrailerConnectorPosition);
}

// Empty references are dropped here, which lets the later loops use the pointers without a test.
// One wheel can be in both the driving and the steering list.
void CarController::CollectWheels() {
    wheels_.clear();
    driveWheels_.clear();
    steeringWheels_.clear();
    for (const engine::Ref<Wheel>& ref : Wheels) {
        Wheel* wheel = ref.get();
        if (wheel == nullptr) {
            continue;
        }
        wheels_.push_back(wheel);
        if (wheel->DriveWheel) {
            driveWheels_.push_back(wheel);
        }
        if (wheel->IsSteeringWheel()) {
            steeringWheels_.push_back(wheel);
        }
    }
}

void CarController::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    CollectWheels();
    const ICarControl* source = CarControl.get();
    hasControl_ = source != nullptr;
    // Without a source the input is reset to its defaults, so the last command does not linger
    // after the source is gone.
    input_ = hasControl_ ? ControlInput::ReadFrom(*source) : ControlInput{};

    MeasureVehicle();
    UpdateEngine(dt);
    UpdateTransmission(dt);
    UpdateBrakes();
    UpdateSteering(dt);
    UpdateRiderAnimation(dt);
    UpdateSteerWheel();
}

// Reads zero while control is blocked, so the steering model sees a centred stick rather than a
// special case.
float CarController::HorizontalControl() const {
    return hasControl_ && !BlockControl ? input_.Horizontal : 0.0f;
}

bool CarController::InHandBrake() const {
    return hasControl_ && input_.HandBrake && !BlockControl;
}

// A vehicle without a damageable engine part counts as fully healthy.
float CarController::EngineHealth() const {
    const DamageableObject* part = EngineDamageableObject.get();
    return part != nullptr ? part->HealthPercent() : 1.0f;
}

float CarController::CurrentMotorTorque() const {
    return engine_.CurrentMotorTorque(Engine, CurrentSpeed(), Steer.TCS);
}

void CarController::UpdateEngine(float dt) {
    // A start routine ended with its object (deactivated) no longer counts as starting.
    engine_.Starting = startEngineCoroutine_.isRunning();
    EngineStepContext c;
    // The input goes in unmasked with the block flag beside it, and null tells the model that
    // there is no source at all.
    c.control = hasControl_ ? &input_ : nullptr;
    c.blockControl = BlockControl;
    c.automaticReverse = IsLocalVehicle && Gearbox.AutomaticGearBox && CurrentGear() < 0;
    c.inHandBrake = InHandBrake();
    c.gear = CurrentGear();
    c.speed = CurrentSpeed();
    c.tcs = Steer.TCS;
    c.engineHealth = EngineHealth();
    float slipSum = 0.0f;
    float rpmSum = 0.0f;
    int enabled = 0;
    // Slip is averaged over all drive wheels, RPM only over the enabled ones. With slips 0.2 and
    // 0.6, and the second wheel disabled, the mean slip is 0.4 but the RPM is that of the first
    // wheel alone.
    for (const Wheel* wheel : driveWheels_) {
        slipSum += wheel->ForwardSlipNormalized();
        if (wheel->enabled()) {
            rpmSum += wheel->RPM();
            ++enabled;
        }
    }
    c.meanDriveForwardSlipNormalized =
        driveWheels_.empty() ? 0.0f : slipSum / static_cast<float>(driveWheels_.size());
    // With no enabled drive wheel, idle RPM stands in for the mean and avoids dividing by zero.
    c.wheelRpm = enabled > 0 ? rpmSum / static_cast<float>(enabled) : Engine.MinRPM;
    c.gearRatio = gearbox_.CurrentRatio();
    c.hasRGear = Gearbox.HasRGear;
    c.inChangeGear = gearbox_.InChangeGear();
    c.refillsByTime = CompareTag("Player");
    c.dt = dt;

    // The model only reports what should happen; coroutines, events and the nitro notice are
    // carried out here.
    const EngineStepResult result = engine_.Step(Engine, c);
    if (result.startEngine) {
        StartEngine();
    }
    if (result.backfireChance) {
        PlayBackfireWithProbability();
    }
    if (result.nitroRefilled) {
        VOXA::GameServices::PostNitroChange(true);
    }
}

void CarController::UpdateTransmission(float dt) {
    // Member buffers resized each step, so their memory is reused. Index i means the same wheel in
    // all three and in driveWheels_.
    driveRpms_.resize(driveWheels_.size());
    driveTorques_.resize(driveWheels_.size());
    driveReadings_.resize(driveWheels_.size());
    for (std::size_t i = 0; i < driveWheels_.size(); ++i) {
        const Wheel* wheel = driveWheels_[i];
        driveRpms_[i] = wheel->RPM();
        driveReadings_[i] = {driveRpms_[i], wheel->ForwardSlipNormalized(), wheel->IsGrounded()};
    }
    gearbox_.DriveTorques(Gearbox, engine_.CurrentAcceleration, CurrentMotorTorque(),
                          maxMotorTorque_, engine_.EngineRPM, driveRpms_, driveTorques_);
    for (std::size_t i = 0; i < driveWheels_.size(); ++i) {
        driveWheels_[i]->SetMotorTorque(driveTorques_[i], false);
    }

    // Shifting comes after the torques are handed out, so a gear chosen below first affects the
    // torque of the next step.
    gearbox_.TickShiftTimer(dt);
    // Automatic shifts wait until the timer of the previous one has run out, and are made only for
    // the local vehicle.
    if (gearbox_.ChangeGearTimer <= 0.0f && Gearbox.AutomaticGearBox && IsLocalVehicle) {
        AutomaticShiftContext c;
        c.driveWheels = driveReadings_;
        c.engineRpm = engine_.EngineRPM;
        c.minRpm = Engine.MinRPM;
        c.rpmToNextGear = Engine.RPMToNextGear;
        c.rpmToPrevGearDiff = Engine.RPMToPrevGearDiff;
        c.currentAcceleration = engine_.CurrentAcceleration;
        c.currentBrake = engine_.CurrentBrake;
        c.inHandBrake = InHandBrake();
        c.handBrakeReverseDemand = hasControl_ ? input_.HandBrakeInputReverse : 0.0f;
        c.vehicleDirection = VehicleDirection();
        if (gearbox_.AutomaticChoice(Gearbox, c)) {
            PlayBackfireWithProbability();
        }
    }
}

void CarController::UpdateBrakes() {
    // Both buffers have the size of wheels_, so Compute fills a command for each wheel and no old
    // one is left over.
    brakeReadings_.resize(wheels_.size());
    brakeCommands_.resize(wheels_.size());
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        brakeReadings_[i] = {wheels_[i]->DriveWheel, wheels_[i]->ForwardSlipNormalized()};
    }
    BrakeDemand demand;
    demand.inHandBrake = InHandBrake();
    demand.gear = CurrentGear();
    demand.currentAcceleration = engine_.CurrentAcceleration;
    demand.currentBrake = engine_.CurrentBrake;
    demand.speed = CurrentSpeed();
    absIsActive_ = BrakeModel::Compute(Steer, demand, brakeReadings_, brakeCommands_);
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        if (brakeCommands_[i].handBrake) {
            wheels_[i]->SetHandBrake(true);
        } else {
            wheels_[i]->SetBrakeTorque(brakeCommands_[i].brake);
        }
    }
}

void CarController::UpdateSteering(float dt) {
    IVehicleBody* body = RB();
    SteeringContext c;
    c.horizontal = HorizontalControl();
    c.velocityAngle = VelocityAngle();
    c.prevVelocityAngle = PrevVelocityAngle();
    c.speed = CurrentSpeed();
    c.gear = CurrentGear();
    c.vehicleDirection = VehicleDirection();
    c.currentAcceleration = engine_.CurrentAcceleration;
    c.currentBrake = engine_.CurrentBrake;
    c.inHandBrake = InHandBrake();
    for (const Wheel* wheel : steeringWheels_) {
        c.anySteeringWheelGrounded = c.anySteeringWheelGrounded || wheel->IsGrounded();
    }
    for (const Wheel* wheel : wheels_) {
        c.groundedWheels += wheel->IsGrounded() ? 1 : 0;
    }
    c.wheelCount = static_cast<int>(wheels_.size());
    // Without a body the spin reads as zero, and the front wheels are still steered below.
    const engine::Vector3 angular = body != nullptr ? body->angularVelocity() : engine::Vector3{};
    c.angularY = angular.y;
    c.dt = dt;
    const float newY = steering_.Step(Steer, c);
    // Writes back only when the steering aids changed the yaw rate; pitch and roll rates pass
    // through unchanged.
    if (body != nullptr && newY != angular.y) {
        body->SetAngularVelocity({angular.x, newY, angular.z});
    }
    // Must follow Step, which is given no wheels and leaves the new angle in CurrentSteerAngle.
    for (Wheel* wheel : steeringWheels_) {
        wheel->SetSteerAngle(steering_.CurrentSteerAngle);
    }
}

void CarController::UpdateRiderAnimation(float dt) {
    const float topSpeed =
        Engine.SpeedLimit > 0.0f ? Engine.SpeedLimit : kRiderAnimationReferenceSpeed;
    // The lean grows with speed, from 0.3 times the steer angle at rest to 2.3 times at top speed.
    // At half the top speed the factor is 1.3, so an angle of 20 gives 26.
    const float target = steering_.CurrentSteerAngle * (CurrentSpeed() / topSpeed * 2.0f + 0.3f);
    if (engine::Animator* rider = animator.get()) {
        rider->SetFloat(SteerAngleHash(), target, kRiderSteerDampTime, dt);
        return;
    }
    riderSteerAngle_ = engine::Mathf::SmoothDamp(riderSteerAngle_, target, riderSteerVelocity_,
                                                 kRiderSteerDampTime, engine::Mathf::Infinity, dt);
}

void CarController::UpdateSteerWheel() {
    engine::Transform* steerWheel = SteerWheel.get();
    // A zero maximum angle would divide by zero below, so the steering wheel is left as it is.
    if (steerWheel == nullptr || Steer.MaxSteerAngle == 0.0f) {
        return;
    }
    // Scales by the share of full lock: 15 of 30 degrees with a SteerWheelMaxAngle of 90 turns it
    // 45.
    const float turn = steering_.CurrentSteerAngle / Steer.MaxSteerAngle * SteerWheelMaxAngle;
    // The turn is the right-hand factor, so it happens about the wheel's own axis before the tilt
    // is applied.
    steerWheel->SetLocalRotation(
        engine::Quat::AngleAxis(steerWheelStartXAngle_, engine::Vector3{1.0f, 0.0f, 0.0f}) *
        engine::Quat::AngleAxis(turn, engine::Vector3{0.0f, 0.0f, -1.0f}));
}

// Requests during a running start are ignored, so a repeated demand from UpdateEngine does not
// restart the delay.
void CarController::StartEngine() {
    if (startEngineCoroutine_.isRunning()) {
        return;
    }
    startEngineCoroutine_ = StartCoroutine(StartEngineRoutine());
}

engine::Routine CarController::StartEngineRoutine() {
    ActionExtentions::SafeInvoke(OnStartEngineAction, StartEngineDellay);
    engine_.BeginStart();
    float frame = 0.0f;
    // The first call passes zero elapsed time; later ones pass the length of the frame just waited
    // for.
    while (!engine_.AdvanceStart(Engine, StartEngineDellay, frame)) {
        co_await engine::NextFrame{};
        frame = engine::Time::deltaTime();
    }
    // A damaged engine may fail to catch; throttle tries again.
    const DamageableObject* part = EngineDamageableObject.get();
    // With health at 0.4 the start succeeds in about 40 percent of tries; without a damageable
    // part it always succeeds.
    engine_.FinishStart(Engine, part == nullptr || part->HealthPercent() >= random_.Value());
}

void CarController::StopEngine() {
    engine_.StopEngine();
    ActionExtentions::SafeInvoke(OnStopEngineAction);
}

void CarController::ResetNitro() {
    engine_.ResetNitro(Engine);
}

void CarController::PlayBackfireWithProbability() {
    PlayBackfireWithProbability(Engine.ProbabilityBackfire);
}

// A probability of 0.2 fires about one time in five. Each call takes a draw from the source that
// engine starts also use, so an added call shifts the results that follow for a given RandomSeed.
void CarController::PlayBackfireWithProbability(float probability) {
    if (probability >= random_.Value()) {
        ActionExtentions::SafeInvoke(BackFireAction);
    }
}

// Backfires are tried only when the gearbox accepted the shift; shifting down never tries one.
void CarController::NextGear() {
    if (gearbox_.NextGear(Gearbox)) {
        PlayBackfireWithProbability();
    }
}

void CarController::PrevGear() {
    gearbox_.PrevGear(Gearbox);
}

// After the base reset, the engine returns to idle RPM and the gearbox to gear 0; this override
// does not switch the engine on or off.
void CarController::ResetVehicle() {
    VehicleController::ResetVehicle();
    engine_.EngineRPM = Engine.MinRPM;
    gearbox_.SetCurrentGear(0);
}

}  // namespace Mek
