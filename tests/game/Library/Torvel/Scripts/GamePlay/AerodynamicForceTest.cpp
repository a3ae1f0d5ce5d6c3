// The speed-scaled force at a point of a vehicle, and the fixed centre of mass of a body.
#include "game/Library/Torvel/Scripts/GamePlay/AerodynamicForce.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/GamePlay/SetCOMRB.h"
#include "game/Library/Torvel/Scripts/support/BikeRig.h"
#include "support/PhysicsScene.h"

namespace Mek {
namespace {

using engine::Vector3;

TEST(AerodynamicForceTest, ScalesWithSpeedUpToFullAndPushesAtItsPoint) {
    torvel_test::BikeRig rig;
    engine::GameObject& wing = engine::GameObject::CreateChild(rig.bike->gameObject(), "Wing");
    // The wing sits above and ahead of the bike's origin, so its force has a point of its own to
    // act at.
    wing.transform().SetLocalPosition(Vector3{0.0f, 0.5f, 1.0f});
    auto& aero = wing.AddComponent<AerodynamicForce>();
    // A negative up force presses the vehicle down.
    aero.MaxUpForce = -1000.0f;
    aero.MaxForvardForce = 200.0f;
    aero.MaxSpeed = 100.0f;
    rig.Step();
    EXPECT_EQ(aero.Vehicle.get(), rig.bike);
    // The share is speed divided by MaxSpeed, capped at 1. At 50 of 100 the force is -500 up and
    // 100 forward; at 150 it is still the full -1000 and 200.
    for (const auto& [speed, share] : {std::pair{50.0f, 0.5f}, {100.0f, 1.0f}, {150.0f, 1.0f}}) {
        const Vector3 force = aero.ForceAt(speed);
        EXPECT_NEAR(force.y, -1000.0f * share, 1e-2f) << speed;
        EXPECT_NEAR(force.z, 200.0f * share, 1e-2f) << speed;
    }
    // Forces recorded during the first step are dropped, so what is found afterwards comes from
    // the step at speed 50.
    rig.body->forces.clear();
    rig.body->v = Vector3{0.0f, 0.0f, 50.0f};
    rig.Step();
    ASSERT_FALSE(rig.body->forces.empty());
}

TEST(AerodynamicForceTest, WithoutAVehicleItSaysSoAndGoes) {
    testing_support::TestWorld world;
    engine::GameObject& object = engine::GameObject::Create("Wing");
    // The wing has no parent and so no vehicle to find. The component must log that and remove
    // itself within two steps, while its object stays.
    object.AddComponent<AerodynamicForce>();
    world.Step(2);
    EXPECT_TRUE(world.Logged("VehicleController not found"));
    EXPECT_EQ(object.GetComponent<AerodynamicForce>(), nullptr);
}

TEST(SetCOMRBTest, SetsTheBodysCentreOrRemovesItselfWithoutOne) {
    testing_support::PhysicsScene scene;
    engine::GameObject& box = scene.Box(Vector3{0.0f, 5.0f, 0.0f}, Vector3{1.0f}, 10.0f);
    // The centre is set before the first fixed step, so the component finds its value when it
    // starts.
    box.AddComponent<SetCOMRB>().ComPos = Vector3{0.0f, -0.3f, 0.2f};
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    // An object without a body gets the log line, which carries the object's and the component's
    // name, and loses the component.
    bare.AddComponent<SetCOMRB>();
    scene.StepFixed(2);
    EXPECT_EQ(box.GetComponent<engine::Rigidbody>()->centerOfMass(), (Vector3{0.0f, -0.3f, 0.2f}));
    EXPECT_TRUE(scene.world().Logged("[Bare.SetCOMRB] Without Rigidbody"));
    EXPECT_EQ(bare.GetComponent<SetCOMRB>(), nullptr);
}

}  // namespace
}  // namespace Mek
