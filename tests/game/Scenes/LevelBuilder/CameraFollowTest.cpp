// The preview's follow camera: snaps or eases to the target plus its offset, once per physics
// step, and always clears to the sky.
#include "game/Scenes/LevelBuilder/CameraFollow.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace {

class CameraFollowTest : public ::testing::Test {
protected:
    CameraFollowTest() {
        engine::GameObject& eye = engine::GameObject::Create("Eye");
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        follow = &eye.AddComponent<CameraFollow>();
        follow->offset = {0.0f, 5.0f, -10.0f};
        target = &engine::GameObject::Create("Target").transform();
        target->SetPosition({100.0f, 0.0f, 0.0f});
    }

    testing_support::TestWorld world;
    engine::Camera* camera = nullptr;
    CameraFollow* follow = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(CameraFollowTest, WithoutATargetItStaysButStillClearsToTheSky) {
    world.Step(3, 0.02);
    EXPECT_EQ(follow->transform().position(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(camera->clearFlags(), engine::CameraClearFlags::Skybox);
}

TEST_F(CameraFollowTest, SnapsWhileFollowingAndEasesOtherwise) {
    follow->SetTarget(*target);
    follow->isFollowing = true;
    world.Step(1, 0.02);
    EXPECT_EQ(follow->transform().position(), (engine::Vector3{100.0f, 5.0f, -10.0f}));

    follow->isFollowing = false;
    target->SetPosition({200.0f, 0.0f, 0.0f});
    float last = follow->transform().position().x;
    for (int step = 0; step < 5; ++step) {
        world.Step(1, 0.02);
        const float x = follow->transform().position().x;
        EXPECT_GT(x, last) << step;    // heading for the target
        EXPECT_LT(x, 200.0f) << step;  // a spring, not a jump
        last = x;
    }
    world.Step(200, 0.02);  // four seconds: more than ten smooth times
    EXPECT_NEAR(follow->transform().position().x, 200.0f, 0.01f);
    EXPECT_NEAR(follow->transform().position().y, 5.0f, 0.01f);
}

}  // namespace
