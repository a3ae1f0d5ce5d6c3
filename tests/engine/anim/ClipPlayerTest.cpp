/*
 * Plays clips through a ClipPlayer and checks when they start, stop, loop, rewind and fire events.
 * The Slide() helper makes clips whose x position grows evenly with time, so X() shows where in
 * the clip the player is. Tests add clips, start them by Play() or automatically on the first
 * frame, then step the world. The first frame after a start shows time 0, so n frames advance a
 * clip by n - 1 frame lengths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr double kFrame = 0.1;

// x = 10 * t / seconds, so a 1 s clip at 0.5 s stands at x = 5.
std::shared_ptr<AnimationClip> Slide(const std::string& name, float seconds,
                                     WrapMode mode = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>(name, mode);
    clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, seconds, 10));
    return clip;
}

class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayer& MakePlayer() {
        GameObject& object = GameObject::Create("Animated");
        return object.AddComponent<ClipPlayer>();
    }
    float X(const ClipPlayer& player) const { return player.transform().localPosition().x; }

    testing_support::TestWorld world;
};

TEST_F(ClipPlayerTest, PlaysTheDefaultClipAtStartAndStopsAtItsEnd) {
    ClipPlayer& player = MakePlayer();
    player.SetClip(Slide("Slide", 1.0f));
    world.Step(1, kFrame);  // Start plays; this frame shows time 0
    EXPECT_TRUE(player.IsPlaying("Slide"));
    EXPECT_FLOAT_EQ(X(player), 0.0f);
    world.Step(5, kFrame);
    EXPECT_NEAR(X(player), 5.0f, 1e-4f);
    // Eleven advancing frames in all make 1.1 s, past the 1 s end of a clip that plays once.
    world.Step(6, kFrame);
    EXPECT_FLOAT_EQ(X(player), 10.0f);  // the last pose stays
    EXPECT_FALSE(player.isPlaying());
    // GetState hands out a weak pointer. It has to be locked before use, and locks to null once
    // the state is gone.
    EXPECT_FLOAT_EQ(player.GetState("Slide").lock()->time(), 0.0f);  // rewound for the next play
}

TEST_F(ClipPlayerTest, WithoutAutomaticPlayNothingMoves) {
    ClipPlayer& player = MakePlayer();
    // Must be set before the first step, because that is when the automatic play happens.
    player.playAutomatically = false;
    player.SetClip(Slide("Slide", 1.0f));
    world.Step(5, kFrame);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(X(player), 0.0f);
}

TEST_F(ClipPlayerTest, PlayingOneClipStopsTheOthers) {
    ClipPlayer& player = MakePlayer();
    player.playAutomatically = false;
    player.AddClip(Slide("A", 1.0f), "A");
    player.AddClip(Slide("B", 2.0f), "B");
    EXPECT_EQ(player.clipCount(), 2);
    EXPECT_TRUE(player.Play("A"));
    world.Step(3, kFrame);
    EXPECT_TRUE(player.Play("B"));
    EXPECT_FALSE(player.IsPlaying("A"));
    // A stopped clip is also rewound, so a later Play starts it from the beginning.
    EXPECT_FLOAT_EQ(player.GetState("A").lock()->time(), 0.0f);
    // A failed Play returns false, logs the name and leaves B running.
    EXPECT_FALSE(player.Play("Nope"));
    EXPECT_TRUE(world.Logged("no clip named \"Nope\""));
    EXPECT_TRUE(player.IsPlaying("B"));
}

TEST_F(ClipPlayerTest, LoopsAndSpeed) {
    ClipPlayer& player = MakePlayer();
    player.playAutomatically = false;
    player.AddClip(Slide("Loop", 1.0f, WrapMode::Loop), "Loop");
    player.Play("Loop");
    // Speed belongs to the state of one clip, not to the player.
    player.GetState("Loop").lock()->speed = 2.0f;
    // Shows time 0 and adds nothing, so it is kept apart from the six frames that count.
    world.Step(1, kFrame);
    world.Step(6, kFrame);  // 1.2 s of clip: 0.2 into the second pass
    EXPECT_NEAR(X(player), 2.0f, 1e-3f);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(ClipPlayerTest, AWrittenTimeIsShownAsWritten) {
    ClipPlayer& player = MakePlayer();
    player.playAutomatically = false;
    player.AddClip(Slide("Slide", 1.0f), "Slide");
    player.Play("Slide");
    world.Step(2, kFrame);
    // Holding the locked pointer keeps the state alive while the test goes on using it.
    const auto state = player.GetState("Slide").lock();
    // Three quarters of the 1 s clip, hence x = 7.5 on the next frame and 8.5 one frame later.
    state->SetNormalizedTime(0.75f);
    world.Step(1, kFrame);  // no frame's advance on top of the written time
    EXPECT_FLOAT_EQ(X(player), 7.5f);
    world.Step(1, kFrame);
    EXPECT_NEAR(X(player), 8.5f, 1e-4f);
}

TEST_F(ClipPlayerTest, SampleShowsThePoseWithoutTimePassing) {
    ClipPlayer& player = MakePlayer();
    player.playAutomatically = false;
    player.AddClip(Slide("Slide", 1.0f), "Slide");
    player.Play("Slide");
    player.GetState("Slide").lock()->SetTime(0.3f);
    // Applies the written time at once, with no step of the world: 0.3 s gives x = 3.
    player.Sample();
    EXPECT_FLOAT_EQ(X(player), 3.0f);
}

TEST_F(ClipPlayerTest, ScaledOrRealTime) {
    for (const AnimatorUpdateMode mode :
         {AnimatorUpdateMode::Normal, AnimatorUpdateMode::UnscaledTime}) {
        ClipPlayer& player = MakePlayer();
        player.updateMode = mode;
        player.SetClip(Slide("Slide", 1.0f));
        Time::SetTimeScale(0.0f);
        // The first frame shows time 0 and the other five add 0.5 s of real time, so x is 5;
        // scaled time adds nothing.
        world.Step(6, kFrame);
        const float expected = mode == AnimatorUpdateMode::UnscaledTime ? 5.0f : 0.0f;
        EXPECT_NEAR(X(player), expected, 1e-4f) << static_cast<int>(mode);
        // The scale is global and has to be back at 1 before the next pass and the next test.
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(ClipPlayerTest, EventsCallTheirHandlersOnce) {
    auto clip = Slide("Slide", 1.0f);
    // An event at time 0 fires on the first frame, although no time has passed yet.
    clip->AddEvent(0.0f, "Begin");
    clip->AddEvent({0.5f, "Half", 2.5f, 7, "text"});
    ClipPlayer& player = MakePlayer();
    std::vector<std::string> calls;
    player.AddEventHandler("Begin", [&](const AnimationEvent&) { calls.push_back("Begin"); });
    player.AddEventHandler("Half", [&](const AnimationEvent& e) {
        calls.push_back("Half " + std::to_string(e.intParameter) + " " + e.stringParameter);
    });
    player.SetClip(clip);
    world.Step(1, kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"Begin"}));
    world.Step(4, kFrame);
    EXPECT_EQ(calls.size(), 1u);
    world.Step(1, kFrame);  // 0.5 s reached exactly
    EXPECT_EQ(calls, (std::vector<std::string>{"Begin", "Half 7 text"}));
    // Runs past the end, where the clip rewinds to 0. That rewind must not fire Begin again.
    world.Step(10, kFrame);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ClipPlayerTest, ACopyHasStatesOfItsOwnAndNoHandlers) {
    GameObject& source = GameObject::CreateTemplate("Template");
    ClipPlayer& original = source.AddComponent<ClipPlayer>();
    original.playAutomatically = false;
    auto clip = Slide("Slide", 1.0f);
    // At time 0 the event is due on the copy's first frame, so a handler carried over would be
    // counted.
    clip->AddEvent(0.0f, "x");
    original.AddClip(clip, "Slide");
    int calls = 0;
    original.AddEventHandler("x", [&](const AnimationEvent&) { ++calls; });
    GameObject& copy = Instantiate(source);
    ClipPlayer* copied = copy.GetComponent<ClipPlayer>();
    ASSERT_NE(copied, nullptr);
    copied->Play("Slide");
    EXPECT_TRUE(copied->IsPlaying("Slide"));
    // Playing the copy must not touch the original, which shows that the two do not share a state.
    EXPECT_FALSE(original.IsPlaying("Slide"));
    world.Step(2, kFrame);
    EXPECT_EQ(calls, 0);  // the template's hook-up does not travel with the copy
    EXPECT_GT(copy.transform().localPosition().x, 0.0f);
}

}  // namespace
}  // namespace engine
