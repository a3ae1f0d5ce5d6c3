#pragma once
// A driver figure seated in a kit vehicle: parented to a seat, its hands, feet and head bound
// to the vehicle's marked points through the rig's constraints, the head turning with the
// steering. Without every constraint or without seats it is not seated (and says why).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class MultiAimConstraint;
class TwoBoneIKConstraint;
}  // namespace engine

namespace VOXA {

class IVehicle;

class VehicleDriver : public engine::Behaviour {
public:
    VehicleDriver() = default;
    VehicleDriver(const VehicleDriver& other);
    VehicleDriver& operator=(const VehicleDriver&) = delete;

    // True when the driver was seated.
    bool PlaceInVehicle(engine::GameObject* vehicle, int seatIndex);
    IVehicle* Vehicle() const { return _vehicle; }

    void Update() override;
    void OnDestroy() override { _vehicle = nullptr; }
    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Ref<engine::TwoBoneIKConstraint> leftHand;
    engine::Ref<engine::TwoBoneIKConstraint> rightHand;
    engine::Ref<engine::TwoBoneIKConstraint> leftFoot;
    engine::Ref<engine::TwoBoneIKConstraint> rightFoot;
    engine::Ref<engine::MultiAimConstraint> head;
    float maxHeadRotateAngle = 60.0f;
    float headRoateSpeed = 5.0f;

private:
    // The vehicle's interface on its own object, looked up again through the handle below.
    engine::Ref<engine::GameObject> _vehicleObject;
    IVehicle* _vehicle = nullptr;
};

}  // namespace VOXA
