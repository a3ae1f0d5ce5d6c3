/*
 * Binds a driver figure to a vehicle and then turns its head with the steering. PlaceInVehicle
 * checks everything it needs, parents the figure to a seat, points the limb and head constraints
 * at the vehicle's markers and remembers the vehicle. Update does nothing until that has happened,
 * then reads the steering through the remembered object.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDriver.h"

#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/RigBuilder.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Logger.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleIKTarget.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleSeat.h"

namespace VOXA {

// The vehicle is not copied, so a copied driver has to be placed itself before its head moves.
VehicleDriver::VehicleDriver(const VehicleDriver& other)
    : engine::Behaviour(other),
      leftHand(other.leftHand),
      rightHand(other.rightHand),
      leftFoot(other.leftFoot),
      rightFoot(other.rightFoot),
      head(other.head),
      maxHeadRotateAngle(other.maxHeadRotateAngle),
      headRoateSpeed(other.headRoateSpeed) {}

void VehicleDriver::RemapReferences(const engine::ObjectRemap& remap) {
    leftHand = remap.Remap(leftHand);
    rightHand = remap.Remap(rightHand);
    leftFoot = remap.Remap(leftFoot);
    rightFoot = remap.Remap(rightFoot);
    head = remap.Remap(head);
}

bool VehicleDriver::PlaceInVehicle(engine::GameObject* vehicle, int seatIndex) {
    if (vehicle == nullptr) {
        return false;
    }
    // These checks come before any change, so a false result leaves the parent and the constraint
    // targets as they were.
    if (!leftHand || !rightHand || !leftFoot || !rightFoot || !head) {
        Logger::LogWarning(*this, "Please assign all the IK constraints!");
        return false;
    }
    const auto seats = vehicle->GetComponentsInChildren<VehicleSeat>(true);
    if (seats.empty()) {
        Logger::LogWarning(*this, "No seats found in the vehicle!");
        return false;
    }
    // Seats are matched by their own index field, not by their place in the list, and the first
    // match wins.
    for (VehicleSeat* seat : seats) {
        if (seat->index == seatIndex) {
            transform().SetParent(&seat->transform(), false);
            break;
        }
    }
    // If two markers name the same target, the later one wins; a constraint with no marker keeps
    // its earlier target.
    for (VehicleIKTarget* point : vehicle->GetComponentsInChildren<VehicleIKTarget>(true)) {
        engine::Ref<engine::Transform> at(point->transform());
        switch (point->target) {
            case IKTarget::LeftHand:
                leftHand->data.target = at;
                break;
            case IKTarget::RightHand:
                rightHand->data.target = at;
                break;
            case IKTarget::LeftFoot:
                leftFoot->data.target = at;
                break;
            case IKTarget::RightFoot:
                rightFoot->data.target = at;
                break;
            case IKTarget::HeadLook:
                head->data.sourceObjects = {{at, 1.0f}};
                break;
        }
    }
    // Built only after the targets are bound, so that the rig takes in the new ones.
    if (engine::RigBuilder* rig = GetComponent<engine::RigBuilder>()) {
        rig->Build();
    }
    _vehicleObject = *vehicle;
    _vehicle = vehicle->GetComponent<IVehicle>();
    return true;
}

void VehicleDriver::Update() {
    engine::MultiAimConstraint* look = head.get();
    if (look == nullptr || !_vehicleObject) {
        return;
    }
    // Looked up through the checked object reference, because the raw _vehicle pointer cannot tell
    // whether the vehicle still exists.
    IVehicle* vehicle = _vehicleObject->GetComponent<IVehicle>();
    if (vehicle == nullptr) {
        return;
    }
    const float target = vehicle->SteerInput() * maxHeadRotateAngle;
    const float f = engine::Mathf::Clamp(engine::Time::deltaTime() * headRoateSpeed, 0.0f, 1.0f);
    // Covers a share of the remaining difference each frame. With steering 0.5 and the default
    // settings the target is 30; a 0.02 s frame gives f = 0.1, so the offset goes from 0 to 3,
    // then to 5.7. The clamp prevents overshoot on frames longer than 0.2 s.
    look->data.offset.y += (target - look->data.offset.y) * f;
}

}  // namespace VOXA
