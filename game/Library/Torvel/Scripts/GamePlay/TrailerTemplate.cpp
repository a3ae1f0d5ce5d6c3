/*
 * Builds a trailer in code and prepares a car to tow it. Spawn assembles the body, connector, leg
 * and wheels on an inactive object and activates it last, so that the components wake with their
 * references in place. FitHitch does the car's half. The two halves meet through kConnectorLayer:
 * the trailer's trigger sits on that layer and the car's mask gets its bit.
 */
#include "game/Library/Torvel/Scripts/GamePlay/TrailerTemplate.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/Library/Torvel/Scripts/Balance/BikePhysics.h"
#include "game/Library/Torvel/Scripts/GamePlay/CarController.h"
#include "game/Library/Torvel/Scripts/GamePlay/SetCOMRB.h"
#include "game/Library/Torvel/Scripts/GamePlay/TrailerController.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/Lights/CarLighting.h"

namespace Mek {

namespace {

constexpr float kMass = 120.0f;
constexpr float kWheelRadius = 0.3f;
const engine::Vector3 kBodySize{1.2f, 0.5f, 1.8f};
const engine::Vector3 kBodyCenter{0.0f, 0.55f, 0.0f};
// The connector at the end of the tow bar, ahead of the box.
const engine::Vector3 kConnector{0.0f, 0.45f, 1.7f};

}  // namespace

TrailerController& TrailerTemplate::Spawn(const engine::Vector3& position,
                                          const engine::Quaternion& rotation) {
    engine::GameObject& root = engine::GameObject::Create("Trailer");
    // Inactive until the end, because TrailerController::Awake reports a missing support object
    // and copies DisconnectedSupportPosition; run too early, it would see neither.
    root.SetActive(false);
    root.transform().SetPositionAndRotation(position, rotation);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(kMass);
    body.SetAngularDrag(0.5f);
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.SetCenter(kBodyCenter);
    box.SetSize(kBodySize);
    root.AddComponent<PhysicsVehicleBody>();
    // Low and a little ahead of the axle, so the tow bar carries some of the load.
    root.AddComponent<SetCOMRB>().ComPos = engine::Vector3{0.0f, 0.4f, 0.1f};

    engine::GameObject& connector = engine::GameObject::CreateChild(root, "Connector");
    connector.transform().SetLocalPosition(kConnector);
    connector.SetLayer(kConnectorLayer);
    auto& trigger = connector.AddComponent<engine::BoxCollider>();
    // A trigger detects overlap without pushing anything away, and its 0.8 cube reaches 0.4 from
    // the connector in each direction.
    trigger.SetIsTrigger(true);
    trigger.SetSize(engine::Vector3{0.8f, 0.8f, 0.8f});

    engine::GameObject& leg = engine::GameObject::CreateChild(root, "SupportLeg");
    // Serves as both the leg's starting place and its parked target, so a fresh trailer's leg has
    // nowhere to move.
    const engine::Vector3 parked{0.0f, 0.0f, 1.4f};
    leg.transform().SetLocalPosition(parked);

    // The trailer's lamps follow the towing car's through this lighting.
    root.AddComponent<CarLighting>();
    // The controller's own CarLighting reference isn't set here; Awake finds the component added
    // just above.
    auto& trailer = root.AddComponent<TrailerController>();
    trailer.VehicleName = "Trailer";
    trailer.TrailerConnectorPosition.Reset(&connector.transform());
    trailer.TrailerSupportObject.Reset(&leg);
    trailer.DisconnectedSupportPosition = parked;
    trailer.ConnectedSupportPosition = parked + engine::Vector3{0.0f, 0.25f, 0.0f};
    trailer.SetBounds(engine::Bounds(kBodyCenter, kBodySize));

    for (const float side : {-1.0f, 1.0f}) {
        engine::GameObject& wheelObject =
            engine::GameObject::CreateChild(root, side < 0.0f ? "WheelL" : "WheelR");
        // The wheels sit at 0.7 to each side, just outside the box's half width of 0.6. Their axle
        // at -0.2 lies 0.3 behind the centre of mass set above.
        wheelObject.transform().SetLocalPosition(
            engine::Vector3{0.7f * side, kWheelRadius + 0.1f, -0.2f});
        auto& collider = wheelObject.AddComponent<engine::WheelCollider>();
        collider.SetRadius(kWheelRadius);
        collider.SetMass(8.0f);
        collider.SetSuspensionDistance(0.15f);
        collider.SetSuspensionSpring({12000.0f, 1500.0f, 0.5f});
        wheelObject.AddComponent<PhysicsWheelCollider>();
        auto& wheel = wheelObject.AddComponent<Wheel>();
        wheel.MaxBrakeTorque = 400.0f;
        // The controller brakes, rolls and checks for ground contact only through this list.
        trailer.Wheels.emplace_back(wheel);
    }
    root.SetActive(true);
    return trailer;
}

// The hitch must be a direct child of the car, since the joint takes its local position as the
// anchor on the car's body. `localHitch` is therefore in the car's own space.
void TrailerTemplate::FitHitch(CarController& car, const engine::Vector3& localHitch) {
    engine::GameObject& hitch = engine::GameObject::CreateChild(car.gameObject(), "TrailerHitch");
    hitch.transform().SetLocalPosition(localHitch);
    car.TrailerConnectorPosition.Reset(&hitch.transform());
    // Adds bit 12 (4096) and keeps the layers already in the mask.
    car.TrailerConnectorMask |= 1 << kConnectorLayer;
    // ConnectVehicle hands the trailer's lighting to the car's, so a car without one would leave
    // the trailer's lamps unlinked.
    if (car.GetComponent<CarLighting>() == nullptr) {
        car.gameObject().AddComponent<CarLighting>().SetCar(&car);
    }
}

}  // namespace Mek
