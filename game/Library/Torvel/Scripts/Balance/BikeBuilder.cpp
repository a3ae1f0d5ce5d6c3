/*
 * Assembles the bike from the outside in: body, markers, wheels and fork parts come first, then
 * the controller is added and pointed at them, and sound, effects and lamps are attached last.
 * Spawn wraps this in an inactive root, so the controller wakes with its references already filled
 * in.
 */
#include "game/Library/Torvel/Scripts/Balance/BikeBuilder.h"

#include "engine/core/Transform.h"
#include "game/Library/Torvel/Scripts/Effects/VehicleEffectsSetup.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/Lights/VehicleLightsSetup.h"
#include "game/Library/Torvel/Scripts/Sound/VehicleSoundSetup.h"

namespace Mek {

namespace {

engine::GameObject& MakeChild(engine::GameObject& parent, const std::string& name,
                              const engine::Vector3& localPosition) {
    engine::GameObject& child = engine::GameObject::CreateChild(parent, name);
    child.transform().SetLocalPosition(localPosition);
    return child;
}

// Lamps and exhaust where the generated bike model has them, about the wheels' midpoint.
void AttachEffectsAndLights(engine::GameObject& root, const engine::Vector3& front,
                            const engine::Vector3& rear) {
    // The lamp defaults and the exhaust point are relative to a bike centred on its wheels, so
    // both are moved to the midpoint. Wheels at z = 1.0 and -0.4 move them by 0.3; height and side
    // stay as they are.
    const engine::Vector3 middle{0.0f, 0.0f, (front.z + rear.z) * 0.5f};
    VehicleEffectsSetup::Attach(root, middle + engine::Vector3{0.17f, 0.6f, -0.62f});
    LampLayout lamps;
    // Going through pointers changes the fields of lamps in place; a loop over copies would leave
    // the layout unshifted.
    for (engine::Vector3* lamp :
         {&lamps.head, &lamps.tail, &lamps.reverse, &lamps.frontSignal, &lamps.rearSignal}) {
        *lamp += middle;
    }
    VehicleLightsSetup::Attach(root, lamps);
}

}  // namespace

// Wheel order in the set-up matters: entry 0 is taken as the front and entry 1 as the rear, here
// for placing the forks and in BikeController for its physics. Each parts callback is optional and
// skipped when empty.
BikeController& BikeBuilder::Build(engine::GameObject& root, const BikeSetup& setup,
                                   const BikePhysicsParts& parts) {
    root.SetName(setup.VehicleName);
    if (parts.addBody) {
        parts.addBody(root, setup);
    }
    engine::GameObject& com = MakeChild(root, "COM", setup.CenterOfMass);
    engine::GameObject& frontCom = MakeChild(root, "FrontCOM", setup.FrontComPosition);
    engine::GameObject& rearCom = MakeChild(root, "RearCOM", setup.RearComPosition);

    std::vector<engine::Ref<Wheel>> wheels;
    std::vector<engine::Ref<engine::Transform>> views;
    for (const WheelSetup& wheelSetup : setup.Wheels) {
        engine::GameObject& wheelObject = MakeChild(root, wheelSetup.Name, wheelSetup.Position);
        if (parts.addWheelCollider) {
            parts.addWheelCollider(wheelObject, wheelSetup);
        }
        // The view is a child of the wheel object, so it can be posed without moving the
        // collider's own object. The rim hangs below it in turn.
        engine::GameObject& view = MakeChild(wheelObject, wheelSetup.Name + "View", {});
        MakeChild(view, wheelSetup.Name + "Rim", {});
        auto& wheel = wheelObject.AddComponent<BikeWheel>();
        wheel.SteerPercent = wheelSetup.SteerPercent;
        wheel.DriveWheel = wheelSetup.DriveWheel;
        wheel.MaxBrakeTorque = wheelSetup.MaxBrakeTorque;
        wheel.HandBrakeWheel = wheelSetup.HandBrakeWheel;
        wheel.BrakeSpeed = wheelSetup.BrakeSpeed;
        wheel.WheelView.Reset(&view.transform());
        wheels.emplace_back(wheel);
        views.emplace_back(view.transform());
    }

    // A missing wheel entry counts as position zero, so the handlebar and forks are still created,
    // placed about the root's origin.
    const engine::Vector3 front =
        setup.Wheels.empty() ? engine::Vector3{} : setup.Wheels[0].Position;
    const engine::Vector3 rear =
        setup.Wheels.size() < 2 ? engine::Vector3{} : setup.Wheels[1].Position;
    engine::GameObject& handlebar =
        MakeChild(root, "Handlebar", front + engine::Vector3{0.0f, 0.6f, -0.15f});
    engine::GameObject& frontFork =
        MakeChild(root, "FrontFork", front + engine::Vector3{0.0f, 0.3f, -0.05f});
    engine::GameObject& rearFork =
        MakeChild(root, "RearFork", rear + engine::Vector3{0.0f, 0.05f, 0.5f});
    // BikeController::Init finds this child by its name, so the two strings must stay the same.
    MakeChild(root, "Chase", engine::Vector3{});

    // The controller is added after its parts because the references below need their transforms.
    // On an active root it could wake before these lines and miss the forks, whose rest poses its
    // Awake records.
    auto& bike = root.AddComponent<BikeController>();
    bike.VehicleName = setup.VehicleName;
    bike.Wheels = wheels;
    bike.COM.Reset(&com.transform());
    bike.FrontComPosition.Reset(&frontCom.transform());
    bike.RearComPosition.Reset(&rearCom.transform());
    bike.Handlebar.Reset(&handlebar.transform());
    bike.FrontFork.Reset(&frontFork.transform());
    bike.RearFork.Reset(&rearFork.transform());
    bike.StartEngineInAwake = setup.StartEngineInAwake;
    bike.StartEngineDellay = setup.StartEngineDellay;
    bike.Engine = setup.Engine;
    bike.Gearbox = setup.Gearbox;
    bike.Steer = setup.Steer;
    bike.Bike = setup.Bike;
    if (parts.addRider) {
        // A callback that returns null leaves the animator reference unset.
        if (engine::Animator* rider = parts.addRider(root, setup)) {
            bike.animator.Reset(rider);
        }
    }
    engine::Bounds bounds(setup.BodyCenter, setup.BodySize);
    bike.SetBounds(bounds);
    VehicleSoundSetup::Attach(root);
    AttachEffectsAndLights(root, front, rear);
    return bike;
}

BikeController& BikeBuilder::Spawn(const BikeSetup& setup, const BikePhysicsParts& parts,
                                   const engine::Vector3& position,
                                   const engine::Quaternion& rotation) {
    engine::GameObject& root = engine::GameObject::Create(setup.VehicleName);
    // The root must be inactive before Build adds components and active only after it returns, so
    // Awake sees the finished tree at its final pose.
    root.SetActive(false);
    root.transform().SetPositionAndRotation(position, rotation);
    BikeController& bike = Build(root, setup, parts);
    root.SetActive(true);
    return bike;
}

}  // namespace Mek
