#pragma once
// Connects the player's controls to the one vehicle the player drives: keeps the latest
// throttle, brake, steering, handbrake and nitrous values from the input manager's events and
// writes them into the bound IVehicle once every frame (the vehicle gates them and hands them
// to its physics in the next step). Shifting (manual gearboxes only), horn, headlights, the
// engine toggle and the respawn request are forwarded as they happen. The kit binds and unbinds
// the player's vehicle through GeneralHelper::TogglePlayerInput; replay playback disables the
// component. The stored values belong to the component: binding another vehicle keeps them.
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Singleton.h"

namespace engine {
class GameObject;
}

namespace VOXA {

class IVehicle;
class Repositioner;

class PlayerVehicleInput : public Singleton<PlayerVehicleInput> {
public:
    IVehicle* Vehicle() const { return _vehicle.get(); }
    Repositioner* BoundRepositioner() const { return _repositioner.get(); }

    // Binds the object's IVehicle (an object without one changes nothing), takes its
    // repositioner, applies the configured transmission and clears the vehicle's inputs.
    void Bind(engine::GameObject& object);
    // Only for the bound vehicle's object: clears its inputs, forgets it and stops rumble.
    void Unbind(engine::GameObject& object);
    // Zero throttle, brake, steering, handbrake and nitrous on the bound vehicle; horn off.
    void ResetInputValues();
    // Rumbles the gamepad for the bound vehicle only (low motor at half the amount).
    void Rumble(const IVehicle& vehicle, float rumbleAmount, float duration);

    // The input manager's events.
    void OnThrottle(float value) { _throttleInput = value; }
    void OnBrake(float value) { _brakeInput = value; }
    void OnSteer(float value) { _steerInput = value; }
    void OnHandbrake(float value) { _handbrakeInput = value; }
    void OnBoost(float value) { _nitrousInput = value; }
    void OnShiftUp();
    void OnShiftDown();
    void OnReposition();
    void OnHornStart();
    void OnHornCancel();
    void OnHeadlight();
    void OnEngineToggle();
    void OnGamePaused();
    void OnGameUnpaused();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyTransmission();
    void StopRumble();

    engine::Ref<IVehicle> _vehicle;
    engine::Ref<Repositioner> _repositioner;
    float _throttleInput = 0.0f;
    float _brakeInput = 0.0f;
    float _steerInput = 0.0f;
    float _handbrakeInput = 0.0f;
    float _nitrousInput = 0.0f;
    bool _subscribed = false;
};

}  // namespace VOXA
