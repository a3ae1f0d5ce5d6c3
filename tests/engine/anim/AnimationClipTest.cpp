/*
 * Checks how keyframed clips keep time and how their values reach the objects of a scene. The clip
 * tests need no world: they look at a clip's length, the replacing of curves, the wrapping of time
 * and the events that a step passes. The mixer tests build objects in the fixture's world, give a
 * mixer on the root object one or more clips, each with a time and a weight, then call Apply and
 * read the result back from the transforms and components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathExpect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::Near;

AnimationEvent Event(float time, std::string name) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(name);
    return event;
}

// With no length set, the latest key of any curve counts, whatever object it animates: 0.75 wins
// over the child's 0.5. A set length then overrides the curves, here going well past the last key.
TEST(AnimationClipTest, LengthIsTheLastKeyUnlessSet) {
    AnimationClip clip("Slide");
    EXPECT_FLOAT_EQ(clip.length(), 0.0f);
    clip.SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 0.75f, 1));
    clip.SetCurve("Child", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0, 0, 0.5f, 1));
    EXPECT_FLOAT_EQ(clip.length(), 0.75f);
    clip.SetLength(2.0f);
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);
    clip.SetLength(-1.0f);  // a negative length is none, not a time running backwards
    EXPECT_FLOAT_EQ(clip.length(), 0.0f);
}

// A curve is identified by its path and property, or by its path and name for a float curve. Five
// calls therefore leave three bindings, and a replacement keeps its place in the list: index 0
// holds the second position curve (5) and index 1 the second "Glow" (2).
TEST(AnimationClipTest, ACurveOnTheSamePropertyReplacesTheOld) {
    AnimationClip clip;
    clip.SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 1, 1));
    clip.SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 5, 1, 6));
    clip.SetFloatCurve("", "Glow", AnimationCurve::Constant(0, 1, 1), {});
    clip.SetFloatCurve("", "Glow", AnimationCurve::Constant(0, 1, 2), {});
    clip.SetFloatCurve("", "Other", AnimationCurve::Constant(0, 1, 3), {});
    ASSERT_EQ(clip.bindings().size(), 3u);
    EXPECT_FLOAT_EQ(clip.bindings()[0].curve.Evaluate(0), 5.0f);
    EXPECT_FLOAT_EQ(clip.bindings()[1].curve.Evaluate(0), 2.0f);
}

TEST(AnimationClipTest, WrapTimeFollowsTheWrapMode) {
    struct Case {
        WrapMode mode;
        float time;
        float expected;
    };
    // The clip lasts 2 seconds. Loop takes the remainder, so 4.0 lands on 0 and not on the end.
    // PingPong runs back on every second pass: 2.5 gives 4 - 2.5 = 1.5, and 4.5 is 0.5 into the
    // next forward pass.
    const Case cases[] = {
        {WrapMode::Once, -1.0f, 0.0f},    {WrapMode::Once, 0.5f, 0.5f},
        {WrapMode::Once, 3.0f, 2.0f},     {WrapMode::ClampForever, 5.0f, 2.0f},
        {WrapMode::Loop, 2.5f, 0.5f},     {WrapMode::Loop, 4.0f, 0.0f},
        {WrapMode::PingPong, 2.5f, 1.5f}, {WrapMode::PingPong, 4.5f, 0.5f},
    };
    for (const Case& c : cases) {
        AnimationClip clip("c", c.mode);
        clip.SetLength(2.0f);
        EXPECT_FLOAT_EQ(clip.WrapTime(c.time), c.expected)
            << static_cast<int>(c.mode) << " at " << c.time;
    }
    AnimationClip empty;
    EXPECT_FLOAT_EQ(empty.WrapTime(3.0f), 0.0f);  // a clip of no length never divides by 0
}

// A step covers the times after its start up to and including its end, so consecutive steps
// neither miss an event nor fire it twice. Only the first step sets includeFrom, or an event at
// time 0 would be lost.
TEST(AnimationClipTest, EventsPassedInASpan) {
    const std::vector<AnimationEvent> events = {Event(0.0f, "start"), Event(0.5f, "mid"),
                                                Event(1.0f, "end")};
    struct Case {
        const char* what;
        bool looping;
        float from;
        float to;
        bool includeFrom;
        std::vector<std::string> expected;
    };
    // In a loop the end of one pass and the start of the next are the same moment, and the end
    // fires first. From 0.9 to 1.6 that gives "end" and "start" at 1.0, then "mid" at 1.5.
    const Case cases[] = {
        {"first step includes the start", false, 0.0f, 0.1f, true, {"start"}},
        {"later steps exclude their start", false, 0.0f, 0.1f, false, {}},
        {"a time reached exactly fires", false, 0.1f, 0.5f, false, {"mid"}},
        {"one long step passes several", false, 0.1f, 2.0f, false, {"mid", "end"}},
        {"past the end of a one-shot nothing more", false, 1.0f, 3.0f, false, {}},
        {"a loop fires again on its next pass", true, 0.9f, 1.6f, false, {"end", "start", "mid"}},
        {"two passes in one step",
         true,
         0.25f,
         2.25f,
         false,
         {"mid", "end", "start", "mid", "end", "start"}},
        {"a step backwards fires nothing", false, 0.8f, 0.2f, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fired;
        ForEachEventPassed(events, 1.0f, c.looping, c.from, c.to, c.includeFrom,
                           [&](const AnimationEvent& e) { fired.push_back(e.functionName); });
        EXPECT_EQ(fired, c.expected) << c.what;
    }
}

// Events at the same time keep the order they were added in: "b" stays ahead of "c", both at 0.5.
TEST(AnimationClipTest, EventsStayInTimeOrder) {
    AnimationClip clip;
    clip.AddEvent(0.5f, "b");
    clip.AddEvent(0.1f, "a");
    clip.AddEvent(0.5f, "c");
    ASSERT_EQ(clip.events().size(), 3u);
    EXPECT_EQ(clip.events()[0].functionName, "a");
    EXPECT_EQ(clip.events()[1].functionName, "b");
    EXPECT_EQ(clip.events()[2].functionName, "c");
}

// GoogleTest builds a new fixture for each test, so the world exists before the body creates its
// objects and is not shared between tests.
class ClipMixerTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
};

TEST_F(ClipMixerTest, EveryKindOfPropertyIsWritten) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Panel");
    // The path "Panel" is looked up by name below the mixer's root, so the child has to be
    // parented before the clip is applied.
    child.transform().SetParent(&root.transform(), false);
    child.AddComponent<RectTransform>();
    child.AddComponent<CanvasGroup>();
    float glow = -1.0f;
    GameObject* glowTarget = nullptr;

    AnimationClip clip;
    clip.SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 4));
    clip.SetCurve("", AnimatedProperty::LocalEulerY, AnimationCurve::Linear(0, 0, 1, 90));
    clip.SetCurve("", AnimatedProperty::LocalScaleZ, AnimationCurve::Linear(0, 1, 1, 3));
    clip.SetCurve("Panel", AnimatedProperty::AnchoredPositionX,
                  AnimationCurve::Linear(0, 100, 1, 0));
    clip.SetCurve("Panel", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, 0, 1, 1));
    // The setter receives the object its path led to. It captures the locals by reference, so they
    // have to outlive the Apply call.
    clip.SetFloatCurve("Panel", "Glow", AnimationCurve::Linear(0, 0, 1, 10),
                       [&](GameObject& target, float value) {
                           glowTarget = &target;
                           glow = value;
                       });
    // A path that leads to no object must not keep the other curves from being written.
    clip.SetCurve("Missing/Path", AnimatedProperty::LocalPositionX,
                  AnimationCurve::Linear(0, 0, 1, 1));  // skipped

    ClipMixer mixer(root);
    mixer.Add(clip, 0.5f, 1.0f);
    mixer.Apply();
    // At time 0.5 and full weight each value is the middle of its curve: scale 1 to 3 gives 2,
    // anchored x 100 to 0 gives 50. Axes without a curve keep what they had.
    EXPECT_TRUE(Near(root.transform().localPosition(), {0, 2, 0}));
    EXPECT_TRUE(testing::SameRotation(root.transform().localRotation(), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(Near(root.transform().localScale(), {1, 1, 2}));
    EXPECT_FLOAT_EQ(RectTransform::Of(child)->anchoredPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(child.GetComponent<CanvasGroup>()->alpha(), 0.5f);
    EXPECT_EQ(glowTarget, &child);
    EXPECT_FLOAT_EQ(glow, 5.0f);
}

TEST_F(ClipMixerTest, WeightsBlendAndTheRestKeepsTheCurrentValue) {
    GameObject& root = GameObject::Create("Root");
    AnimationClip left;
    left.SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, -10));
    AnimationClip right;
    right.SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, 10));
    struct Case {
        float leftWeight;
        float rightWeight;
        float start;
        float expected;
    };
    // Weights adding up to less than 1 leave the remainder to the current value: 0.25 * 10 + 0.75
    // * 100 = 77.5. At a full 1 the start no longer counts: 0.25 * -10 + 0.75 * 10 = 5.
    const Case cases[] = {
        {0.5f, 0.5f, 100.0f, 0.0f},    // full weight: the mix alone
        {0.25f, 0.75f, 100.0f, 5.0f},  //
        {0.0f, 0.25f, 100.0f, 77.5f},  // a quarter of the way from where it stands
        {2.0f, 2.0f, 100.0f, 0.0f},    // more than full weight is normalised
        {0.0f, 0.0f, 100.0f, 100.0f},  // nothing keyed: untouched
    };
    for (const Case& c : cases) {
        // The start is set again for each case, since a partial weight blends from the current
        // position and would otherwise pick up the previous case's result.
        root.transform().SetLocalPosition({c.start, 0, 0});
        ClipMixer mixer(root);
        mixer.Add(left, 0.0f, c.leftWeight);
        mixer.Add(right, 0.0f, c.rightWeight);
        mixer.Apply();
        EXPECT_FLOAT_EQ(root.transform().localPosition().x, c.expected)
            << c.leftWeight << " / " << c.rightWeight;
    }
}

// A plain average of 350 and 10 would be 180, facing backwards. The two are only 20 degrees apart
// across zero, so equal weights meet at 0.
TEST_F(ClipMixerTest, AnglesBlendTheShortWayRound) {
    GameObject& root = GameObject::Create("Root");
    AnimationClip a;
    a.SetCurve("", AnimatedProperty::LocalEulerY, AnimationCurve::Constant(0, 1, 350));
    AnimationClip b;
    b.SetCurve("", AnimatedProperty::LocalEulerY, AnimationCurve::Constant(0, 1, 10));
    ClipMixer mixer(root);
    mixer.Add(a, 0.0f, 0.5f);
    mixer.Add(b, 0.0f, 0.5f);
    mixer.Apply();
    EXPECT_TRUE(testing::SameRotation(root.transform().localRotation(), Quat::Identity));
}

// Only the Y angle is keyed, so the 30 degrees about X set beforehand must survive when the whole
// rotation is written back.
TEST_F(ClipMixerTest, AKeyedAxisLeavesTheOtherAxesOfTheTurn) {
    GameObject& root = GameObject::Create("Root");
    root.transform().SetLocalEulerAngles({30, 0, 0});
    AnimationClip clip;
    clip.SetCurve("", AnimatedProperty::LocalEulerY, AnimationCurve::Constant(0, 1, 60));
    ClipMixer mixer(root);
    mixer.Add(clip, 0.0f, 1.0f);
    mixer.Apply();
    EXPECT_TRUE(testing::SameRotation(root.transform().localRotation(), Quat::Euler(30, 60, 0)));
}

}  // namespace
}  // namespace engine
