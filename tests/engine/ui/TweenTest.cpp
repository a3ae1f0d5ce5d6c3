// Tweens: timing on scaled and real time, delays, eases, loops, sequences, killing by target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sequence.h"
#include "engine/ui/Tween.h"
#include "support/UiWorld.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Vector3;

// Runs tweens and sequences against a world stepped by hand and checks values, callbacks and
// active state at chosen moments. Most tests animate a plain float through Linear, which makes the
// expected value a matter of simple arithmetic; others animate transforms, canvas groups, images
// and rects. Time moves on only when the world is stepped, through Seconds or directly, so a tween
// created in a test does nothing until then. The two Ease tests evaluate the curves without a
// world.
class TweenTest : public testing_support::UiWorld {
protected:
    // A linear number tween from 0 to 1 over the duration, writing into value.
    Tween Linear(float& value, float duration = 1.0f) {
        // The setter holds a reference to value, so the float has to outlive the tween, or the
        // tween must be killed or finished before the float goes out of scope.
        return Tween::Number(0.0f, 1.0f, duration, [&value](float v) { value = v; })
            .SetEase(Ease::Linear);
    }
    // Rounds to the nearest number of frames. Without the 0.5, a quotient such as 0.3 / 0.05 that
    // lands just under 6 would be cut to 5 frames.
    void Seconds(double seconds, double frame = 0.05) {
        world.Step(static_cast<int>(seconds / frame + 0.5), frame);
    }
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Counts on InOutBounce being the last enumerator and on the values having no gaps; a curve
    // added after it would not be covered here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(engine::EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::EvaluateEase(ease, 1.0f), 1.0f);
        // Input outside 0 to 1 is held at the nearer end, also for the curves that overshoot in
        // between.
        EXPECT_EQ(engine::EvaluateEase(ease, -3.0f), 0.0f);
        EXPECT_EQ(engine::EvaluateEase(ease, 7.0f), 1.0f);
    }
}

