/*
 * Checks that the helper binds a camera brain to the camera tracks of the timeline a director
 * plays, and to nothing else. The tests build a timeline in code, give it to the director, call
 * the helper and read the bindings back. The last one also plays the timeline to see that the
 * bound brain follows its shot. The asset has to be set before the helper is called, because the
 * tracks are taken from it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/GroupTrack.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/SignalTrack.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraTrack.h"
#include "engine/core/GameObject.h"
#include "game/Scripts/Singleton/VirtualCameraHelper.h"
#include "support/TestWorld.h"

namespace {

using GameSDK::Singleton::VirtualCameraHelper;

// A camera track of the game's own, derived from the engine's: not the same type.
class SpecialCameraTrack : public engine::VirtualCameraTrack {};

class VirtualCameraHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        brain = &engine::GameObject::Create("Race Camera").AddComponent<engine::CameraBrain>();
        director =
            &engine::GameObject::Create("Countdown").AddComponent<engine::PlayableDirector>();
        // The director starts only through Play(), so a test can finish its bindings first.
        director->playOnAwake = false;
    }

    // Declared first, as SetUp creates its objects in this world.
    testing_support::TestWorld world;
    engine::CameraBrain* brain = nullptr;
    engine::PlayableDirector* director = nullptr;
};

TEST_F(VirtualCameraHelperTest, BindsExactlyTheCameraTracksToTheBrain) {
    auto timeline = std::make_shared<engine::TimelineAsset>();
    auto& shots = timeline->CreateTrack<engine::VirtualCameraTrack>("Shots");
    auto& group = timeline->CreateTrack<engine::GroupTrack>("Intro");
    auto& nested = timeline->CreateTrack<engine::VirtualCameraTrack>("Nested", &group);
    auto& special = timeline->CreateTrack<SpecialCameraTrack>("Special");
    auto& signals = timeline->CreateTrack<engine::SignalTrack>("Signals");
    engine::GameObject& receiver = engine::GameObject::Create("Receiver");
    engine::GameObject& elsewhere = engine::GameObject::Create("Elsewhere");
    director->SetPlayableAsset(timeline);
    // Both tracks are bound beforehand, so one that the helper touched by mistake would show a
    // changed binding and not just a filled one.
    director->SetGenericBinding(signals, &receiver);
    director->SetGenericBinding(special, &elsewhere);

    VirtualCameraHelper::SetCameraBrain(*director, brain);
    EXPECT_EQ(director->GetGenericBinding(shots), brain);
    EXPECT_EQ(director->GetGenericBinding(nested), brain);  // in a group: still an output track
    EXPECT_EQ(director->GetGenericBinding(special), &elsewhere);  // a subclass does not count
    EXPECT_EQ(director->GetGenericBinding(signals), &receiver);

    // Binding again, to another brain, moves the camera tracks only.
    auto* other = &engine::GameObject::Create("Other Camera").AddComponent<engine::CameraBrain>();
    // A binding that is already there is replaced, not kept.
    VirtualCameraHelper::SetCameraBrain(*director, other);
    EXPECT_EQ(director->GetGenericBinding(shots), other);
    EXPECT_EQ(director->GetGenericBinding(signals), &receiver);
}

TEST_F(VirtualCameraHelperTest, ADirectorThatPlaysNoTimelineIsLeftAlone) {
    VirtualCameraHelper::SetCameraBrain(*director, brain);  // no asset at all
    EXPECT_EQ(director->playableAsset(), nullptr);

    // A playable asset that is no timeline and so has no tracks to offer.
    struct Clip : engine::PlayableAsset {};
    auto timeline = std::make_shared<engine::TimelineAsset>();
    auto& shots = timeline->CreateTrack<engine::VirtualCameraTrack>("Shots");
    director->SetPlayableAsset(std::make_shared<Clip>());
    VirtualCameraHelper::SetCameraBrain(*director, brain);
    // The track belongs to a timeline that was never given to the director, so its binding stays
    // empty.
    EXPECT_EQ(director->GetGenericBinding(shots), nullptr);
}

TEST_F(VirtualCameraHelperTest, TheBoundBrainShowsTheTimelinesShot) {
    auto& race = engine::GameObject::Create("Race").AddComponent<engine::VirtualCamera>();
    // By priority alone the race camera wins, 10 against 0, so the grid camera can become active
    // only through the timeline's shot.
    race.priority = 10;
    auto& grid = engine::GameObject::Create("Grid").AddComponent<engine::VirtualCamera>();
    grid.priority = 0;
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->CreateTrack<engine::VirtualCameraTrack>("Shots").AddShot(0.0, 2.0, grid);
    director->SetPlayableAsset(timeline);
    VirtualCameraHelper::SetCameraBrain(*director, brain);
    director->Play();
    world.Step(3);
    EXPECT_EQ(brain->activeVirtualCamera(), &grid);
    director->Stop();
    // Stopping ends the shot's hold on the brain; it takes a frame for the brain to go back to the
    // camera with the highest priority.
    world.Step(1);
    EXPECT_EQ(brain->activeVirtualCamera(), &race);
}

}  // namespace
