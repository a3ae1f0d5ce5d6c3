/*
 * Poses a two-bone arm and a head through a rig and compares the resulting transforms with
 * positions and directions that can be worked out by hand. The fixture wires the arm's constraint
 * to its bones and target; a test then moves the target or changes the constraint, evaluates the
 * rig and reads world positions back. References such as the target are taken up by Build, so
 * swapping one needs a rebuild, while weights, the aim offset and the limit act on the next
 * Evaluate. In two tests stepping the world runs the rig as well, once by itself and once behind
 * an animator.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/RigBuilder.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathExpect.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::Near;

// An arm along +X: shoulder at the origin, elbow at 1, hand at 2; a rig on the figure.
class RigTest : public ::testing::Test {
protected:
    void SetUp() override {
        figure = &GameObject::Create("Figure");
        rig = &figure->AddComponent<RigBuilder>();
        shoulder = &Child("Shoulder", figure->transform(), {0, 0, 0});
        elbow = &Child("Elbow", *shoulder, {1, 0, 0});
        hand = &Child("Hand", *elbow, {1, 0, 0});
        target = &GameObject::Create("Target").transform();
        hint = &GameObject::Create("Hint").transform();
        ik = &GameObject::Create("ArmIK").AddComponent<TwoBoneIKConstraint>();
        ik->transform().SetParent(&figure->transform(), false);
        ik->data.root = shoulder;
        ik->data.mid = elbow;
        ik->data.tip = hand;
        ik->data.target = target;
    }
    // The local position is set after parenting, so it is measured from the parent: elbow and hand
    // both get {1, 0, 0} and end up at x = 1 and x = 2.
    Transform& Child(const char* name, Transform& parent, const Vector3& local) {
        Transform& t = GameObject::Create(name).transform();
        t.SetParent(&parent, false);
        t.SetLocalPosition(local);
        return t;
    }

    testing_support::TestWorld world;
    GameObject* figure = nullptr;
    RigBuilder* rig = nullptr;
    Transform* shoulder = nullptr;
    Transform* elbow = nullptr;
    Transform* hand = nullptr;
    Transform* target = nullptr;
    Transform* hint = nullptr;
    TwoBoneIKConstraint* ik = nullptr;
};

TEST_F(RigTest, TheHandReachesATargetWithinReach) {
    // Distances from the shoulder are about 1.41, 1.12, 1.22 and 1.5, below the arm's full length
    // of 2, so an exact solution exists for each goal.
    const Vector3 targets[] = {{1, 1, 0}, {0.5f, 0, 1}, {-1, 0.5f, 0.5f}, {0, -1.5f, 0}};
    for (const Vector3& goal : targets) {
        target->SetPosition(goal);
        rig->Evaluate();
        EXPECT_TRUE(Near(hand->position(), goal, 1e-3f))
            << goal.x << " " << goal.y << " " << goal.z;
        // The bones keep their lengths.
        EXPECT_NEAR(Vec3::Distance(shoulder->position(), elbow->position()), 1.0f, 1e-4f);
        EXPECT_NEAR(Vec3::Distance(elbow->position(), hand->position()), 1.0f, 1e-4f);
    }
}

TEST_F(RigTest, ATargetOutOfReachStraightensTheArmTowardsIt) {
    target->SetPosition({0, 5, 0});
    rig->Evaluate();
    // The shoulder sits at the origin, so the hand's position doubles as the arm's direction, and
    // its length is the reach: 1 + 1 = 2.
    EXPECT_TRUE(Near(Vec3::Normalized(hand->position()), {0, 1, 0}, 1e-3f));
    EXPECT_NEAR(Vec3::Magnitude(hand->position()), 2.0f, 1e-3f);
}

TEST_F(RigTest, TheElbowBendsTowardsTheHint) {
    ik->data.hint = hint;
    target->SetPosition({1.2f, 0, 0});
    for (const float side : {1.0f, -1.0f}) {
        hint->SetPosition({0.6f, 0, side * 2.0f});
        // The hint was assigned after SetUp and is a reference, so it is bound by a rebuild before
        // evaluating.
        rig->Build();
        rig->Evaluate();
        EXPECT_TRUE(Near(hand->position(), target->position(), 1e-3f));
        // With the hand 1.2 away and bones of length 1, the elbow lies sqrt(1 - 0.6 * 0.6) = 0.8
        // off the line. Multiplying by side makes one check serve both directions.
        EXPECT_GT(elbow->position().z * side, 0.5f) << side;
    }
}

TEST_F(RigTest, TheHandTakesTheTargetsRotationByItsWeight) {
    target->SetPosition({1, 1, 0});
    target->SetRotation(Quat::Euler(0, 90, 0));
    rig->Evaluate();
    EXPECT_TRUE(testing::SameRotation(hand->rotation(), Quat::Euler(0, 90, 0), 0.05f));
    ik->data.targetRotationWeight = 0.0f;
    rig->Evaluate();
    EXPECT_FALSE(testing::SameRotation(hand->rotation(), Quat::Euler(0, 90, 0), 1.0f));
}

TEST_F(RigTest, PartialWeightsDoNotPileUpFrameAfterFrame) {
    target->SetPosition({0, 2, 0});
    ik->weight = 0.5f;
    rig->Evaluate();
    const Vector3 once = hand->position();
    world.Step(10);  // the rig evaluates itself each LateUpdate (no animator here)
    // Each evaluation has to start from the unconstrained pose. Blending half way from the
    // previous result instead would creep closer to the target with every step.
    EXPECT_TRUE(Near(hand->position(), once, 1e-4f));
    ik->weight = 0.0f;
    rig->Evaluate();
    EXPECT_TRUE(Near(hand->position(), {2, 0, 0}, 1e-4f));  // the unconstrained pose again
}

TEST_F(RigTest, NewTargetsTakeEffectOnlyAfterARebuild) {
    target->SetPosition({1, 1, 0});
    rig->Evaluate();
    Transform& other = GameObject::Create("Other").transform();
    other.SetPosition({1, -1, 0});
    ik->data.target = &other;
    rig->Evaluate();
    // The hand still goes to the first target, because the new pointer in data is not looked at
    // until Build.
    EXPECT_TRUE(Near(hand->position(), {1, 1, 0}, 1e-3f));
    rig->Build();
    rig->Evaluate();
    EXPECT_TRUE(Near(hand->position(), {1, -1, 0}, 1e-3f));
    // Building again replaces the collected constraints rather than adding the same one twice.
    EXPECT_EQ(rig->constraintCount(), 1);
}

TEST_F(RigTest, ADisabledConstraintLeavesTheAnimatedPose) {
    target->SetPosition({1, 1, 0});
    rig->Evaluate();
    ik->SetEnabled(false);
    rig->Evaluate();
    EXPECT_TRUE(Near(hand->position(), {2, 0, 0}, 1e-4f));
}

TEST_F(RigTest, TheHeadAimsAtItsSourcesAndTurnsByItsOffset) {
    Transform& head = Child("Head", figure->transform(), {0, 1, 0});
    auto& aim = GameObject::Create("HeadAim").AddComponent<MultiAimConstraint>();
    aim.transform().SetParent(&figure->transform(), false);
    Transform& look = GameObject::Create("Look").transform();
    look.SetPosition({5, 1, 0});  // to the right
    aim.data.constrainedObject = &head;
    aim.data.sourceObjects = {{&look, 1.0f}};
    // The head's constraint was added and filled in after SetUp, so it is collected here before
    // the first evaluation.
    rig->Build();
    rig->Evaluate();
    EXPECT_TRUE(Near(head.forward(), {1, 0, 0}, 1e-3f));
    EXPECT_TRUE(Near(head.up(), {0, 1, 0}, 1e-3f));

    aim.data.offset.y = -90.0f;  // acts without a rebuild
    rig->Evaluate();
    // Aiming at +X is a yaw of 90 from the resting +Z; the offset of -90 brings it back to 0.
    EXPECT_TRUE(Near(head.forward(), {0, 0, 1}, 1e-3f));

    aim.data.offset.y = 0.0f;
    aim.weight = 0.5f;
    rig->Evaluate();
    // Half the weight gives half the turn, 45 degrees between +Z and +X.
    EXPECT_TRUE(Near(head.forward(), Vec3::Normalized({1, 0, 1}), 1e-3f));

    aim.weight = 1.0f;
    aim.data.limit = 30.0f;
    rig->Evaluate();
    // The source asks for a 90 degree turn, and the limit stops it 30 degrees from the resting
    // forward.
    EXPECT_NEAR(Vec3::Angle(head.forward(), {0, 0, 1}), 30.0f, 0.05f);
}

TEST_F(RigTest, AnAnimatorEvaluatesTheRigAfterItsPose) {
    // The animator swings the shoulder; the rig then puts the hand on the target anyway.
    auto controller = std::make_shared<AnimatorController>();
    auto swing = std::make_shared<AnimationClip>("Swing");
    swing->SetCurve("Shoulder", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0, 0, 1, 90));
    controller->AddState("Swing", 1.0f, true).motion = swing;
    figure->AddComponent<Animator>().SetController(controller);
    target->SetPosition({0.5f, 1.2f, 0});
    // Twenty steps of 0.05 cover the one-second swing. Evaluate is not called here: the rig has to
    // run within the step, after the animator has moved the shoulder, or the hand would be carried
    // off the target.
    world.Step(20, 0.05);
    EXPECT_TRUE(Near(hand->position(), target->position(), 1e-3f));
}

}  // namespace
}  // namespace engine