TEST(Ease, ShapesOfTheCommonCurves) {
    struct Point {
        Ease ease;
        float t;
        float value;
    };
    // Values worked out by hand. OutQuad is 1 - 0.5 * 0.5 = 0.75, InOutQuad in its first half is 2
    // * 0.25 * 0.25 = 0.125, and OutSine at a third is the sine of 30 degrees. OutBounce first
    // touches 1 at 1/2.75.
    const Point points[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(static_cast<int>(p.ease));
        EXPECT_NEAR(engine::EvaluateEase(p.ease, p.t), p.value, 1e-5f);
    }
    // Samples the curve at 0.01 to 0.99 and returns its highest or lowest value. The search starts
    // at -10 or 10, beyond what the curves reach, so the first sample replaces it.
    auto extreme = [](Ease ease, bool highest) {
        float found = highest ? -10.0f : 10.0f;
        for (int i = 1; i < 100; ++i) {
            const float v = engine::EvaluateEase(ease, i / 100.0f);
            found = highest ? std::max(found, v) : std::min(found, v);
        }
        return found;
    };
    EXPECT_GT(extreme(Ease::OutBack, true), 1.05f);
    EXPECT_LT(extreme(Ease::InBack, false), -0.05f);
    EXPECT_GT(extreme(Ease::OutElastic, true), 1.1f);
    // A bounce falls back from 1 and does not pass it, unlike the back and elastic curves above.
    EXPECT_LE(extreme(Ease::OutBounce, true), 1.0f);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPausedAndScaledOnesWait) {
    GameObject& button = GameObject::Create("Button");
    GameObject& other = GameObject::Create("Other");
    engine::Time::SetTimeScale(0.0f);
    // SetUpdate(true) puts this tween on real time. The other keeps the default, which follows the
    // time scale.
    Tween::Scale(button.transform(), 1.1f, 0.1f).SetUpdate(true);
    Tween scaled = Tween::Scale(other.transform(), 2.0f, 0.1f);
    // Six frames make 0.1 s of real time, the button tween's full length, and no game time at all.
    world.Step(6, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(other.transform().localScale().x, 1.0f);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FLOAT_EQ(scaled.Elapsed(), 0.0f);

    engine::Time::SetTimeScale(0.5f);
    world.Step(6, 1.0 / 60.0);  // 0.05 s of game time: halfway, eased OutQuad by default
    // Halfway, OutQuad gives 0.75, and from 1 towards 2 that is 1.75.
    EXPECT_NEAR(other.transform().localScale().x, 1.75f, 1e-4f);
    world.Step(6, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(other.transform().localScale().x, 2.0f);
    EXPECT_FALSE(scaled.IsActive());
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelay) {
    GameObject& box = GameObject::Create("Box");
    bool started = false;
    Tween tween = Tween::LocalMove(box.transform(), {10.0f, 0.0f, 0.0f}, 1.0f)
                      .SetDelay(0.5f)
                      .SetEase(Ease::Linear)
                      .OnStart([&] { started = true; });
    Seconds(0.3);
    EXPECT_FALSE(started);
    // Moved while the delay still runs: the tween has to start from this 4, not from the 0 the box
    // had when the tween was made.
    box.transform().SetLocalPosition({4.0f, 0.0f, 0.0f});
    // The delay of 0.5 s is now just used up, so the tween has started but has not yet moved the
    // box.
    Seconds(0.2);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(box.transform().localPosition().x, 4.0f);
    Seconds(0.5);
    // Halfway from 4 to 10 is 7; a start value read too early would give 5.
    EXPECT_NEAR(box.transform().localPosition().x, 7.0f, 1e-4f);
    // Elapsed leaves out the delay: a full second has passed, and half of it counts.
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-5f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(box.transform().localPosition().x, 10.0f);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNext) {
    // The tween writes values from 0 to 1, so -1 shows that nothing has been written yet. Other
    // tests here use the same marker.
    float value = -1.0f;
    GameObject& host = GameObject::Create("Host");
    host.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The inner tween is created inside the frame step that fires this callback.
    Tween first = Tween::DelayedCall(0.1f, [&] { Linear(value, 0.2f); });
    Seconds(0.1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FLOAT_EQ(value, -1.0f);
    Seconds(0.1);
    // Two frames of 0.05 s out of 0.2 s. Had the tween also advanced in the frame that made it,
    // this would be 0.75.
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ATweenCallbackMayBringUpTheFirstCanvas) {
    // The callback runs inside the tween system's frame step and adds the UI system.
    engine::Canvas* made = nullptr;
    Tween::DelayedCall(0.1f, [&] { made = &MakeCanvas("Late"); });
    // Gives the engine a system still to step once the callback has added one in the middle of the
    // frame.
    world.engine().AddSystem(std::make_unique<engine::System>());  // one stepped after it
    Seconds(0.2);
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->rectTransform().rect().width, 1280.0f);
}

// A loop lasts one second, so in the unfinished cases the whole part of at is the number of
// completed loops and the fraction is the place within the current one.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    double at;
    float value;
    int completedLoops;
    bool active;
};

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    // Yoyo plays every second loop backwards. At 1.25 the second loop has come back a quarter, to
    // 0.75; two loops finish at 0 and three at 1. A count of -1 repeats without end, so those rows
    // stay active.
    const LoopCase cases[] = {
        {"restart, second loop", 3, LoopType::Restart, 1.5, 0.5f, 1, true},
        {"restart, done", 3, LoopType::Restart, 3.0, 1.0f, 3, false},
        {"yoyo, on the way back", 2, LoopType::Yoyo, 1.25, 0.75f, 1, true},
        {"yoyo, back at the start", 2, LoopType::Yoyo, 2.0, 0.0f, 2, false},
        {"yoyo, three loops end at the end", 3, LoopType::Yoyo, 3.0, 1.0f, 3, false},
        {"endless", -1, LoopType::Restart, 10.5, 0.5f, 10, true},
        {"endless yoyo", -1, LoopType::Yoyo, 11.5, 0.5f, 11, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float value = -1.0f;
        int steps = 0;
        bool completed = false;
        Tween tween = Linear(value).SetLoops(c.loops, c.type);
        // The step callback fires at the end of each loop, the last included; the completion
        // callback fires only when the tween finishes as a whole.
        tween.OnStepComplete([&] { ++steps; }).OnComplete([&] { completed = true; });
        Seconds(c.at);
        EXPECT_NEAR(value, c.value, 1e-4f);
        EXPECT_EQ(tween.CompletedLoops(), c.completedLoops);
        EXPECT_EQ(steps, c.completedLoops);
        EXPECT_EQ(tween.IsActive(), c.active);
        EXPECT_EQ(completed, !c.active);
        // The endless rows are still running and refer to this iteration's value, steps and
        // completed, so they have to be stopped before those go out of scope.
        tween.Kill();
    }
}

TEST_F(TweenTest, SequencesPlaceTweensAndCallbacksOnOneTimeline) {
    float a = -1.0f;
    float b = -1.0f;
    float c = -1.0f;
    float d = -1.0f;
    std::vector<std::string> calls;
    Sequence sequence = Sequence::Create();
    // The timeline in seconds: a and b run from 0 to 1, c from 1 to 1.5, and the interval reaches
    // 2, where "end" sits. Insert takes absolute times and leaves the append position alone: d
    // runs from 0.25 to 0.75 and "half" falls at 0.5. The total is therefore 2.
    sequence.Append(Linear(a))
        .Join(Linear(b))
        .Append(Linear(c, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("end"); })
        .Insert(0.25f, Linear(d, 0.5f))
        .InsertCallback(0.5f, [&] { calls.push_back("half"); });
    sequence.OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);

    // Frames of 0.25 s, exact in binary, land right on the marks of the timeline.
    Seconds(0.25, 0.25);
    EXPECT_NEAR(a, 0.25f, 1e-5f);
    EXPECT_NEAR(b, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(c, -1.0f);  // not reached: left as it was
    // d begins at exactly this moment, so its start value is already written.
    EXPECT_FLOAT_EQ(d, 0.0f);
    Seconds(0.25, 0.25);
    EXPECT_NEAR(d, 0.5f, 1e-5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"half"}));
    // Now at 1.25: a and d are finished, and c is 0.25 s into its 0.5 s.
    Seconds(0.75, 0.25);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(d, 1.0f);
    EXPECT_NEAR(c, 0.5f, 1e-5f);
    Seconds(0.75, 0.25);
    EXPECT_FLOAT_EQ(c, 1.0f);
    // A callback placed at the very end still fires, and does so before the sequence reports
    // completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"half", "end", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRewindOrPlayBackwards) {
    float value = -1.0f;
    int halfway = 0;
    int steps = 0;
    Sequence restart = Sequence::Create();
    restart.Append(Linear(value)).InsertCallback(0.5f, [&] { ++halfway; });
    restart.SetLoops(2, LoopType::Restart).OnStepComplete([&] { ++steps; });
    // A quarter into the second loop. The callback has been counted once: rewinding to the start
    // does not fire it.
    Seconds(1.25, 0.25);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    EXPECT_EQ(halfway, 1);
    Seconds(0.75, 0.25);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(halfway, 2);
    EXPECT_EQ(steps, 2);

    float back = -1.0f;
    int passes = 0;
    Sequence yoyo = Sequence::Create();
    // Playing backwards crosses the callback at 0.5 again, at 1.5 s overall, which makes the
    // second pass.
    yoyo.Append(Linear(back)).InsertCallback(0.5f, [&] { ++passes; });
    yoyo.SetLoops(2, LoopType::Yoyo);
    Seconds(1.25, 0.25);
    EXPECT_NEAR(back, 0.75f, 1e-5f);
    Seconds(0.75, 0.25);
    EXPECT_FLOAT_EQ(back, 0.0f);
    EXPECT_EQ(passes, 2);
}

