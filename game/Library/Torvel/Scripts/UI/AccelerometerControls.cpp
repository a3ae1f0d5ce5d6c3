/*
 * Turns device tilt into steering each frame, while the pedals and hold buttons go through the
 * shared bindings of the base class. The tilt is shaped by a dead zone, corrected by the car's
 * slide angle, smoothed and sent to the input. The sensor is switched on and off along with the
 * component.
 */
#include "game/Library/Torvel/Scripts/UI/AccelerometerControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/Input/CarControllerInput.h"
#include "game/Library/Torvel/Scripts/Input/InputHelper.h"
#include "game/Library/Torvel/Scripts/UI/ButtonCustom.h"

namespace Mek {

void AccelerometerControls::Init(CarControllerInput* userInput) {
    BaseControls::Init(userInput);
    BindPedals(AccelerationBtn.get(), BrakeReverseBtn.get(), HandBrakeBtn.get(), BoostBtn.get());
}

void AccelerometerControls::OnEnable() {
    InputHelper::EnableAccelerometer();
}

void AccelerometerControls::OnDisable() {
    InputHelper::DisableAccelerometer();
}

// Enables the sensor again on regaining focus; losing focus changes nothing here.
void AccelerometerControls::OnApplicationFocus(bool focus) {
    if (focus) {
        InputHelper::EnableAccelerometer();
    }
}

float AccelerometerControls::TiltAngle(float accelerometerX) const {
    const float tilt = accelerometerX * 90.0f;
    if (std::abs(tilt) <= DeadZone) {
        return 0.0f;
    }
    // Subtracting the dead zone makes steering grow from zero at its edge instead of jumping. With
    // the defaults, 0.3 g is 27 degrees, 22 beyond the zone, and returns 44.
    const float beyond = tilt > 0.0f ? tilt - DeadZone : tilt + DeadZone;
    // The result is in degrees from -90 to 90, which Update divides by 90. A zero MaxAngle means
    // full lock as soon as the dead zone is passed.
    return MaxAngle != 0.0f ? std::clamp(beyond / MaxAngle, -1.0f, 1.0f) * 90.0f
                            : std::copysign(90.0f, beyond);
}

void AccelerometerControls::Update() {
    float angle = TiltAngle(InputHelper::GetAccelerometerData().x);
    if (const CarController* car = Car()) {
        // The slide angle is left out under handbrake, at crawling speed and when the car moves
        // backwards, where it would not describe a forward slide.
        if (!car->InHandBrake() && car->CurrentSpeed() > 1.0f &&
            std::abs(car->VelocityAngle()) < 90.0f) {
            angle += car->VelocityAngle();
        }
    }
    // The factor is capped at 1 to prevent overshoot. At the default speed of 500, a frame of 2 ms
    // or longer reaches the target at once.
    HorizontalAxis = engine::Mathf::Lerp(
        HorizontalAxis, std::clamp(angle / 90.0f, -1.0f, 1.0f),
        engine::Mathf::Clamp01(engine::Time::deltaTime() * AccelerometerLerpSpeed));
    if (CarControllerInput* input = UserInput()) {
        input->SetSteer(HorizontalAxis);
    }
}

void AccelerometerControls::RemapReferences(const engine::ObjectRemap& remap) {
    AccelerationBtn = remap.Remap(AccelerationBtn);
    BrakeReverseBtn = remap.Remap(BrakeReverseBtn);
    HandBrakeBtn = remap.Remap(HandBrakeBtn);
    BoostBtn = remap.Remap(BoostBtn);
}

}  // namespace Mek
