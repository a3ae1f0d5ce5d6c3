/*
 * Checks how a BlendTree shares out weight among its children and how an Animator state turns
 * those weights into a pose. The first tests call Weights() directly, with no world or animator.
 * The fixture then puts a tree with another tree inside it into a controller state, sets the two
 * parameters, steps the world and reads the resulting x position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/BlendTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr double kFrame = 0.1;

// The curve holds x for the whole clip, so the pose does not depend on clip time and a blended x
// is simply the weighted sum of the children's values.
std::shared_ptr<AnimationClip> PoseX(const char* name, float x) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetCurve("", AnimatedProperty::LocalPositionX, AnimationCurve::Constant(0, 1, x));
    return clip;
}

TEST(BlendTreeTest, WeighsTheTwoNeighboursOfTheValue) {
    BlendTree tree("Steer");
    // Added out of order: the tree keeps them by threshold.
    tree.AddChild(10.0f, PoseX("Right", 1.0f));
    tree.AddChild(-10.0f, PoseX("Left", -1.0f));
    tree.AddChild(0.0f, PoseX("Centre", 0.0f));
    ASSERT_EQ(tree.children().size(), 3u);
    EXPECT_EQ(tree.children()[0].clip->name(), "Left");
    EXPECT_EQ(tree.children()[2].clip->name(), "Right");

    struct Case {
        float value;
        std::vector<float> weights;
    };
    // NaN compares false with everything, so a search for neighbours cannot place it. The expected
    // result is the first child alone, with no NaN in the weights.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Inside a span the share is linear: 2.5 lies a quarter of the way from Centre (0) to Right
    // (10), so Centre gets 0.75 and Right 0.25.
    const Case cases[] = {
        {-30.0f, {1.0f, 0.0f, 0.0f}},  // beyond the ends: the end alone
        {-10.0f, {1.0f, 0.0f, 0.0f}}, {-5.0f, {0.5f, 0.5f, 0.0f}}, {0.0f, {0.0f, 1.0f, 0.0f}},
        {2.5f, {0.0f, 0.75f, 0.25f}}, {10.0f, {0.0f, 0.0f, 1.0f}}, {99.0f, {0.0f, 0.0f, 1.0f}},
        {nan, {1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const std::vector<float> weights = tree.Weights(c.value);
        ASSERT_EQ(weights.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(weights[i], c.weights[i]) << "value " << c.value << " child " << i;
        }
    }
    // A tree without children returns an empty list, so callers must not index it unchecked.
    EXPECT_TRUE(BlendTree().Weights(1.0f).empty());
}

TEST(BlendTreeTest, EqualThresholdsDoNotDivideByZero) {
    BlendTree tree;
    tree.AddChild(1.0f, PoseX("A", 0.0f));
    tree.AddChild(1.0f, PoseX("B", 1.0f));
    tree.AddChild(2.0f, PoseX("C", 2.0f));
    // At 1.0 the span between A and B has no width, and a plain (value - low) / (high - low) would
    // be 0 / 0. The test asks for finite weights that sum to 1 and leaves open how A and B share.
    for (const float value : {0.0f, 1.0f, 1.5f, 2.0f}) {
        float sum = 0.0f;
        for (const float w : tree.Weights(value)) {
            EXPECT_TRUE(std::isfinite(w));
            sum += w;
        }
        EXPECT_FLOAT_EQ(sum, 1.0f) << value;
    }
}

class BlendTreeStateTest : public ::testing::Test {
protected:
    // "Blend Tree" on "Steer": Left -10, Right +10; the Right side is itself a tree on "Tuck"
    // between sitting up (x 10) and tucked (x 20).
    Animator& Make() {
        auto right = std::make_shared<BlendTree>("Tuck");
        right->AddChild(0.0f, PoseX("Up", 10.0f));
        right->AddChild(1.0f, PoseX("Tucked", 20.0f));
        auto tree = std::make_shared<BlendTree>("Steer");
        tree->AddChild(-10.0f, PoseX("Left", -10.0f));
        // A child may be a tree as well as a clip. Its weight then multiplies the weights of its
        // own children.
        tree->AddChild(10.0f, std::shared_ptr<const BlendTree>(right));
        auto c = std::make_shared<AnimatorController>("Rider");
        c->AddParameter("Steer", AnimatorControllerParameterType::Float);
        c->AddParameter("Tuck", AnimatorControllerParameterType::Float);
        AnimatorState& state = c->AddState("Blend Tree", 1.0f, true);
        state.blendTree = tree;
        Animator& a = GameObject::Create("Rider").AddComponent<Animator>();
        a.SetController(c);
        return a;
    }
    testing_support::TestWorld world;
};

TEST_F(BlendTreeStateTest, ThePoseFollowsTheParameters) {
    Animator& a = Make();
    struct Case {
        float steer, tuck, x;
    };
    // With steer 0 and tuck 1 the two sides share equally: 0.5 * -10 + 0.5 * 20 = 5. The last case
    // gives 0.25 * -10 + 0.75 * 15 = 8.75.
    const Case cases[] = {
        {-10.0f, 0.0f, -10.0f},
        {0.0f, 0.0f, 0.0f},
        {10.0f, 0.0f, 10.0f},
        {10.0f, 1.0f, 20.0f},
        {0.0f, 1.0f, 5.0f},
        // A quarter of Left, three quarters of Right, which is half way to tucked (15).
        {5.0f, 0.5f, 8.75f},
    };
    for (const Case& c : cases) {
        a.SetFloat("Steer", c.steer);
        a.SetFloat("Tuck", c.tuck);
        // Setting a parameter does not move the object by itself; the pose is written during the
        // step.
        world.Step(1, kFrame);
        EXPECT_NEAR(a.transform().localPosition().x, c.x, 1e-4f)
            << "steer " << c.steer << " tuck " << c.tuck;
    }
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo().name, "Blend Tree");
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().length, 1.0f);  // its clips' length
}

TEST_F(BlendTreeStateTest, ADampedParameterEasesThePoseOver) {
    Animator& a = Make();
    world.Step(1, kFrame);
    const float start = a.transform().localPosition().x;
    float last = start;
    // Twenty frames of 0.1 s are 2 s, more than six damping times, enough to come close to the
    // target of 10.
    for (int i = 0; i < 20; ++i) {
        a.SetFloat("Steer", 10.0f, 0.3f, static_cast<float>(kFrame));
        world.Step(1, kFrame);
        const float x = a.transform().localPosition().x;
        EXPECT_GE(x, last - 1e-5f);  // moves one way, without overshoot
        last = x;
    }
    EXPECT_GT(last, start + 9.0f);
    EXPECT_LE(last, 10.0f + 1e-4f);
}

}  // namespace
}  // namespace engine
