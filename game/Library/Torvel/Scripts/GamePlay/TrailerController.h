#pragma once
// A towed vehicle: a car near its connector hitches it, and it hangs on the car by a
// configurable joint whose slack is drawn in smoothly after hitching. Its support leg rises
// while connected and lowers when parked, its wheels follow the car's brake (and hold fully
// when parked), and its lights follow the car's through the car's lighting.
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/JointSpring.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleController.h"

namespace engine {
class ConfigurableJoint;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Mek {

class CarController;
class CarLighting;

struct ConfigurableJointConfig {
    engine::Vector3 Axis{0.0f, 1.0f, 0.0f};
    engine::ConfigurableJointMotion XMotion = engine::ConfigurableJointMotion::Locked;
    engine::ConfigurableJointMotion YMotion = engine::ConfigurableJointMotion::Limited;
    engine::ConfigurableJointMotion ZMotion = engine::ConfigurableJointMotion::Locked;
    engine::ConfigurableJointMotion AngularXMotion = engine::ConfigurableJointMotion::Limited;
    engine::ConfigurableJointMotion AngularYMotion = engine::ConfigurableJointMotion::Limited;
    engine::ConfigurableJointMotion AngularZMotion = engine::ConfigurableJointMotion::Limited;
    float HighAngularXLimit = 100.0f;
    float LowAngularXLimit = -100.0f;
    float AngularYLimit = 20.0f;
    float AngularZLimit = 13.0f;
    // The joint's break force and torque.
    float BrakeForce = 5000000.0f;
    float BreakTorque = 5000000.0f;
};

class TrailerController : public VehicleController {
public:
    engine::Ref<engine::Transform> TrailerConnectorPosition;
    engine::Ref<engine::GameObject> TrailerSupportObject;
    engine::Vector3 ConnectedSupportPosition{};
    engine::Vector3 DisconnectedSupportPosition{};
    // Rate (1/s) at which the joint's linear slack is drawn in after hitching.
    float ConnectSpeed = 2.0f;
    ConfigurableJointConfig JointConfig;
    engine::Ref<Mek::CarLighting> CarLighting;

    void Awake() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Hitches to a car, or releases with none.
    void ConnectVehicle(CarController* car);

    CarController* ConnectedToCar() const { return connectedToCar_.get(); }
    engine::ConfigurableJoint* ConfigurableJoint() const { return joint_.get(); }
    const engine::Vector3& SupportTargetPos() const { return supportTargetPos_; }
    bool AfterJointCreate() const { return afterJointCreate_; }

private:
    void CreateJoint(CarController& car);
    engine::Rigidbody* Body() const;

    engine::Ref<CarController> connectedToCar_;
    engine::Ref<engine::ConfigurableJoint> joint_;
    engine::Vector3 supportTargetPos_{};
    bool afterJointCreate_ = false;
};

}  // namespace Mek
