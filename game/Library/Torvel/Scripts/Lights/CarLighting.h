#pragma once
// A vehicle's lamps: headlights on demand, brake lamps while braking, reverse lamps in reverse
// gear, turn signals and hazard lights blinking in a fixed rhythm. On the vehicle's root next
// to its CarController; a chained lighting (a trailer's) repeats every switch.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/Library/Torvel/Scripts/Lights/LightObject.h"
#include "game/Library/Torvel/Scripts/Utils/ActionExtentions.h"

namespace Mek {

class CarController;

enum class TurnsStates { Off = 0, Left = 1, Right = 2, Alarm = 3 };

class CarLighting : public engine::Behaviour {
public:
    float TurnsSwitchHalfRepeatTime = 0.5f;
    std::vector<engine::Ref<LightObject>> MainLights;
    std::vector<engine::Ref<LightObject>> LeftTurnLights;
    std::vector<engine::Ref<LightObject>> RightTurnLights;
    std::vector<engine::Ref<LightObject>> BrakeLights;
    std::vector<engine::Ref<LightObject>> ReverseLights;
    bool InBrake = false;
    bool MainLightsIsOn = false;
    std::vector<engine::Ref<LightObject>> ActiveTurns;
    TurnsStates CurrentTurnsState = TurnsStates::Off;
    Action<Mek::CarLightType, bool> OnSetActiveLight;
    engine::Ref<CarLighting> AdditionalLighting;

    CarController* Car() const { return car_.get(); }
    void SetCar(CarController* car);

    void SetActiveMainLights(bool value);
    void SetActiveBrake(bool value);
    void SetActiveReverse(bool value);
    void SwitchMainLights();
    void TurnsEnable(TurnsStates state);
    void TurnsDisable();
    void SetLights(Mek::CarLightType type, bool value);
    void SwithOffAllLights();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // A copy of a vehicle switches its own lamps and follows its own car.
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Routine Blink(TurnsStates state);
    static void SwitchAll(const std::vector<engine::Ref<LightObject>>& lamps, bool value);

    engine::Ref<CarController> car_;
    int gearId_ = 0;
    engine::Coroutine turnsCoroutine_;
};

}  // namespace Mek
