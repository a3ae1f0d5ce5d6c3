#pragma once
// The instrument cluster modelled inside the vehicle: turns its speed and rev needles from the
// car's readings every frame. A damageable part: once destroyed the needles stay where they
// stopped until a restore. Without a car among its parents it logs and removes its object.
#include "engine/core/Object.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"

namespace engine {
class Transform;
}

namespace Mek {

class CarController;

class DashboardInsideCar : public DamageableObject {
public:
    engine::Ref<engine::Transform> SpeedArrow;
    // In the unit of the car's CurrentSpeed (m/s).
    float MaxSpeed = 280.0f;
    float MinSpeedAngle = 30.0f;
    float MaxSpeedAngle = 240.0f;
    engine::Ref<engine::Transform> RPMArrow;
    float MinRPMAngle = 30.0f;
    float MaxRPMAngle = 240.0f;
    engine::Ref<CarController> Car;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace Mek