TEST_F(TweenTest, SequenceOnRealTimeCarriesItsTweens) {
    GameObject& popup = GameObject::Create("Popup");
    popup.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::Time::SetTimeScale(0.0f);
    Sequence pop = Sequence::Create();
    // At 0.025 s a frame, growing takes 7 frames and settling back takes 3, matching the two Step
    // calls below.
    pop.Append(Tween::Scale(popup.transform(), 1.15f, 0.175f).SetEase(Ease::Linear))
        .Append(Tween::Scale(popup.transform(), 1.0f, 0.075f).SetEase(Ease::Linear));
    // Set on the sequence alone. Its tweens were not put on real time themselves, and with game
    // time stopped they move because the sequence carries them.
    pop.SetUpdate(true);
    world.Step(7, 0.025);
    EXPECT_NEAR(popup.transform().localScale().x, 1.15f, 1e-4f);
    world.Step(3, 0.025);
    EXPECT_FLOAT_EQ(popup.transform().localScale().x, 1.0f);
    EXPECT_FALSE(pop.IsActive());
}

TEST_F(TweenTest, KillByTargetStopsEveryTweenOfIt) {
    engine::Canvas& canvas = MakeCanvas();
    auto& panel = MakeFill("panel", canvas);
    auto& group = panel.gameObject().AddComponent<engine::CanvasGroup>();
    auto& image = MakeFill("image", panel).gameObject().AddComponent<engine::Image>();
    // The first two tweens target components of the panel's own object and the third an image on
    // its child. Killing by the panel must therefore count two and leave the child's fade running.
    Tween::Move(panel.transform(), {100.0f, 0.0f, 0.0f}, 1.0f);
    Tween::Fade(group, 0.0f, 1.0f);
    Tween fade = Tween::Fade(image, 0.0f, 1.0f);
    bool killedCallback = false;
    fade.OnKill([&] { killedCallback = true; });
    Seconds(0.5);
    EXPECT_TRUE(Tween::IsTweening(image));
    EXPECT_EQ(Tween::PlayingCount(), 3);

    // By the game object: the tweens of its components go too.
    EXPECT_EQ(Tween::KillTweensOf(panel.gameObject()), 2);
    // Kept so that the later check can show the alpha no longer moves once its tween is killed.
    const float alphaWhenKilled = group.alpha();
    // The true argument finishes the tween before it goes: the image jumps to alpha 0 and is not
    // left halfway.
    EXPECT_EQ(Tween::KillTweensOf(image, true), 1);
    EXPECT_FLOAT_EQ(image.color().a, 0.0f);
    EXPECT_TRUE(killedCallback);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(group.alpha(), alphaWhenKilled);
    EXPECT_EQ(Tween::PlayingCount(), 0);
    EXPECT_EQ(Tween::KillTweensOf(image), 0);
}

