/*
 * Sorts the lamps below its object into lists by type and switches them as groups. Brake lamps
 * follow the car's brake value, polled each frame, while reverse lamps follow a subscription to
 * its gear changes; headlights and signals wait for a call. Main, brake and reverse switches pass
 * through a SetActive method, which drives the lamps, tells OnSetActiveLight and repeats the call
 * on the chained lighting. Signals run as a single coroutine, so one signal state at most blinks
 * at a time.
 */
#include "game/Library/Torvel/Scripts/Lights/CarLighting.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"

namespace Mek {

void CarLighting::Start() {
    // A copy of a started lighting comes with its lists filled: each lamp is listed once.
    const auto add = [](std::vector<engine::Ref<LightObject>>& list, LightObject* lamp) {
        // Compares by object identity, so lamps entered in the lists beforehand are kept and not
        // added again.
        if (std::none_of(list.begin(), list.end(), [lamp](const engine::Ref<LightObject>& listed) {
                return listed.get() == lamp;
            })) {
            list.emplace_back(lamp);
        }
    };
    for (LightObject* lamp : GetComponentsInChildren<LightObject>(true)) {
        switch (lamp->CarLightType) {
            case CarLightType::Main:
                add(MainLights, lamp);
                break;
            case CarLightType::Brake:
                add(BrakeLights, lamp);
                break;
            case CarLightType::TurnLeft:
                add(LeftTurnLights, lamp);
                break;
            case CarLightType::TurnRight:
                add(RightTurnLights, lamp);
                break;
            case CarLightType::Reverse:
                add(ReverseLights, lamp);
                break;
            // Hazard lights have no list of their own, since Blink builds them from both turn
            // lists. A lamp marked Alarm is therefore not collected.
            case CarLightType::Alarm:
                break;
        }
    }
    // Subscribes to the car on the same object. Without one the reference is null: the brake state
    // then reads false and no gear changes arrive.
    SetCar(GetComponent<CarController>());
    for (const auto* list :
         {&MainLights, &ReverseLights, &BrakeLights, &LeftTurnLights, &RightTurnLights}) {
        for (const auto& lamp : *list) {
            if (lamp) {
                // Runs once the lists are filled, so that soft lamps entered by hand are prepared
                // as well. Until this call a soft lamp records its state but starts no fade.
                lamp->TryInitSoftSwitch();
            }
        }
    }
}

// Moves the gear subscription from the old car to the new one; null just detaches. The old handler
// must go before car_ and gearId_ are overwritten, because both are needed to remove it. The
// reverse lamps are put out since the old car can no longer report leaving reverse.
void CarLighting::SetCar(CarController* car) {
    if (CarController* old = car_.get()) {
        old->OnChangeGearAction().Remove(gearId_);
        SetActiveReverse(false);
    }
    car_ = car;
    if (car) {
        gearId_ = car->OnChangeGearAction().Add([this](int gear) { SetActiveReverse(gear < 0); });
    }
}

void CarLighting::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto* list : {&MainLights, &LeftTurnLights, &RightTurnLights, &BrakeLights, &ReverseLights,
                       &ActiveTurns}) {
        for (engine::Ref<LightObject>& lamp : *list) {
            lamp = remap.Remap(lamp);
        }
    }
    AdditionalLighting = remap.Remap(AdditionalLighting);
    // The copy subscribes to its own car when it starts; the template's car is not its own.
    car_ = nullptr;
    // Cleared together with car_: if the copied pair survived, SetCar in the copy's Start would
    // remove a handler from the template's car.
    gearId_ = 0;
}

// The gear handler captures `this`, so it has to be removed before this object goes away while the
// car lives on.
void CarLighting::OnDestroy() {
    if (CarController* car = car_.get()) {
        car->OnChangeGearAction().Remove(gearId_);
    }
}

// Acts only when braking starts or stops, so listeners get one event per change and not one per
// frame. Any brake value above 0 counts as braking.
void CarLighting::Update() {
    const bool braking = car_ && car_->CurrentBrake() > 0.0f;
    if (braking != InBrake) {
        InBrake = braking;
        SetActiveBrake(braking);
    }
}

// Empty references are skipped, so a list may hold lamps that no longer exist. The `false` asks
// for no forced switch, which lets soft lamps fade.
void CarLighting::SwitchAll(const std::vector<engine::Ref<LightObject>>& lamps, bool value) {
    for (const auto& lamp : lamps) {
        if (LightObject* light = lamp.get()) {
            light->Switch(value, false);
        }
    }
}

// The call travels down the AdditionalLighting chain, each link switching its own lamps and
// telling its own listeners. The chain must not lead back to an earlier link, or the calls would
// never end. The brake and reverse versions work the same way.
void CarLighting::SetActiveMainLights(bool value) {
    SwitchAll(MainLights, value);
    OnSetActiveLight.Invoke(CarLightType::Main, value);
    if (CarLighting* next = AdditionalLighting.get()) {
        next->SetActiveMainLights(value);
    }
}

