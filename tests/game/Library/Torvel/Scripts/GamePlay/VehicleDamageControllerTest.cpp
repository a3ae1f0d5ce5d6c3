// The damage controller on a vehicle root with one dentable panel and a few parts, fed
// contact records directly (what its collision handling queues): the hit factor threshold, the
// largest damage per step, the per-step record cap, dents and their upload, and the restore.
#include "game/Library/Torvel/Scripts/GamePlay/VehicleDamageController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "game/Library/Torvel/Scripts/GamePlay/DamageableObject.h"
#include "game/Library/Torvel/Scripts/GamePlay/DetachableObject.h"
#include "support/PhysicsScene.h"

namespace Mek {
namespace {

using engine::Vector3;

// A car without colliders, so no contact interferes: damage arrives through Hit or the queue
// alone. The scene member comes first, so the world exists before the constructor creates objects
// in it.
struct DamageRig {
    testing_support::PhysicsScene scene;
    engine::GameObject* root = nullptr;
    VehicleDamageController* damage = nullptr;
    DamageableObject* nose = nullptr;
    MoveableDO* bumper = nullptr;
    DetachableObject* hood = nullptr;
    int damageEvents = 0;
    int restoreEvents = 0;

    // Everything is added under an inactive root, so the controller finds all parts and its tuning
    // when it starts. The default loose force of 1e6 keeps the hood on; tests that want it loose
    // pass a small value.
    explicit DamageRig(bool withMesh = true, float hoodLooseForce = 1e6f) {
        root = &engine::GameObject::Create("Car");
        root->SetActive(false);
        root->AddComponent<engine::Rigidbody>().SetMass(1000.0f);
        root->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
        if (withMesh) {
            engine::GameObject& shell = engine::GameObject::CreateChild(*root, "Shell");
            engine::MeshBuilder builder;
            builder.AddSphere(Vector3{}, Vector3{1.0f, 0.5f, 2.0f}, 16, 24, true);
            shell.AddComponent<engine::MeshFilter>(builder.Build("Shell"));
        }
        engine::GameObject& noseObject = engine::GameObject::CreateChild(*root, "Nose");
        noseObject.transform().SetLocalPosition(Vector3{0.0f, 0.0f, 1.8f});
        nose = &noseObject.AddComponent<DamageableObject>();
        engine::GameObject& bumperObject = engine::GameObject::CreateChild(*root, "Bumper");
        bumperObject.transform().SetLocalPosition(Vector3{0.0f, -0.2f, 1.9f});
        bumper = &bumperObject.AddComponent<MoveableDO>();
        engine::GameObject& hoodObject = engine::GameObject::CreateChild(*root, "Hood");
        hoodObject.transform().SetLocalPosition(Vector3{0.0f, 0.4f, 1.5f});
        hood = &hoodObject.AddComponent<DetachableObject>();
        hood->LooseForce = hoodLooseForce;
        hood->DamageCheckPoints = {Vector3{0.0f, 0.0f, 0.4f}};
        damage = &root->AddComponent<VehicleDamageController>();
        // The curve falls in a straight line from 1 at the contact to 0 at the edge of the reach.
        // It is read at the squared distance ratio, which is why the expected falloff is 1 - d² /
        // R².
        damage->DamageDistanceCurve = std::make_shared<engine::AnimationCurve>(
            engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
        // With smoothing off the restore finishes within its own call, and with noise off the
        // dents and damage can be worked out exactly.
        damage->SmoothMeshRestore = false;
        damage->UseNoise = false;
        root->SetActive(true);
        damage->OnDamageAction.Add([this](const DamageData&) { ++damageEvents; });
        // The listeners are added after activation but before the first step. The controller
        // starts in that step, so its starting restore is already counted.
        damage->OnRestoreAction.Add([this] { ++restoreEvents; });
        scene.StepFixed();
    }

    // A hit on the nose from straight ahead at `speed` (world force pointing into the car).
    static DamageData HeadOn(float speed, float multiplier = 1.0f) {
        // The force and the normal both point to -z, into the car, which makes this a full hit
        // without any grazing loss.
        return {Vector3{0.0f, 0.0f, 2.0f}, Vector3{0.0f, 0.0f, -speed}, Vector3{0.0f, 0.0f, -1.0f},
                1.0f, multiplier};
    }
    // Queues and processes in one call, without a physics step, so the outcome can be read
    // straight away.
    void Hit(const DamageData& data) {
        damage->EnqueueDamage(data);
        damage->CheckDamageQueue();
    }
    // Compares positions exactly. A restore must therefore bring back the very same values, not
    // close ones, for the count to return to 0.
    int Dented() const {
        int moved = 0;
        for (const DamageMeshData& mesh : damage->DamageableMeshes()) {
            for (std::size_t i = 0; i < mesh.Verts.size(); ++i) {
                moved += mesh.Verts[i] != mesh.InitialVerts[i] ? 1 : 0;
            }
        }
        return moved;
    }
};

TEST(VehicleDamageControllerTest, StartGathersTheVehicleAndItsCentre) {
    DamageRig rig;
    EXPECT_TRUE(rig.damage->IsInited());
    ASSERT_EQ(rig.damage->DamageableMeshes().size(), 1u);
    // The bumper is listed twice, as a damageable and as a moveable part. The hood appears among
    // the detachable ones alone.
    EXPECT_EQ(rig.damage->DamageableObjects().size(), 2u) << "the nose and the bumper";
    EXPECT_EQ(rig.damage->MoveObjects().size(), 1u);
    EXPECT_EQ(rig.damage->DetachableObjects().size(), 1u);
    EXPECT_FLOAT_EQ(rig.damage->InitialMass(), 1000.0f);
    EXPECT_NEAR(engine::Vec3::Magnitude(rig.damage->LocalCenterPoint()), 0.0f, 0.05f);
    // The start's restore is raised, but moves nothing: the car stays where it was put.
    EXPECT_EQ(rig.restoreEvents, 1);
    EXPECT_EQ(rig.root->transform().position(), Vector3{});
}

TEST(VehicleDamageControllerTest, WithoutAMeshItSaysSoAndStillDamagesParts) {
    DamageRig rig(false);
    EXPECT_TRUE(rig.scene.world().Logged(
        "DeformMeshes not found (Maybe the 'Read/Write Enabled' checkbox is disabled)"));
    // Part damage does not depend on finding a deformable mesh; the message is a notice and the
    // hit goes on.
    rig.Hit(DamageRig::HeadOn(20.0f));
    EXPECT_LT(rig.nose->HealthPercent(), 1.0f);
}

TEST(VehicleDamageControllerTest, AHeadOnHitDentsNearTheContactAndDamagesWhatIsInReach) {
    DamageRig rig;
    rig.Hit(DamageRig::HeadOn(20.0f));
    EXPECT_EQ(rig.damageEvents, 1);
    const int dented = rig.Dented();
    EXPECT_GT(dented, 0);
    EXPECT_LT(dented, static_cast<int>(rig.damage->DamageableMeshes()[0].Verts.size()))
        << "the tail is out of reach";
    // The upload: the mesh shows the dented vertices.
    const DamageMeshData& shell = rig.damage->DamageableMeshes()[0];
    // Verts is the working copy and Mesh is what gets drawn. They agree once the upload is done,
    // and Damaged is cleared so the same dents are not uploaded again.
    EXPECT_EQ(shell.Mesh->vertices(), shell.Verts);
    EXPECT_FALSE(shell.Damaged);
    // h = 1 * (1 + 1) * 0.3 = 0.6; R = 3 * 20 / 50 = 1.2; the nose is 0.2 m away.
    const float falloff = 1.0f - (0.2f * 0.2f) / (1.2f * 1.2f);
    // Falloff is 1 - 0.04 / 1.44 = 0.972, so the nose loses 0.6 * 20 * 0.972 = 11.67 and keeps
    // about 88.33 health.
    EXPECT_NEAR(rig.nose->Health, 100.0f - 0.6f * 20.0f * falloff, 1e-3f);
    EXPECT_LT(rig.bumper->transform().localPosition().z, 1.9f) << "pushed in";
}

TEST(VehicleDamageControllerTest, GrazingAndWeakRecordsAreDropped) {
    DamageRig rig;
    // Force along the surface: the normal and the direction are at right angles.
    rig.Hit({Vector3{0.0f, 0.0f, 2.0f}, Vector3{20.0f, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, -1.0f},
             1.0f, 1.0f});
    // Force pointing out of the car.
    rig.Hit({Vector3{0.0f, 0.0f, 2.0f}, Vector3{0.0f, 0.0f, 20.0f}, Vector3{0.0f, 0.0f, -1.0f},
             1.0f, 1.0f});
    // Neither record may raise an event. The first has a zero dot product of normal and force, the
    // second a negative one.
    EXPECT_EQ(rig.damageEvents, 0);
    EXPECT_EQ(rig.Dented(), 0);
    EXPECT_FLOAT_EQ(rig.nose->HealthPercent(), 1.0f);
}

TEST(VehicleDamageControllerTest, APartLosesTheLargestDamageOfAStepNotTheSum) {
    DamageRig rig;
    DamageableObjectData data;
    data.DamageableObject = *rig.nose;
    // The largest value stands in the middle, so keeping the first or the last one would fail as
    // surely as adding up to 16.
    data.TrySetMaxDamage(5.0f);
    data.TrySetMaxDamage(8.0f);
    data.TrySetMaxDamage(3.0f);
    data.ApplyDamage();
    EXPECT_FLOAT_EQ(rig.nose->Health, 92.0f);
    // Applying clears the stored damage, so the second call below takes nothing more from the
    // part.
    EXPECT_EQ(data.Damage, 0.0f);
    data.ApplyDamage();
    EXPECT_FLOAT_EQ(rig.nose->Health, 92.0f);

    // Three records of one step on the same nose: the strongest one counts.
    rig.nose->RestoreObject();
    // Health goes back to 100 first, then three records are queued before any is processed. They
    // share one pass, and again the strongest is in the middle.
    for (const float speed : {10.0f, 20.0f, 15.0f}) {
        rig.damage->EnqueueDamage(DamageRig::HeadOn(speed));
    }
    rig.damage->CheckDamageQueue();
    const float falloff = 1.0f - (0.2f * 0.2f) / (1.2f * 1.2f);
    EXPECT_NEAR(rig.nose->Health, 100.0f - 0.6f * 20.0f * falloff, 1e-3f);
}

TEST(VehicleDamageControllerTest, AStepTakesAtMostMaxContactPointsRecords) {
    DamageRig rig;
    for (int i = 0; i < 7; ++i) {
        // Each record carries a seventh of the damage, yet each still counts as a hit and raises
        // its event.
        rig.damage->EnqueueDamage(DamageRig::HeadOn(20.0f, 1.0f / 7.0f));
    }
    rig.scene.StepFixed();
    EXPECT_EQ(rig.damageEvents, 3);
    EXPECT_EQ(rig.damage->QueuedCount(), 4);
    // The 4 records left are taken as 3 and then 1. Records over the cap wait for a later step and
    // are not lost.
    rig.scene.StepFixed(2);
    EXPECT_EQ(rig.damageEvents, 7);
    EXPECT_EQ(rig.damage->QueuedCount(), 0);
}

TEST(VehicleDamageControllerTest, AMassiveHitLoosensADetachablePartInReach) {
    DamageRig rig(true, 5.0f);
    rig.Hit(DamageRig::HeadOn(40.0f));
    EXPECT_TRUE(rig.hood->IsLoose());
    // A loose part takes its mass out of the body, so the car gets lighter by exactly the hood's
    // mass.
    EXPECT_FLOAT_EQ(rig.damage->RB()->mass(), 1000.0f - rig.hood->Mass);
}

TEST(VehicleDamageControllerTest, TheImmediateRestoreUndoesEverythingAndLifts) {
    DamageRig rig(true, 5.0f);
    rig.Hit(DamageRig::HeadOn(40.0f));
    ASSERT_GT(rig.Dented(), 0);
    ASSERT_TRUE(rig.hood->IsLoose());
    // Taken after the hit and before the restore, so the comparison below measures the lift alone.
    const float height = rig.root->transform().position().y;
    rig.damage->RestoreCar();
    // One event from the start and one from this restore.
    EXPECT_EQ(rig.restoreEvents, 2);
    EXPECT_EQ(rig.Dented(), 0);
    EXPECT_EQ(rig.damage->DamageableMeshes()[0].Mesh->vertices(),
              rig.damage->DamageableMeshes()[0].InitialVerts);
    EXPECT_FALSE(rig.hood->IsLoose());
    EXPECT_FLOAT_EQ(rig.nose->HealthPercent(), 1.0f);
    EXPECT_EQ(rig.bumper->transform().localPosition(), (Vector3{0.0f, -0.2f, 1.9f}));
    // Reattaching the hood gives its mass back. Without that the car would get lighter with each
    // cycle of damage and restore.
    EXPECT_FLOAT_EQ(rig.damage->RB()->mass(), 1000.0f);
    // The immediate restore raises the car by one metre.
    EXPECT_NEAR(rig.root->transform().position().y, height + 1.0f, 1e-4f);
}

TEST(VehicleDamageControllerTest, TheDelayedRestoreBringsThePartsBackAfterATenth) {
    DamageRig rig;
    rig.damage->SmoothMeshRestore = true;
    rig.Hit(DamageRig::HeadOn(20.0f));
    const float height = rig.root->transform().position().y;
    rig.damage->RestoreCar();
    // The event is raised at the call itself, while the dents are still there. Listeners must not
    // assume that the parts are already back.
    EXPECT_EQ(rig.restoreEvents, 2);
    EXPECT_GT(rig.Dented(), 0) << "not yet";
    // 6 steps of 0.02 s make 0.12 s, just past the delay of a tenth of a second.
    rig.scene.StepFixed(6);
    EXPECT_EQ(rig.Dented(), 0);
    EXPECT_FLOAT_EQ(rig.nose->HealthPercent(), 1.0f);
    EXPECT_NEAR(rig.root->transform().position().y, height, 1e-3f) << "no lift";
}

TEST(VehicleDamageControllerTest, CopySettingsTakesTheTuningWithItsOwnRestoreCurve) {
    DamageRig rig;
    VehicleDamageController& other = rig.root->AddComponent<VehicleDamageController>();
    other.DamageFactor = 3.0f;
    other.MaxContactPoints = 5;
    other.NoiseSize = 4;
    // Given a shape of its own, so the comparison of keys below shows that this curve was taken
    // over.
    other.SmoothRestoreCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    rig.damage->CopySettings(other);
    EXPECT_EQ(rig.damage->DamageFactor, 3.0f);
    EXPECT_EQ(rig.damage->MaxContactPoints, 5);
    EXPECT_EQ(rig.damage->NoiseSize, 4);
    // Compares the shared pointers: after the copy both controllers refer to one curve object, so
    // editing it affects both.
    EXPECT_EQ(rig.damage->DamageDistanceCurve, other.DamageDistanceCurve);
    EXPECT_EQ(rig.damage->SmoothRestoreCurve.keys(), other.SmoothRestoreCurve.keys());
}

// Real contacts: a car body sliding into a wall at a given speed, or struck by a light ball.
struct CollisionRig {
    testing_support::PhysicsScene scene;
    VehicleDamageController* damage = nullptr;
    engine::Rigidbody* body = nullptr;
    std::vector<DamageData> records;