TEST_F(TweenTest, KillCompleteAndPause) {
    float value = -1.0f;
    bool completed = false;
    Tween tween = Linear(value).OnComplete([&] { completed = true; });
    Seconds(0.2);
    // The half second spent paused does not count, so after Play the value goes on from 0.2.
    tween.Pause();
    Seconds(0.5);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    tween.Play();
    Seconds(0.2);
    EXPECT_NEAR(value, 0.4f, 1e-5f);
    // Jumps to the end value, fires OnComplete and ends the tween, all without a step.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());

    float other = -1.0f;
    completed = false;
    Tween plain = Linear(other).OnComplete([&] { completed = true; });
    Seconds(0.3);
    // Unlike Complete, Kill leaves the value where it is and does not fire OnComplete.
    plain.Kill();
    EXPECT_FALSE(completed);
    Seconds(1.0);
    EXPECT_NEAR(other, 0.3f, 1e-5f);
    // Calls on a dead tween do nothing.
    plain.Complete();
    // The setter on a dead tween still returns something that can be chained on.
    plain.SetDelay(1.0f).Play();
    EXPECT_FALSE(completed);

    float endless = -1.0f;
    Tween forever = Linear(endless).SetLoops(-1, LoopType::Yoyo);
    Seconds(1.5);
    // There is no last loop to jump to. At 1.5 s the value is on its way back, yet Complete puts
    // it at the end value of 1.
    forever.Complete();
    EXPECT_FLOAT_EQ(endless, 1.0f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsSilently) {
    GameObject& doomed = GameObject::Create("Doomed");
    bool completed = false;
    bool killed = false;
    Tween move = Tween::Move(doomed.transform(), {5.0f, 0.0f, 0.0f}, 1.0f);
    // Losing the target counts neither as completing nor as being killed, so both flags have to
    // stay false.
    move.OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Sequence sequence = Sequence::Create();
    GameObject& alsoDoomed = GameObject::Create("AlsoDoomed");
    float after = -1.0f;
    sequence.Append(Tween::Scale(alsoDoomed.transform(), 2.0f, 0.5f)).Append(Linear(after, 0.5f));
    Seconds(0.2);
    engine::Destroy(doomed);
    engine::Destroy(alsoDoomed);
    // 1.2 s in all, longer than the move and than both halves of the sequence, so a completion
    // callback that was going to fire would have done so by now.
    Seconds(1.0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_FALSE(killed);
    // The sequence carries on past the lost tween.
    EXPECT_FLOAT_EQ(after, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, RotationTakesTheShortWayOrSpinsThroughTheAngles) {
    GameObject& wheel = GameObject::Create("Wheel");
    Tween::Rotate(wheel.transform(), {0.0f, 0.0f, 270.0f}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    // The short way to 270 is -90: halfway is -45, that is 315.
    EXPECT_NEAR(wheel.transform().eulerAngles().z, 315.0f, 1e-2f);
    Seconds(0.5);
    GameObject& spinner = GameObject::Create("Spinner");
    // In this mode the angle is run through as given: 0.4 of 720 is 288. By the short way, 720
    // would be no turn at all.
    Tween::LocalRotate(spinner.transform(), {0.0f, 0.0f, 720.0f}, 1.0f,
                       engine::RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    Seconds(0.4);
    EXPECT_NEAR(spinner.transform().localEulerAngles().z, 288.0f, 1e-2f);
}

TEST_F(TweenTest, AnchoredMoveAndColourOnUiTargets) {
    engine::Canvas& canvas = MakeCanvas();
    auto& rect = MakeRect("card", canvas);
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    // Time runs at normal speed here, so this real-time tween and the scaled one below are both
    // halfway after 0.2 s.
    Tween::AnchoredMove(rect, {1280.0f, 0.0f}, 0.4f).SetEase(Ease::Linear).SetUpdate(true);
    Tween::ColorTo(image, engine::Color::red, 0.4f).SetEase(Ease::Linear);
    Seconds(0.2);
    EXPECT_NEAR(rect.anchoredPosition().x, 640.0f, 1e-3f);
    // The image starts white, so on the way to red its green falls from 1 to 0.
    EXPECT_NEAR(image.color().g, 0.5f, 1e-5f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 1280.0f);
    EXPECT_EQ(image.color(), engine::Color::red);
}

}  // namespace