void CarLighting::SetActiveBrake(bool value) {
    SwitchAll(BrakeLights, value);
    OnSetActiveLight.Invoke(CarLightType::Brake, value);
    if (CarLighting* next = AdditionalLighting.get()) {
        next->SetActiveBrake(value);
    }
}

void CarLighting::SetActiveReverse(bool value) {
    SwitchAll(ReverseLights, value);
    OnSetActiveLight.Invoke(CarLightType::Reverse, value);
    if (CarLighting* next = AdditionalLighting.get()) {
        next->SetActiveReverse(value);
    }
}

void CarLighting::SwitchMainLights() {
    // Without headlights of its own this lighting ignores the toggle, and the chained one is not
    // reached either.
    if (MainLights.empty()) {
        return;
    }
    MainLightsIsOn = !MainLightsIsOn;
    SetActiveMainLights(MainLightsIsOn);
}

// The coroutine is stopped before the lamps go dark, so that it cannot light them again.
// ActiveTurns still holds the group that was blinking, which may differ from the one requested
// next.
void CarLighting::TurnsDisable() {
    StopCoroutine(turnsCoroutine_);
    SwitchAll(ActiveTurns, false);
}

// Works as a toggle: asking for Left while Left is blinking ends in Off, while asking for Right
// moves straight to Right. The old blink is stopped first in either case, so two never run
// together.
void CarLighting::TurnsEnable(TurnsStates state) {
    TurnsDisable();
    if (state == CurrentTurnsState) {
        if (state != TurnsStates::Off) {
            const CarLightType type = state == TurnsStates::Left    ? CarLightType::TurnLeft
                                      : state == TurnsStates::Right ? CarLightType::TurnRight
                                                                    : CarLightType::Alarm;
            OnSetActiveLight.Invoke(type, false);
        }
        CurrentTurnsState = TurnsStates::Off;
    } else {
        CurrentTurnsState = state;
        // The state is recorded even on an inactive object, but a blink is started only on an
        // active one.
        if (gameObject().activeInHierarchy()) {
            turnsCoroutine_ = StartCoroutine(Blink(state));
        }
    }
    if (CarLighting* next = AdditionalLighting.get()) {
        // Passes on the request, not the outcome: the chained lighting decides between on and off
        // from its own CurrentTurnsState.
        next->TurnsEnable(state);
    }
}

// Gathers the lamps for the state, with Alarm taking both sides, announces the signal once and
// then flashes until TurnsDisable stops it. With a half time of 0.5 the lamps are lit for 0.5 s
// and dark for 0.5 s, one flash a second.
engine::Routine CarLighting::Blink(TurnsStates state) {
    ActiveTurns.clear();
    if (state == TurnsStates::Left || state == TurnsStates::Alarm) {
        ActiveTurns.insert(ActiveTurns.end(), LeftTurnLights.begin(), LeftTurnLights.end());
    }
    if (state == TurnsStates::Right || state == TurnsStates::Alarm) {
        ActiveTurns.insert(ActiveTurns.end(), RightTurnLights.begin(), RightTurnLights.end());
    }
    if (state != TurnsStates::Off) {
        OnSetActiveLight.Invoke(state == TurnsStates::Left    ? CarLightType::TurnLeft
                                : state == TurnsStates::Right ? CarLightType::TurnRight
                                                              : CarLightType::Alarm,
                                true);
    }
    while (true) {
        SwitchAll(ActiveTurns, true);
        co_await engine::WaitSeconds{TurnsSwitchHalfRepeatTime};
        SwitchAll(ActiveTurns, false);
        co_await engine::WaitSeconds{TurnsSwitchHalfRepeatTime};
    }
}

void CarLighting::SetLights(Mek::CarLightType type, bool value) {
    switch (type) {
        case CarLightType::Main:
            SetActiveMainLights(value);
            break;
        case CarLightType::Brake:
            SetActiveBrake(value);
            break;
        case CarLightType::Reverse:
            SetActiveReverse(value);
            break;
        // The three signal types share one state, so a request for one replaces another, and
        // `false` for any of them requests Off.
        case CarLightType::TurnLeft:
            TurnsEnable(value ? TurnsStates::Left : TurnsStates::Off);
            break;
        case CarLightType::TurnRight:
            TurnsEnable(value ? TurnsStates::Right : TurnsStates::Off);
            break;
        case CarLightType::Alarm:
            TurnsEnable(value ? TurnsStates::Alarm : TurnsStates::Off);
            break;
    }
}

// Uses the same entry points as single switches, so the chained lighting goes dark along with this
// one.
void CarLighting::SwithOffAllLights() {
    SetActiveMainLights(false);
    SetActiveBrake(false);
    SetActiveReverse(false);
    TurnsEnable(TurnsStates::Off);
}

}  // namespace Mek