    CollisionRig() {
        engine::GameObject& wall = engine::GameObject::Create("Wall");
        // The wall is 1 m thick around z 3, so its face is at 2.5. The car's front is at 1.0,
        // which leaves 1.5 m to travel.
        wall.transform().SetPosition(Vector3{0.0f, 0.0f, 3.0f});
        wall.AddComponent<engine::BoxCollider>().SetSize(Vector3{10.0f, 10.0f, 1.0f});
        engine::GameObject& car = engine::GameObject::Create("Car");
        car.SetActive(false);
        body = &car.AddComponent<engine::Rigidbody>();
        body->SetMass(1000.0f);
        body->SetUseGravity(false);
        car.AddComponent<engine::BoxCollider>().SetSize(Vector3{1.0f, 1.0f, 2.0f});
        damage = &car.AddComponent<VehicleDamageController>();
        damage->SmoothMeshRestore = false;
        car.SetActive(true);
        // Keeps the processed records, not the queued ones: a record that is dropped when taken
        // does not appear here.
        damage->OnDamageAction.Add([this](const DamageData& data) { records.push_back(data); });
        scene.StepFixed();
    }
    // Slides into the wall for three seconds.
    void SlideIntoWall(float speed) {
        body->SetVelocity(Vector3{0.0f, 0.0f, speed});
        // 150 steps of 0.02 s. Even at 0.9 m/s the car needs about 1.7 s for the gap, so an empty
        // list means the contact was too weak, not that it never happened.
        scene.StepFixed(150);
    }
};

TEST(VehicleDamageControllerTest, AFirstContactCountsAboveOneMetreASecond) {
    {
        CollisionRig rig;
        rig.SlideIntoWall(0.9f);
        EXPECT_TRUE(rig.records.empty());
    }
    {
        CollisionRig rig;
        rig.SlideIntoWall(1.1f);
        ASSERT_FALSE(rig.records.empty()) << "queued and processed in the contact's own step";
        // The car goes on touching the wall for the rest of the run, so the small count also shows
        // that resting contact adds no further hits.
        EXPECT_LE(rig.records.size(), 3u);
        EXPECT_FLOAT_EQ(rig.records[0].MassFactor, 1.0f) << "a static wall";
        // The damage is shared among the contacts, with the divisor held at 3, so a flat face does
        // not do several times the damage of a single point.
        EXPECT_NEAR(rig.records[0].DamageMultiplier, 1.0f / 3.0f, 1e-6f)
            << "a box face: 3+ contacts";
    }
}

TEST(VehicleDamageControllerTest, WithLoggingEachCollisionIsToldAndItsContactsKept) {
    CollisionRig rig;
    // Logging is switched on before the slide, because messages and gizmo entries are made as
    // collisions arrive.
    rig.damage->EnableLogAndGizmo = true;
    rig.SlideIntoWall(2.5f);
    ASSERT_FALSE(rig.records.empty());
    EXPECT_TRUE(rig.scene.world().Logged("relativeVelocity 2.5"));
    // Checked before the index is used to read the list below.
    EXPECT_GT(rig.damage->CurrentGizmoIndex(), 0);
    const GizmoData& last =
        rig.damage->GizmosData()[static_cast<std::size_t>(rig.damage->CurrentGizmoIndex())];
    EXPECT_NEAR(last.ContactPoint.z, 2.5f, 0.05f) << "on the wall's face";
}

TEST(VehicleDamageControllerTest, AContactWhileTheQueueIsOverItsLimitIsIgnored) {
    CollisionRig rig;
    // Empty records (no force: dropped when taken), 3 taken a step: still over 200 when the
    // car reaches the wall.
    for (int i = 0; i < 230; ++i) {
        rig.damage->EnqueueDamage({});
    }
    // At 15 m/s the gap takes 0.1 s, about 5 steps, so some 15 of the 230 records are gone and
    // roughly 215 are still queued at the contact.
    rig.SlideIntoWall(15.0f);
    EXPECT_TRUE(rig.records.empty());
    // 230 records at 3 a step need 77 steps, well within the 150, so the queue is empty by the
    // end.
    EXPECT_EQ(rig.damage->QueuedCount(), 0);
}

TEST(VehicleDamageControllerTest, ALightObjectHitsWithTheRootOfItsMassShare) {
    CollisionRig rig;
    rig.body->SetIsKinematic(true);
    engine::GameObject& ball = rig.scene.Sphere(Vector3{0.0f, 0.0f, -3.0f}, 0.2f, 50.0f);
    // Without gravity the ball flies straight along z and meets the back of the car in the middle.
    ball.GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    rig.body->SetIsKinematic(false);
    ball.GetComponent<engine::Rigidbody>()->SetVelocity(Vector3{0.0f, 0.0f, 15.0f});
    // 0.8 s is ample: the ball has less than 2 m to go at 15 m/s.
    rig.scene.StepFixed(40);
    ASSERT_FALSE(rig.records.empty());
    // 50 / 1000 = 0.05, and its root is about 0.224. The root softens the effect: a ball with a
    // twentieth of the mass still hits with more than a fifth of the force.
    EXPECT_NEAR(rig.records[0].MassFactor, std::sqrt(0.05f), 1e-4f);
}

}  // namespace
}  // namespace Mek
