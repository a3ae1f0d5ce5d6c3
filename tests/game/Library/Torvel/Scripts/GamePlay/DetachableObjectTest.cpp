// Detachable parts under a vehicle body: loosening by summed or single forces, the part that is
// loose from the start, tearing off (without a hinge, or at speed) and the restore.
#include "game/Library/Torvel/Scripts/GamePlay/DetachableObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/Torvel/Scripts/Balance/BikePhysics.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/VehicleDamageController.h"
#include "game/Library/Torvel/Scripts/support/PhysicsRide.h"
#include "game/Library/Torvel/Scripts/support/ScriptedParts.h"
#include "support/PhysicsScene.h"

namespace Mek {
namespace {

using engine::Vector3;

// A 1000 kg body with a door as its child, and a lamp and a spare collider on the door. The
// counters record how often the door came loose and was torn off.
struct PartRig {
    testing_support::PhysicsScene scene;
    engine::Rigidbody* body = nullptr;
    DetachableObject* part = nullptr;
    DamageableObject* lamp = nullptr;
    engine::BoxCollider* spare = nullptr;
    int loose = 0;
    int detached = 0;

    explicit PartRig(float looseForce, bool useLoseHealth = true, bool withHinge = true) {
        engine::GameObject& root = engine::GameObject::Create("Car");
        // The whole hierarchy is set up while inactive, so the parts start with their final
        // settings when the root is activated.
        root.SetActive(false);
        body = &root.AddComponent<engine::Rigidbody>();
        body->SetMass(1000.0f);
        // Without gravity the body does not fall, so the steps change only what the part itself
        // does.
        body->SetUseGravity(false);
        root.AddComponent<engine::BoxCollider>().SetSize(Vector3{2.0f, 1.0f, 4.0f});
        engine::GameObject& door = engine::GameObject::CreateChild(root, "Door");
        // The body reaches to x = 1.0 and the door is 0.1 thick, so at 1.1 its inner face is at
        // 1.05 and the two boxes do not touch.
        door.transform().SetLocalPosition(Vector3{1.1f, 0.0f, 0.0f});
        door.AddComponent<engine::BoxCollider>().SetSize(Vector3{0.1f, 0.8f, 1.2f});
        // A collider switched off in the template: on after tearing off, off again after a
        // restore.
        spare = &door.AddComponent<engine::BoxCollider>();
        spare->SetEnabled(false);
        engine::GameObject& lampObject = engine::GameObject::CreateChild(door, "Lamp");
        lamp = &lampObject.AddComponent<DamageableObject>();
        part = &door.AddComponent<DetachableObject>();
        part->LooseForce = looseForce;
        part->UseLoseHealth = useLoseHealth;
        part->Mass = 20.0f;
        // The break force is set very high so the hinge does not give way under load; only the
        // part's own rules tear it off.
        part->BreakForce = 1e9f;
        // Without this block Joints stays empty, which is the case of a part that has nothing to
        // hang on.
        if (withHinge) {
            PartJoint hinge;
            hinge.hingeAnchor = Vector3{0.0f, 0.0f, 0.6f};
            hinge.hingeAxis = Vector3{0.0f, 1.0f, 0.0f};
            hinge.useLimits = true;
            hinge.maxLimit = 80.0f;
            part->Joints = {hinge};
        }
        root.SetActive(true);
        // The listeners go in after activation but before the first step, because a part with a
        // loose force of 0 comes loose in that step and its event has to be counted.
        part->OnLoseAction.Add([this] { ++loose; });
        part->OnDetachAction.Add([this] { ++detached; });
        scene.StepFixed();
    }
};

TEST(DetachableObjectTest, ForcesAddUpOrMustReachTheLooseForceAtOnce) {
    struct Case {
        bool useLoseHealth;
        std::vector<float> forces;
        int looseAfter;  // 0: never
    };
    // With a loose force of 10, summed hits reach 4, 8 and 11, so the third loosens the part.
    // Counted singly, none of 4, 4 and 3 is enough, while a single hit of exactly 10 is.
    const Case cases[] = {
        {true, {4.0f, 4.0f, 3.0f}, 3},
        {false, {4.0f, 4.0f, 3.0f}, 0},
        {false, {4.0f, 10.0f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.useLoseHealth ? "summed" : "single");
        PartRig rig(10.0f, c.useLoseHealth);
        int looseAt = 0;
        for (std::size_t i = 0; i < c.forces.size(); ++i) {
            rig.part->SetDamageForce(c.forces[i]);
            // Only the first hit that finds the part loose is noted, counted from 1, so that 0 can
            // stand for never.
            if (looseAt == 0 && rig.part->IsLoose()) {
                looseAt = static_cast<int>(i) + 1;
            }
        }
        EXPECT_EQ(looseAt, c.looseAfter);
        // The event must come once for a loosened part, even if more hits follow.
        EXPECT_EQ(rig.loose, c.looseAfter > 0 ? 1 : 0);
    }
}

TEST(DetachableObjectTest, ANegativeLooseForceNeverLoosensFromDamage) {
    PartRig rig(-1.0f);
    rig.part->SetDamageForce(1e6f);
    EXPECT_FALSE(rig.part->IsLoose());
}

TEST(DetachableObjectTest, LoosenedItHangsOnItsHingeTakesItsMassAndBreaksItsChildren) {
    PartRig rig(1.0f);
    rig.part->SetDamageForce(2.0f);
    ASSERT_TRUE(rig.part->IsLoose());
    ASSERT_NE(rig.part->Hinge(), nullptr);
    EXPECT_EQ(rig.part->Hinge()->connectedBody(), rig.body);
    // The anchor is expressed in the body's space: the door's position (1.1, 0, 0) plus the hinge
    // anchor (0, 0, 0.6).
    EXPECT_EQ(rig.part->Hinge()->connectedAnchor(), (Vector3{1.1f, 0.0f, 0.6f}));
    ASSERT_NE(rig.part->RB(), nullptr);
    EXPECT_FLOAT_EQ(rig.part->RB()->mass(), 20.0f);
    // The part's 20 kg move from the body to its own rigidbody, leaving 1000 - 20 = 980, so the
    // total stays the same.
    EXPECT_FLOAT_EQ(rig.body->mass(), 980.0f);
    // The lamp is checked after one more fixed step, since the children of a loose part need not
    // break in the call that loosens it.
    rig.scene.StepFixed();
    EXPECT_TRUE(rig.lamp->IsDead()) << "glass and lamps on a loose door break";
    EXPECT_TRUE(rig.part->ChildsIsDestroyed());
    EXPECT_FALSE(rig.part->IsDetached());
}

TEST(DetachableObjectTest, WithoutAHingeItTearsOffAtOnceWithEveryColliderOn) {
    // The last argument leaves out the hinge.
    PartRig rig(1.0f, true, false);
    rig.part->SetDamageForce(2.0f);
    // The tear-off is checked a step after the damage, not straight after the call.
    rig.scene.StepFixed();
    EXPECT_TRUE(rig.part->IsDetached());
    EXPECT_EQ(rig.detached, 1);
    EXPECT_EQ(rig.part->transform().parent(), nullptr);
    // The spare collider was off while the door was attached; a door on its own uses every
    // collider it has.
    EXPECT_TRUE(rig.spare->enabled());
    EXPECT_FALSE(rig.part->enabled());
}

TEST(DetachableObjectTest, RestorePutsItBackAsItStarted) {
    PartRig rig(1.0f, true, false);
    // The parent is remembered first, because tearing off clears it and the restore must bring
    // back the same one.
    engine::Transform* parent = rig.part->transform().parent();
    rig.part->SetDamageForce(2.0f);
    // Five steps give the free door time to leave its place, so the restore has a position to
    // correct.
    rig.scene.StepFixed(5);
    ASSERT_TRUE(rig.part->IsDetached());
    rig.part->RestoreObject();
    EXPECT_FALSE(rig.part->IsLoose());
    EXPECT_FALSE(rig.part->IsDetached());
    EXPECT_TRUE(rig.part->enabled());
    EXPECT_EQ(rig.part->transform().parent(), parent);
    EXPECT_EQ(rig.part->transform().localPosition(), (Vector3{1.1f, 0.0f, 0.0f}));
    EXPECT_FALSE(rig.spare->enabled());
    // The body made for the loose part must be gone again, or the restored door would still move
    // as a separate object.
    EXPECT_EQ(rig.part->RB(), nullptr);
    EXPECT_FLOAT_EQ(rig.part->LooseHealth(), 1.0f);
}

TEST(DetachableObjectTest, ALooseForceOfZeroIsLooseAtStartAndAfterEveryRestore) {
    // The rig has already run a step, so the part is loose without any damage. The restore loosens
    // it again at once, which makes two events in all.
    PartRig rig(0.0f);
    EXPECT_TRUE(rig.part->IsLoose());
    rig.part->RestoreObject();
    EXPECT_TRUE(rig.part->IsLoose());
    EXPECT_EQ(rig.loose, 2);
}

// A hood hanging loose on a physical bike held at a speed: the airflow spring and the timer
// that tears it off.
struct HoodRide {
    torvel_test::PhysicsRide ride;
    BikeController* bike = nullptr;
    DetachableObject* hood = nullptr;

    HoodRide() {
        ride.AddFlatGround();
        engine::GameObject& root = engine::GameObject::Create("Bike");
        // As in the rig above, nothing starts until the bike, the hood and the damage controller
        // are all in place.
        root.SetActive(false);
        bike = &BikeBuilder::Build(root, torvel_test::TestBikeSetup(), PhysicsBikeParts());
        engine::GameObject& hoodObject = engine::GameObject::CreateChild(root, "Hood");
        hoodObject.transform().SetLocalPosition(Vector3{0.0f, 0.9f, 0.6f});
        hoodObject.AddComponent<engine::BoxCollider>().SetSize(Vector3{0.3f, 0.05f, 0.3f});
        hood = &hoodObject.AddComponent<DetachableObject>();
        // A loose force of 0 makes the hood hang loose from the first step, so no damage is
        // needed.
        hood->LooseForce = 0.0f;
        hood->Mass = 1.0f;
        hood->BreakForce = 1e9f;
        PartJoint hinge;
        hinge.hingeAnchor = Vector3{0.0f, 0.0f, 0.15f};
        hinge.UseDetachSpeed = true;
        // Over speeds from 0 to maxDetachSpeed the spring grows from 10 to 110. At or above 8 m/s
        // the detach timer runs, and the hood comes off once it reaches DetachTime.
        hinge.springForce = 10.0f;
        hinge.springForceMaxSpeed = 110.0f;
        hinge.springTargetPosition = 5.0f;
        hinge.springTargetPositionMaxSpeed = 40.0f;
        hinge.maxDetachSpeed = 8.0f;
        hinge.DetachTime = 0.5f;
        hood->Joints = {hinge};
        root.AddComponent<VehicleDamageController>();
        root.SetActive(true);
    }
    // Frames at a forward speed (m/s; negative backwards).
    void Ride(float speed, int frames) {
        auto* body = bike->GetComponent<engine::Rigidbody>();
        for (int i = 0; i < frames; ++i) {
            // The velocity is set again before every frame, since the simulation would otherwise
            // slow or turn the bike and the speed would drift from the tested value.
            body->SetVelocity(bike->transform().rotation() * Vector3{0.0f, 0.0f, speed});
            ride.Step();
        }
    }
};

TEST(DetachableObjectTest, TheAirflowSpringGrowsWithSpeedAndTearsTheHoodOffInTime) {
    HoodRide rig;
    rig.Ride(4.0f, 10);
    ASSERT_TRUE(rig.hood->IsLoose());
    ASSERT_NE(rig.hood->Hinge(), nullptr);
    EXPECT_TRUE(rig.hood->Hinge()->useSpring());
    // 4 m/s is half of 8, so the spring is 10 + (110 - 10) * 0.5 = 60. The tolerance allows for
    // small speed changes within a frame.
    EXPECT_NEAR(rig.hood->Hinge()->spring().spring, 60.0f, 3.0f) << "halfway at half speed";
    // Unlike the spring force, the target position is not blended: at half speed it is already the
    // full 40, not 22.5.
    EXPECT_EQ(rig.hood->Hinge()->spring().targetPosition, 40.0f) << "moving the pushed way";
    // Fast for a while, then slower: the timer starts again.
    rig.Ride(10.0f, 10);
    EXPECT_GT(rig.hood->DetachTimer(), 0.0f);
    // Dropping to 5 m/s, below the limit of 8, sets the timer back to 0 instead of pausing it, so
    // short bursts of speed do not add up.
    rig.Ride(5.0f, 2);
    EXPECT_EQ(rig.hood->DetachTimer(), 0.0f);
    EXPECT_FALSE(rig.hood->IsDetached());
    // Fast for long enough: off it comes.
    rig.Ride(10.0f, 40);
    EXPECT_TRUE(rig.hood->IsDetached());
    EXPECT_EQ(rig.hood->Hinge(), nullptr);
}

}  // namespace
}  // namespace Mek
