// Colliders changed at run time: the layer matrix, trigger flags, sizes and scale, and the
// shapes of a body spread over its children.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsScene.h"

namespace {

using engine::GameObject;
using engine::Physics;
using engine::Rigidbody;
using engine::Vector3;
using testing_support::PhysicsScene;

TEST(Collider, TheLayerMatrixDecidesWhoCollidesAndCanChangeAtRunTime) {
    PhysicsScene scene;
    GameObject& ground = scene.Ground();
    ground.SetLayer(8);
    GameObject& box = scene.Box({0.0f, 3.0f, 0.0f}, Vector3(1.0f), 1.0f);
    box.SetLayer(9);
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, because the setting belongs to the pair and not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    // A set bit in the mask means the layers collide, so ignoring layer 8 must clear bit 8 in the
    // mask of layer 9.
    EXPECT_EQ(Physics::GetLayerCollisionMask(9) & (1 << 8), 0);
    scene.StepFixed(40);
    EXPECT_LT(box.transform().position().y, 0.0f);  // fell into the ground
    box.GetComponent<Rigidbody>()->SetPosition({0.0f, 3.0f, 0.0f});
    // The box has picked up speed in its fall and would otherwise start again with it.
    box.GetComponent<Rigidbody>()->SetVelocity(Vector3(0.0f));
    // Passing false lets the pair collide again.
    Physics::IgnoreLayerCollision(8, 9, false);
    scene.StepFixed(100);
    // The unit box rests with its centre half its height above the ground surface at y = 0.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    // Moving the object to another layer takes effect at the next step.
    Physics::IgnoreLayerCollision(8, 10);
    box.SetLayer(10);
    scene.StepFixed(40);
    EXPECT_LT(box.transform().position().y, 0.0f);
    // Layer 40 is out of range, and the call must say so in the log.
    Physics::IgnoreLayerCollision(40, 2);
    EXPECT_TRUE(scene.world().Logged("layers must be within 0..31"));
}

TEST(Collider, BecomingATriggerLetsBodiesThrough) {
    PhysicsScene scene;
    GameObject& floor = scene.Ground();
    GameObject& box = scene.Box({0.0f, 0.5f, 0.0f}, Vector3(1.0f), 1.0f);
    // The box first comes to rest on the floor, so the later fall can only come from the trigger
    // flag changed under an existing contact.
    scene.StepFixed(20);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    floor.GetComponent<engine::Collider>()->SetIsTrigger(true);
    scene.StepFixed(30);
    EXPECT_LT(box.transform().position().y, 0.0f);
}

TEST(Collider, SizeAndScaleChangesReshapeIt) {
    PhysicsScene scene;
    GameObject& wall = GameObject::Create("wall");
    wall.transform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& box = wall.AddComponent<engine::BoxCollider>();
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit));
    // The wall is centred at x = 10 with a default width of 1, so its near face is at 10 - 0.5 =
    // 9.5.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    box.SetSize({4.0f, 1.0f, 1.0f});
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit));
    // A width of 4 reaches 2 towards the ray, to x = 8. The ray is cast without a step in between,
    // so a new size must show up in queries at once.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    wall.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    // The scale is set on the transform and not on the collider, so one step runs before the next
    // ray is cast.
    scene.StepFixed(1);
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f), {1, 0, 0}, hit));
    // Size and scale multiply: 4 * 2 = 8 wide, half of it is 4, and the near face moves to 6.
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
}

TEST(Collider, ChildCollidersFormOneBodyThatLosesAShapeWhenOneGoes) {
    PhysicsScene scene;
    scene.Ground();
    GameObject& cart = GameObject::Create("cart");
    cart.transform().SetPosition({0.0f, 1.0f, 0.0f});
    auto& body = cart.AddComponent<Rigidbody>();
    body.SetCenterOfMass(Vector3(0.0f));  // stays between the feet whatever happens to them
    for (const float x : {-1.0f, 1.0f}) {
        GameObject& foot = GameObject::Create("foot");
        foot.transform().SetParent(&cart.transform(), false);
        foot.transform().SetLocalPosition({x, 0.0f, 0.0f});
        // A foot gets no Rigidbody of its own, so its sphere becomes a shape of the cart's body.
        foot.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
    }
    // Long enough to drop from y = 1 and settle; the spheres then hold the cart's origin one
    // radius, 0.25, above the ground.
    scene.StepFixed(150);
    // Two feet side by side hold the body level.
    EXPECT_NEAR(cart.transform().position().y, 0.25f, 0.02f);
    EXPECT_NEAR(engine::Quat::Angle(cart.transform().rotation(), engine::Quat::Identity), 0.0f,
                1.0f);
    for (const auto* foot : cart.GetComponentsInChildren<engine::SphereCollider>()) {
        // Each foot must report the cart's body as its own, although that component sits on the
        // parent.
        EXPECT_EQ(foot->attachedRigidbody(), &body);
        EXPECT_TRUE(foot->bounds().Contains(foot->transform().position()));
    }
    // Removing one foot: the body tips over to that side.
    engine::DestroyImmediate(cart.transform().GetChild(0).gameObject());
    // The first child was the foot at x = -1. The centre of mass is still at x = 0, where nothing
    // holds it up any more, since the only support left is at x = 1.
    scene.StepFixed(100);
    // The exact angle depends on how far the fall has come, so the check only asks for a clear
    // tilt, far beyond the 1 degree allowed above.
    EXPECT_GT(engine::Quat::Angle(cart.transform().rotation(), engine::Quat::Identity), 20.0f);
}

}  // namespace
