// A shot sequence shows its cameras one after another for their hold times and keeps the last;
// told it starts from no camera, it begins again at its first shot.
#include "engine/camera/BlendListCamera.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

class BlendListCameraTest : public ::testing::Test {
protected:
    BlendListCameraTest() {
        GameObject& object = GameObject::Create("Intro");
        object.SetActive(false);
        list = &object.AddComponent<BlendListCamera>();
        for (const float hold : {1.0f, 0.5f, 2.0f}) {
            GameObject& shot = GameObject::Create("Shot");
            shot.transform().SetParent(&object.transform());
            list->instructions.push_back({shot.AddComponent<VirtualCamera>(), hold});
        }
    }
    std::vector<bool> Enabled() const {
        std::vector<bool> enabled;
        for (const BlendListInstruction& instruction : list->instructions) {
            enabled.push_back(instruction.camera->enabled());
        }
        return enabled;
    }

    testing_support::TestWorld world;
    BlendListCamera* list = nullptr;
};

TEST_F(BlendListCameraTest, ShotsFollowTheirHoldTimesAndTheLastStays) {
    list->gameObject().SetActive(true);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false}));
    struct Step {
        int frames;
        int shot;
    };
    // At 10 frames a second: shot 1 at 1.0 s, shot 2 at 1.5 s, then it stays.
    for (const Step s : {Step{9, 0}, Step{2, 1}, Step{5, 2}, Step{50, 2}}) {
        world.Step(s.frames, 0.1);
        EXPECT_EQ(list->currentInstruction(), s.shot);
    }
    EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true}));
}

TEST_F(BlendListCameraTest, StartingFromNoCameraBeginsTheSequenceAgain) {
    list->gameObject().SetActive(true);
    world.Step(12, 0.1);
    ASSERT_EQ(list->currentInstruction(), 1);
    VirtualCamera& other = GameObject::Create("Other").AddComponent<VirtualCamera>();
    list->OnTransitionFromCamera(&other, {0.0f, 1.0f, 0.0f}, 0.0f);
    EXPECT_EQ(list->currentInstruction(), 1) << "a transition from a camera keeps its place";
    list->OnTransitionFromCamera(nullptr, {0.0f, 1.0f, 0.0f}, 0.0f);
    EXPECT_EQ(list->currentInstruction(), 0);
    EXPECT_FLOAT_EQ(list->elapsed(), 0.0f);
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace engine
