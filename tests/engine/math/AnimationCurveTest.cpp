/*
 * Checks keyframed curve evaluation and editing against values worked out by hand. Most evaluation
 * tests build a curve from brace-listed keys, given as time, value, in tangent and out tangent,
 * and pass time and value pairs to one sampling helper. The editing tests instead call the
 * mutating methods in sequence on a single curve, so the index each call returns depends on the
 * edits before it. The tangent tests first let the curve compute its own slopes, then read the
 * keys back or sample between them.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace engine;

struct Sample {
    float time;
    float value;
};

// The tolerance is absolute, so it suits the small values used here. The weighted test passes a
// looser one. The failing time is printed because one call covers many samples.
void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples,
                   float tolerance = 1e-5f) {
    for (const auto& s : samples) {
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, tolerance) << "at time " << s.time;
    }
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    const AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(empty.length(), 0);
    // The tangents of 5 are there to be ignored: a lone key has no segment, so the value stays 7
    // both before and after it.
    const AnimationCurve single{{2.0f, 7.0f, 5.0f, 5.0f}};
    ExpectSamples(single, {{-10, 7}, {2, 7}, {30, 7}});
}

TEST(AnimationCurve, LinearConstantAndEaseInOut) {
    ExpectSamples(AnimationCurve::Linear(0, 0, 1, 1),
                  {{0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1, 1}});
    // The slope is (0 - 10) / (3 - 1) = -5, so half a unit past the start gives 10 - 2.5 = 7.5.
    ExpectSamples(AnimationCurve::Linear(1, 10, 3, 0), {{1.5f, 7.5f}, {2, 5}});
    ExpectSamples(AnimationCurve::Constant(0, 5, 3), {{0, 3}, {2.5f, 3}, {5, 3}});
    // Flat tangents: 3s^2 - 2s^3.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1),
                  {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});
    // Time 1 is halfway through the segment, where the ease gives 0.5, so the value is 2 + 0.5 * 2
    // = 3.
    ExpectSamples(AnimationCurve::EaseInOut(0, 2, 2, 4), {{1, 3}});
    // Equal end times: a jump, no division by zero.
    const AnimationCurve jump = AnimationCurve::Linear(1, 0, 1, 5);
    EXPECT_TRUE(std::isfinite(jump.Evaluate(1)));
}

TEST(AnimationCurve, HermiteMatchesKnownValues) {
    // Slopes 0 and 4 at t = 0 and 2 are those of y = t^2, which a cubic Hermite reproduces.
    const AnimationCurve parabola{{0, 0, 0, 0}, {2, 4, 4, 4}};
    ExpectSamples(parabola, {{0.5f, 0.25f}, {1, 1}, {1.5f, 2.25f}});
    // Three keys: each segment uses its own two keys.
    const AnimationCurve tent{{0, 0, 1, 1}, {1, 1, 1, -1}, {2, 0, -1, -1}};
    ExpectSamples(tent, {{0.5f, 0.5f}, {1, 1}, {1.5f, 0.5f}});
}

TEST(AnimationCurve, HoldsEndValuesOutsideTheKeys) {
    // Steep tangents make extrapolation visible: following the slope of 10 back to time 0.999
    // would give 2.99 instead of the held 3.
    const AnimationCurve curve{{1, 3, 10, 10}, {2, 5, 10, 10}};
    ExpectSamples(curve, {{-100, 3}, {0.999f, 3}, {1, 3}, {2, 5}, {2.001f, 5}, {1e9f, 5}});
    // NaN fails every ordered comparison, so a key search needs a defined outcome for it. Here it
    // reads as the first key's value.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 3);
    EXPECT_EQ(curve.Evaluate(-std::numeric_limits<float>::infinity()), 3);
}

TEST(AnimationCurve, WeightedTangentsBendTheSegment) {
    Keyframe start{0, 0, 0, 0};
    // A weight is paired with a mode flag naming its side: the start key weights its outgoing
    // tangent and the end key its incoming one, the two that shape this segment.
    start.outWeight = 1;
    start.weightedMode = WeightedMode::Out;
    Keyframe end{1, 1, 0, 0};
    end.inWeight = 1;
    end.weightedMode = WeightedMode::In;
    const AnimationCurve curve{start, end};
    // Bezier (0,0) (1,0) (0,1) (1,1): at u = 1/4 it passes (0.4375, 0.15625).
    ExpectSamples(curve, {{0.4375f, 0.15625f}, {0.5f, 0.5f}, {0.5625f, 0.84375f}}, 1e-4f);
    // The same keys unweighted are the plain ease, a different curve.
    EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.4375f), 0.40674f, 1e-4f);
}

TEST(AnimationCurve, WeightsOfOneThirdMatchTheUnweightedCurve) {
    Keyframe a{0, 1, 0, 3};
    Keyframe b{2, -1, -2, 0};
    const AnimationCurve plain{a, b};
    // Only the mode changes and the weights keep their defaults, so the match also pins those
    // defaults at one third. With handles at thirds, Bezier time is linear in its parameter and
    // the curve reduces to the plain Hermite form.
    a.weightedMode = WeightedMode::Both;
    b.weightedMode = WeightedMode::Both;
    const AnimationCurve weighted{a, b};
    // The step 0.125 is exact in binary, so the loop lands on 2 and includes the last key.
    for (float t = 0; t <= 2; t += 0.125f) {
        EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-4f) << t;
    }
}

TEST(AnimationCurve, ExtremeWeightsStayFinite) {
    // Zero weights put this handle on its own key, while the other key asks for 3. Only finiteness
    // is checked, not the shape.
    Keyframe a{0, 0, 5, 5, 0, 0, WeightedMode::Both};
    Keyframe b{1, 1, -5, -5, 3, 3, WeightedMode::Both};  // weight above 1 is clamped
    const AnimationCurve curve{a, b};
    for (float t = 0; t <= 1; t += 0.05f) {
        EXPECT_TRUE(std::isfinite(curve.Evaluate(t))) << t;
    }
}

TEST(AnimationCurve, InfiniteTangentMakesAStep) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent holds the left value through the segment, so 0.99 still reads 1, and the
    // new value applies from time 1 itself. The second segment has flat tangents and eases as
    // usual, giving 2.5 at its middle.
    const AnimationCurve stepped{{0, 1, 0, inf}, {1, 2, inf, 0}, {2, 3, 0, 0}};
    ExpectSamples(stepped, {{0.5f, 1}, {0.99f, 1}, {1, 2}, {1.5f, 2.5f}});
}

TEST(AnimationCurve, KeysStaySortedThroughEdits) {
    // The keys are listed out of order on purpose, since construction has to sort them.
    AnimationCurve curve{{2, 20}, {0, 0}, {1, 10}};
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[0].time, 0);
    EXPECT_EQ(curve[2].time, 2);

    // The result is the index after insertion: among times 0, 1, 1.5 and 2 the new key is number
    // 2.
    EXPECT_EQ(curve.AddKey(Keyframe{1.5f, 15}), 2);
    EXPECT_EQ(curve.AddKey(Keyframe{1.5f, 99}), -1);  // time taken
    EXPECT_EQ(curve[2].value, 15);
    EXPECT_EQ(curve.AddKey(-1, -10), 0);
    EXPECT_EQ(curve.length(), 5);

    // Moving a key can change its index. The key at -1 goes to time 3, past the other four, and
    // comes back as index 4.
    EXPECT_EQ(curve.MoveKey(0, Keyframe{3, 30}), 4);
    EXPECT_EQ(curve[4].time, 3);
    EXPECT_EQ(curve.MoveKey(4, Keyframe{1, 77}), 4);  // 1 is taken: the key keeps time 3
    EXPECT_EQ(curve[4].value, 77);
    EXPECT_EQ(curve[4].time, 3);

    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 4);
    for (int i = 1; i < curve.length(); ++i) {
        // The strict comparison also rules out two keys sharing a time.
        EXPECT_LT(curve[i - 1].time, curve[i].time);
    }
}

TEST(AnimationCurve, SmoothTangentsBlendNeighbourSlopes) {
    AnimationCurve curve{{0, 0}, {1, 2}, {3, 2}};  // slopes 2 in, 0 out at the middle key
    // Weight 0 averages the two slopes equally, (2 + 0) / 2 = 1, although the second segment is
    // twice as long. Weight 1 takes only the incoming slope and -1 only the outgoing one.
    curve.SmoothTangents(1, 0);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 1);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 1);
    curve.SmoothTangents(1, 1);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 2);
    curve.SmoothTangents(1, -1);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 0);
    // An end key has a single neighbour, so its tangent is that one segment's slope, 2.
    curve.SmoothTangents(0, 0);
    EXPECT_FLOAT_EQ(curve[0].outTangent, 2);
}

TEST(AnimationCurve, AutoTangentsNeverOvershootTheData) {
    // A torque-like table: rising steeply, then gently, then falling.
    AnimationCurve curve{{0, 100}, {1000, 180}, {3000, 250}, {5000, 260}, {6000, 200}, {7000, 50}};
    curve.AutoTangents();
    const auto& keys = curve.keys();
    // Every segment is sampled at 51 points and has to stay between its own two key values, which
    // is stricter than staying within the range of the whole table.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float lo = std::min(keys[i].value, keys[i + 1].value);
        const float hi = std::max(keys[i].value, keys[i + 1].value);
        for (int step = 0; step <= 50; ++step) {
            const float t = keys[i].time + (keys[i + 1].time - keys[i].time) * step / 50.0f;
            const float v = curve.Evaluate(t);
            ASSERT_GE(v, lo - 1e-3f) << "segment " << i << " at " << t;
            ASSERT_LE(v, hi + 1e-3f) << "segment " << i << " at " << t;
        }
    }
    // The slopes around this key are 0.005 and -0.06. With opposite signs, any non-zero tangent
    // would push the curve above 260 on one side.
    EXPECT_EQ(keys[3].outTangent, 0) << "flat at the peak";
    EXPECT_GT(keys[1].outTangent, 0);
}

}  // namespace
