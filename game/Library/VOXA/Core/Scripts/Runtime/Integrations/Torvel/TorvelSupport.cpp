/*
 * Translates between the racing kit's vehicle interface and the package's controllers.
 * Initialize() finds the components on the object, makes this bridge the controller's control
 * source and hooks up the odometer; until then the references are empty, and calls to the
 * controller do nothing or answer a default. Inputs flow from the kit's setters into plain fields,
 * which the controller reads back through ICarControl. Replay and collision listeners are added by
 * Subscribe() and dropped by Unsubscribe() as the component is enabled, disabled or destroyed.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/Torvel/TorvelSupport.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Library/Torvel/Scripts/Balance/BikeController.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleDamageController.h"
#include "game/Library/Torvel/Scripts/Lights/CarLighting.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/BodyExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/Odometer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"

namespace VOXA {

void TorvelSupport::Initialize(VOXAEntity& entity) {
    VOXAEntityComponent::Initialize(entity);
    // This can run before the other Initialize() has filled the reference, so the component is
    // looked up directly in that case. The entity is set before Init() is called, so it is already
    // there for the set-up.
    if (Mek::BikeController* bike =
            _bikeController.get() ? _bikeController.get() : GetComponent<Mek::BikeController>()) {
        bike->entity = engine::Ref<VOXAEntity>(&entity);
        if (CompareTag("Player")) {
            bike->Init();
        }
    }
}

// Unlike OnReset(), this refills the nitro and does not select a gear itself.
void TorvelSupport::ResetValues() {
    if (Mek::BikeController* bike = _bikeController.get()) {
        bike->ResetVehicle();
    }
    if (Mek::CarController* controller = _controller.get()) {
        controller->ResetNitro();
    }
}

// Runs once; later calls return at the flag. The order matters at the end: Subscribe() takes the
// collision subscription only when the controller is found and _isInitialized is already true.
void TorvelSupport::Initialize() {
    if (_isInitialized) {
        return;
    }
    _controller.Reset(GetComponent<Mek::CarController>());
    _bikeController.Reset(GetComponent<Mek::BikeController>());
    _lights.Reset(GetComponent<Mek::CarLighting>());
    _damageController.Reset(GetComponent<Mek::VehicleDamageController>());
    if (Mek::CarController* controller = _controller.get()) {
        controller->CarControl.Reset(this);
    }
    VOXA::Odometer* odometer = GetComponent<VOXA::Odometer>();
    // TorvelBikes::Equip() normally adds the odometer beforehand; one is added here for a bike
    // that was not equipped that way.
    if (odometer == nullptr) {
        odometer = &gameObject().AddComponent<VOXA::Odometer>();
    }
    odometer->Initialize(*this);
    _odometer.Reset(odometer);
    _isInitialized = true;
    Subscribe();
}

void TorvelSupport::SetHeadlightsOn(bool on) {
    _lightsOn = on;
    if (Mek::CarLighting* lights = _lights.get()) {
        lights->SetActiveMainLights(on);
    }
}

bool TorvelSupport::Damageable() const {
    const Mek::VehicleDamageController* damage = _damageController.get();
    return damage != nullptr && damage->enabled();
}

void TorvelSupport::SetDamageable(bool damageable) {
    if (Mek::VehicleDamageController* damage = _damageController.get()) {
        // Restoring comes before the switch, so damage already taken does not stay on the bike
        // once its damage controller is disabled.
        damage->RestoreCar();
        damage->SetEnabled(damageable);
    }
}

void TorvelSupport::Repair() {
    if (Mek::VehicleDamageController* damage = _damageController.get();
        damage != nullptr && damage->IsInited()) {
        damage->RestoreCar();
    }
}

void TorvelSupport::Start() {
    Initialize();
    if (const VOXACore* core = VOXACore::Instance()) {
        const int layer = core->GeneralSettings().vehicleLayerIndex.layerIndex;
        for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true)) {
            // Triggers do not cause a layer change. The layer belongs to the whole object, though,
            // so a trigger sharing its object with a solid collider moves along with it.
            if (!collider->isTrigger()) {
                collider->gameObject().SetLayer(layer);
            }
        }
    }
    UpdateAudioSources();
}

void TorvelSupport::OnEnable() {
    // Enabling again after a disable restores the collision subscription too (it would
    // otherwise be lost for the rest of the bike's life).
    Subscribe();
}

void TorvelSupport::OnDisable() {
    Unsubscribe();
}

void TorvelSupport::OnDestroy() {
    Unsubscribe();
}

// The two halves have separate guards, so repeated calls add nothing twice. If OnEnable() comes
// before Initialize(), only the replay events are taken, and the call at the end of Initialize()
// adds the collision listener.
void TorvelSupport::Subscribe() {
    if (!_listening) {
        VOXAEvents::OnReplayStart.AddListener(*this, &TorvelSupport::OnReplayStart);
        VOXAEvents::OnReplayStop.AddListener(*this, &TorvelSupport::OnReplayStop);
        _listening = true;
    }
    Mek::CarController* controller = _controller.get();
    if (_isInitialized && controller != nullptr && _collisionSubscription == 0) {
        // The listener captures this, so it has to be removed before the bridge is destroyed;
        // OnDestroy() sees to that.
        _collisionSubscription = controller->CollisionAction.Add(
            [this](Mek::VehicleController&, const engine::Collision&) { UpdateAudioSources(); });
    }
}

void TorvelSupport::Unsubscribe() {
    if (_listening) {
        VOXAEvents::OnReplayStart.RemoveListener(*this, &TorvelSupport::OnReplayStart);
        VOXAEvents::OnReplayStop.RemoveListener(*this, &TorvelSupport::OnReplayStop);
        _listening = false;
    }
    if (_collisionSubscription != 0) {
        // The controller may already be gone, in which case there is nothing to remove from. The
        // id is cleared either way, so a later Subscribe() can register anew.
        if (Mek::CarController* controller = _controller.get()) {
            controller->CollisionAction.Remove(_collisionSubscription);
        }
        _collisionSubscription = 0;
    }
}

void TorvelSupport::OnReplayStart() {
    if (VOXAEntity* entity = Entity()) {
        if (IRigidbody* body = entity->Rigid()) {
            body->SetIsKinematic(true);
        }
    }
}

// The body becomes dynamic again whatever its state was before the replay.
void TorvelSupport::OnReplayStop() {
    if (VOXAEntity* entity = Entity()) {
        if (IRigidbody* body = entity->Rigid()) {
            body->SetIsKinematic(false);
        }
    }
}

// Called with a held button's value, this starts nitrous once: while NitrousActive() stays true,
// further calls return early and post nothing. Without control the input counts as 0. Writing 0
// only stores the value and does not end a boost that is running.
void TorvelSupport::SetNitrousInput(float value) {
    _nitrousInput = _hasControl ? value : 0.0f;
    Mek::CarController* controller = _controller.get();
    if (_nitrousInput <= 0.0f || controller == nullptr || controller->NitrousActive() ||
        controller->BoostAmount() <= 0.0f) {
        return;
    }
    // With boosting switched off in the engine settings the request starts nothing: the
    // engine would ignore the boost, so the nitro widget must not be told it started.
    if (!controller->Engine.EnableBoost) {
        return;
    }
    controller->SetNitrousActive(true);
    if (INotificationCenter* bus = GameServices::NotificationCenter()) {
        bus->Post("OnNitrousInput");
    }
}

std::shared_ptr<VOXA::VehicleDefinition> TorvelSupport::VehicleDefinition() const {
    // The flag remembers a failed search as well, so a definer added after the first call is not
    // noticed. The definition itself is read from the definer each time.
    if (!_definerLooked) {
        _vehicleDefiner.Reset(GetComponent<VehicleDefiner>());
        _definerLooked = true;
    }
    const VehicleDefiner* definer = _vehicleDefiner.get();
    return definer ? definer->definition : nullptr;
}

VOXA::TransmissionType TorvelSupport::TransmissionType() const {
    const Mek::CarController* controller = _controller.get();
    // Without a controller the answer is Automatic.
    return controller && !controller->Gearbox.AutomaticGearBox ? TransmissionType::Manual
                                                               : TransmissionType::Automatic;
}

void TorvelSupport::SetTransmissionType(VOXA::TransmissionType type) {
    if (Mek::CarController* controller = _controller.get()) {
        controller->Gearbox.AutomaticGearBox = type == TransmissionType::Automatic;
    }
}

float TorvelSupport::EngineRPM() const {
    const Mek::CarController* controller = _controller.get();
    return controller ? controller->EngineRPM() : 0.0f;
}

float TorvelSupport::MaxEngineRPM() const {
    const Mek::CarController* controller = _controller.get();
    return controller ? controller->MaxRPM() : 0.0f;
}

bool TorvelSupport::IsEngineOn() const {
    const Mek::CarController* controller = _controller.get();
    return controller != nullptr && controller->EngineIsOn();
}

float TorvelSupport::CurrentSpeed() const {
    // Speed comes from the entity's body and not from the controller, so it is 0 until the bridge
    // has an entity with a body.
    const VOXAEntity* entity = Entity();
    const IRigidbody* body = entity ? entity->Rigid() : nullptr;
    return body ? Extensions::BodyExtensions::SpeedInKPH(*body) : 0.0f;
}

float TorvelSupport::TopSpeed() const {
    const Mek::CarController* controller = _controller.get();
    // The factor 3.6 turns metres per second into km/h, the unit of CurrentSpeed(): a limit of 50
    // gives 180.
    return controller ? controller->Engine.SpeedLimit * 3.6f : 0.0f;
}

int TorvelSupport::CurrentGear() const {
    const Mek::CarController* controller = _controller.get();
    if (controller == nullptr) {
        return 1;
    }
    const int gear = controller->CurrentGear();
    // Package gear 3 reads as 4, neutral as 1, and anything below neutral as 0. The
    // missing-controller answer above is therefore neutral.
    return gear < 0 ? 0 : gear + 1;
}

void TorvelSupport::SetCurrentGear(int gear) {
    if (Mek::CarController* controller = _controller.get()) {
        // The reverse of CurrentGear(): 4 selects package gear 3, 1 selects neutral and 0 gives
        // -1, reverse.
        controller->SetCurrentGear(gear - 1);
    }
}

bool TorvelSupport::HasNitrous() const {
    const Mek::CarController* controller = _controller.get();
    return controller != nullptr && controller->Engine.EnableBoost;
}

float TorvelSupport::FillFraction() const {
    const Mek::CarController* controller = _controller.get();
    // A tank size of zero or less would make the division meaningless, so it reads as empty.
    if (controller == nullptr || controller->Engine.BoostAmount <= 0.0f) {
        return 0.0f;
    }
    return controller->BoostAmount() / controller->Engine.BoostAmount;
}

float TorvelSupport::NitrousCapacity() const {
    return FillFraction();
}

void TorvelSupport::SetNitrousCapacity(float fill) {
    if (Mek::CarController* controller = _controller.get()) {
        // The kit's fill is a fraction of the tank: 0.25 with a BoostAmount of 8 sets 2. The
        // fraction is not clamped here.
        controller->SetBoostAmount(fill * controller->Engine.BoostAmount);
    }
}

float TorvelSupport::NitrousRefill() const {
    const Mek::CarController* controller = _controller.get();
    if (controller == nullptr) {
        return 0.0f;
    }
    // During a refill this shows progress in time, not content: 3 seconds into a 4 second refill
    // gives 0.75. A refill time of zero counts as complete, which also avoids dividing by zero.
    // Outside a refill it equals the fill fraction.
    if (controller->InBoostRefill()) {
        const float time = controller->Engine.BoostRefillTime;
        return time > 0.0f ? std::clamp(controller->BoostRefillTimer() / time, 0.0f, 1.0f) : 1.0f;
    }
    return FillFraction();
}

bool TorvelSupport::InBoostRefill() const {
    const Mek::CarController* controller = _controller.get();
    return controller != nullptr && controller->InBoostRefill();
}

// Depends on the controller's active flag and remaining amount, not on the stored nitrous input,
// so letting go of the input does not change the answer.
bool TorvelSupport::Boost() const {
    const Mek::CarController* controller = _controller.get();
    return controller != nullptr && controller->NitrousActive() && controller->BoostAmount() > 0.0f;
}

bool TorvelSupport::OdometerEnabled() const {
    return Odometer::EnabledOf(_odometer.get());
}

void TorvelSupport::SetOdometerEnabled(bool enabled) {
    Odometer::SetEnabledOf(_odometer.get(), enabled);
}

int TorvelSupport::OdometerReading() const {
    return Odometer::ReadingOf(_odometer.get());
}

void TorvelSupport::StartEngine(float /*delay*/) {
    // The package starts with its own start-up delay.
    if (Mek::CarController* controller = _controller.get()) {
        controller->StartEngine();
    }
}

void TorvelSupport::StopEngine() {
    if (Mek::CarController* controller = _controller.get()) {
        controller->StopEngine();
    }
}

void TorvelSupport::ShiftUp() {
    if (Mek::CarController* controller = _controller.get()) {
        controller->NextGear();
    }
}

void TorvelSupport::ShiftDown() {
    if (Mek::CarController* controller = _controller.get()) {
        controller->PrevGear();
    }
}

void TorvelSupport::OnReset() {
    if (Mek::CarController* controller = _controller.get()) {
        // This is the package's index, where 0 is neutral; the bridge's own SetCurrentGear(0)
        // would select reverse.
        controller->SetCurrentGear(0);
    }
    if (Mek::BikeController* bike = _bikeController.get()) {
        bike->ResetVehicle();
    }
}

// Throttle and brake must be cleared because Acceleration() and BrakeReverse() return them without
// checking control. Steering keeps its stored value: SteerInput() and Horizontal() answer 0
// meanwhile, and the old value shows again after EnableControl() until a new one is written.
void TorvelSupport::DisableControl() {
    _throttleInput = 0.0f;
    _brakeInput = 0.0f;
    _hasControl = false;
}

}  // namespace VOXA
