/*
 * Each needle is driven the same way: the reading becomes a clamped share of its maximum, which is
 * blended between the needle's two end angles. Start has to find the car before Update does
 * anything. OnDisable puts both needles back on their lower stops.
 */
#include "game/Library/Torvel/Scripts/UI/DashboardInsideCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"

namespace Mek {

namespace {

void SetNeedle(engine::Transform* needle, float degrees) {
    if (needle != nullptr) {
        needle->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, degrees));
    }
}

}  // namespace

void DashboardInsideCar::Start() {
    Car.Reset(gameObject().GetComponentInParent<CarController>(true));
    if (!Car) {
        engine::Log::Error("Car in parent not found");
        engine::Destroy(gameObject());
    }
}

void DashboardInsideCar::Update() {
    const CarController* car = Car.get();
    if (car == nullptr || IsDead()) {
        return;
    }
    // With the default limits a speed of 70 gives 70 / 280 = 0.25 and an angle of 30 + 0.25 * 210
    // = 82.5 degrees. A zero maximum leaves the needle at its minimum angle.
    const float speed =
        MaxSpeed != 0.0f ? engine::Mathf::Clamp01(car->CurrentSpeed() / MaxSpeed) : 0.0f;
    SetNeedle(SpeedArrow.get(), engine::Mathf::Lerp(MinSpeedAngle, MaxSpeedAngle, speed));
    const float rpm =
        car->MaxRPM() != 0.0f ? engine::Mathf::Clamp01(car->EngineRPM() / car->MaxRPM()) : 0.0f;
    SetNeedle(RPMArrow.get(), engine::Mathf::Lerp(MinRPMAngle, MaxRPMAngle, rpm));
}

void DashboardInsideCar::OnDisable() {
    SetNeedle(SpeedArrow.get(), MinSpeedAngle);
    SetNeedle(RPMArrow.get(), MinRPMAngle);
}

void DashboardInsideCar::RemapReferences(const engine::ObjectRemap& remap) {
    SpeedArrow = remap.Remap(SpeedArrow);
    RPMArrow = remap.Remap(RPMArrow);
    Car = remap.Remap(Car);
}

}  // namespace Mek
