// The kit cars' start mirror: laid on the ground under the pole car and its mirror plane there,
// whatever stands on the spot (a mirror at the car's roof reflects the cars into themselves).
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Integrations/KitCar/KitCars.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Reflection/ReflectiveSurface.h"
#include "support/RenderWorld.h"

namespace {

TEST(MirrorPadTest, ThePadLiesOnTheGroundUnderTheCarOnTheSpot) {
    for (const bool carOnSpot : {false, true}) {
        SCOPED_TRACE(carOnSpot ? "a car on the spot" : "an empty spot");
        test::RenderWorld world;
        engine::GameObject& level = engine::GameObject::Create("Level");
        engine::GameObject& ground = engine::GameObject::CreateChild(level, "Ground");
        ground.transform().SetPosition({0.0f, 0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});
        engine::GameObject& spot = engine::GameObject::Create("Pole");
        spot.transform().SetPosition({0.0f, 1.0f, 0.0f});
        if (carOnSpot) {
            spot.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
            auto& body = spot.AddComponent<engine::BoxCollider>();
            body.SetSize({2.0f, 1.4f, 4.0f});
            body.SetCenter({0.0f, 0.7f, 0.0f});
        }
        engine::Camera& eye = world.AddCamera({0.0f, 3.5f, -8.0f}, "Eye");
        engine::Physics::SyncTransforms();

        engine::GameObject& pad = VOXA::KitCars::AddMirrorPad(level, spot.transform(), eye);
        EXPECT_NEAR(pad.transform().position().y, 1.0f, 0.02f);
        EXPECT_NEAR(pad.transform().position().z, 10.0f, 1e-4f);
        EXPECT_NE(pad.GetComponent<VOXA::ReflectiveSurface>(), nullptr);
    }
}

}  // namespace
