/*
 * Turns stored inputs into the motion of one vehicle by way of its eight parts. Initialize ties
 * the parts to this controller once; Start makes sure that has happened, then moves the solid
 * colliders to the vehicle layer. Update settles the burnout and reverse states, which decide the
 * pedal values that ThrottleInput and BrakeInput hand to the parts. FixedUpdate steps the parts in
 * a fixed order and afterwards carries out a reset if one was requested through OnReset.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleController.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/MeshDeformation.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Odometer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"

namespace VOXA {
namespace {

// Shared by the burnout test, which needs a speed below it, and the automatic reverse, which also
// accepts a speed equal to it.
constexpr float kStandstillKmh = 2.0f;

}  // namespace

// Inputs, cached references, the reset flag and _components keep their defaults, so the copy holds
// no pointers to the other vehicle's parts. Initialize has to run on the copy before FixedUpdate
// will step it.
VehicleController::VehicleController(const VehicleController& other)
    : VOXAEntityComponent(other),
      engine(other.engine),
      dynamics(other.dynamics),
      brakes(other.brakes),
      sound(other.sound),
      nitrous(other.nitrous),
      extra(other.extra),
      lights(other.lights),
      collision(other.collision) {}

void VehicleController::Initialize() {
    // An early call by other code is fine: when Start calls again, the parts are not set up twice
    // and the engine is not started twice.
    if (_isInitialized) {
        return;
    }
    // This order is also the step order in FixedUpdate, and it differs from the order of the
    // member declarations. A new part needs an entry here, a larger _components and a higher loop
    // bound.
    VehicleComponent* parts[] = {&engine, &dynamics, &brakes,  &sound,
                                 &lights, &extra,    &nitrous, &collision};
    for (int i = 0; i < 8; ++i) {
        _components[i] = parts[i];
        parts[i]->Initialize(*this);
    }
    // With no settings instance the engine starts, just as if autoStartEngine were set.
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr || core->VehicleSettings().autoStartEngine) {
        engine.StartEngine(0.0f);
    }
    _meshDeformer.Reset(GetComponent<MeshDeformation>());
    VOXA::Odometer* odometer = GetComponent<VOXA::Odometer>();
    if (odometer == nullptr) {
        odometer = &gameObject().AddComponent<VOXA::Odometer>();
    }
    odometer->Initialize(*this);
    _odometer.Reset(odometer);
    _isInitialized = true;
}

void VehicleController::Start() {
    Initialize();
    if (const VOXACore* core = VOXACore::Instance()) {
        const int layer = core->GeneralSettings().vehicleLayerIndex.layerIndex;
        for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true)) {
            // Triggers keep the layer they were given.
            if (!collider->isTrigger()) {
                collider->gameObject().SetLayer(layer);
            }
        }
    }
}

// Looks again for as long as the reference is empty, so a body added later is still found.
engine::Rigidbody* VehicleController::Body() const {
    if (!_body) {
        _body.Reset(GetComponent<engine::Rigidbody>());
    }
    return _body.get();
}

float VehicleController::SpeedKmh() const {
    const VOXAEntity* entity = Entity();
    return entity ? entity->CurrentSpeed() : 0.0f;
}

float VehicleController::CurrentSpeed() const {
    return SpeedKmh();
}

// Unlike Body, this searches once and remembers even an empty result; a definer added after the
// first call is not picked up.
std::shared_ptr<VOXA::VehicleDefinition> VehicleController::VehicleDefinition() const {
    if (!_definerLooked) {
        _vehicleDefiner.Reset(GetComponent<VehicleDefiner>());
        _definerLooked = true;
    }
    const VehicleDefiner* definer = _vehicleDefiner.get();
    return definer ? definer->definition : nullptr;
}

void VehicleController::SetHornOn(bool on) {
    _hornActive = on;
    sound.Horn(on);
}

bool VehicleController::Damageable() const {
    const MeshDeformation* deformer = _meshDeformer.get();
    return deformer != nullptr && deformer->deformable;
}

void VehicleController::SetDamageable(bool damageable) {
    if (MeshDeformation* deformer = _meshDeformer.get()) {
        deformer->deformable = damageable;
    }
}

bool VehicleController::OdometerEnabled() const {
    return Odometer::EnabledOf(_odometer.get());
}

void VehicleController::SetOdometerEnabled(bool enabled) {
    Odometer::SetEnabledOf(_odometer.get(), enabled);
}

int VehicleController::OdometerReading() const {
    return Odometer::ReadingOf(_odometer.get());
}

void VehicleController::StopEngine() {
    if (engine.Running) {
        engine.StopEngine();
    }
}

// Both shift methods need control. SetCurrentGear and AutoReverse go to the engine directly and do
// not pass this check.
void VehicleController::ShiftUp() {
    if (_hasControl) {
        engine.ShiftUp();
    }
}

void VehicleController::ShiftDown() {
    if (_hasControl) {
        engine.ShiftDown();
    }
}

void VehicleController::Repair() {
    if (MeshDeformation* deformer = _meshDeformer.get()) {
        deformer->Repair();
    }
}

// Steering and handbrake need no clearing here, because without control their getters return 0 and
// 1 whatever is stored.
void VehicleController::DisableControl() {
    _throttleInput = 0.0f;
    _brakeInput = 0.0f;
    SetHornOn(false);
    _hasControl = false;
}

void VehicleController::Update() {
    // A vehicle without an entity has no speed to read and counts as standing.
    const bool standing = Entity() == nullptr || SpeedKmh() < kStandstillKmh;
    if (IsAutoReverse) {
        Burnout = false;
    } else {
        // Full throttle and full brake at 1.5 km/h make a burnout. This is decided before
        // AutoReverse runs, because a burnout must keep the held brake from selecting reverse.
        Burnout = standing && ThrottleInput() > 0.9f && BrakeInput() > 0.9f;
    }
    if (_hasControl) {
        AutoReverse();
    }
}

void VehicleController::AutoReverse() {
    bool manualAllowed = true;
    if (const VOXACore* core = VOXACore::Instance()) {
        manualAllowed = core->VehicleSettings().autoReverseManual;
    }
    if ((engine.TransmissionType == TransmissionType::Manual && !manualAllowed) || Burnout) {
        IsAutoReverse = false;
        return;
    }
    const bool slow = Entity() == nullptr || SpeedKmh() <= kStandstillKmh;
    // The raw stored pedals are tested, since the getters are already swapped while reversing.
    // Example: at 1 km/h with brake 0.5 and throttle 0, reverse is requested; once the gear is
    // reverse, ThrottleInput returns 0.5 and BrakeInput returns 0.
    if (IsAutoReverse) {
        if (_throttleInput > 0.1f && slow) {
            engine.ShiftToGear(Engine::kFirst);
        }
    } else if (_brakeInput > 0.1f && slow) {
        engine.ShiftToGear(Engine::kReverse);
    }
    // Taken from the actual gear, not from the request above, so a reverse gear chosen through
    // SetCurrentGear swaps the pedals too.
    IsAutoReverse = engine.Gear == Engine::kReverse;
    if (IsAutoReverse) {
        _throttleInput2 = _brakeInput;
        _brakeInput2 = _throttleInput;
    }
}

void VehicleController::FixedUpdate() {
    if (!_isInitialized) {
        return;
    }
    for (VehicleComponent* part : _components) {
        part->Update();
    }
    // Done after the parts, so the gear and brake torque set by the reset are the last ones
    // written in this step.
    if (_reset) {
        ApplyReset();
    }
}

void VehicleController::ApplyReset() {
    _reset = false;
    engine.ShiftToGear(Engine::kFirst);
    dynamics.ResetTyremarks();
    // As hard as the brakes can hold; the wheels clamp it to a finite torque.
    constexpr float kFullHold = std::numeric_limits<float>::max();
    dynamics.ApplyBrakeTorque(kFullHold, WheelAxle::Front);
    dynamics.ApplyBrakeTorque(kFullHold, WheelAxle::Rear);
    engine::Rigidbody* body = Body();
    if (body == nullptr) {
        return;
    }
    body->SetIsKinematic(true);
    // The body is passed as a parameter because a coroutine keeps its parameters, while a capture
    // would die with the temporary lambda. The reference is checked again after the wait in case
    // the body is gone.
    StartCoroutine([](engine::Ref<engine::Rigidbody> held) -> engine::Routine {
        co_await engine::NextFixedStep{};
        if (engine::Rigidbody* b = held.get()) {
            b->SetIsKinematic(false);
        }
    }(engine::Ref<engine::Rigidbody>(*body)));
}

void VehicleController::OnCollisionEnter(const engine::Collision& contact) {
    collision.CollisionEnter(contact);
}

void VehicleController::OnCollisionStay(const engine::Collision& contact) {
    collision.CollisionStay(contact);
}

void VehicleController::OnCollisionExit(const engine::Collision& contact) {
    collision.CollisionExit(contact);
}

}  // namespace VOXA
