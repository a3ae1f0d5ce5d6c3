// How two materials combine, and that the solver uses the result: friction decides a slide,
// bounciness a bounce.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsScene.h"

namespace {

using engine::PhysicMaterial;
using engine::PhysicMaterialCombine;

struct CombineCase {
    PhysicMaterialCombine first;
    PhysicMaterialCombine second;
    float expected;  // for frictions 0.2 and 0.8
};

class Combining : public ::testing::TestWithParam<CombineCase> {};

// Each pair is tried both ways round, because the result may not depend on which collider comes
// first.
TEST_P(Combining, UsesTheStrongerModeOfTheTwo) {
    PhysicMaterial a;
    a.dynamicFriction = 0.2f;
    a.frictionCombine = GetParam().first;
    PhysicMaterial b;
    b.dynamicFriction = 0.8f;
    b.frictionCombine = GetParam().second;
    EXPECT_FLOAT_EQ(PhysicMaterial::CombinedFriction(&a, &b), GetParam().expected);
    EXPECT_FLOAT_EQ(PhysicMaterial::CombinedFriction(&b, &a), GetParam().expected);
}

// Worked out from 0.2 and 0.8: the average is 0.5, the smaller value 0.2, the product 0.16 and the
// larger value 0.8. The mixed cases together rank the modes Average, Minimum, Multiply, Maximum,
// from weakest to strongest.
INSTANTIATE_TEST_SUITE_P(
    Cases, Combining,
    ::testing::Values(
        CombineCase{PhysicMaterialCombine::Average, PhysicMaterialCombine::Average, 0.5f},
        CombineCase{PhysicMaterialCombine::Minimum, PhysicMaterialCombine::Average, 0.2f},
        CombineCase{PhysicMaterialCombine::Multiply, PhysicMaterialCombine::Minimum, 0.16f},
        CombineCase{PhysicMaterialCombine::Maximum, PhysicMaterialCombine::Multiply, 0.8f}));

TEST(PhysicMaterial, NoMaterialIsTheDefaultAndBouncinessStaysWithinOne) {
    PhysicMaterial bouncy;
    bouncy.bounciness = 3.0f;
    // Maximum picks the 3.0, so the result of 1 can come only from clamping.
    bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
    EXPECT_FLOAT_EQ(PhysicMaterial::CombinedFriction(nullptr, nullptr), 0.6f);
    EXPECT_FLOAT_EQ(PhysicMaterial::CombinedBounciness(&bouncy, nullptr), 1.0f);
}

TEST(PhysicMaterial, ABouncyBallComesBackNearlyAsHighAndADeadOneStays) {
    for (const float bounciness : {0.0f, 0.9f}) {
        // Each bounciness gets a world of its own, so nothing carries over from the ball before.
        testing_support::PhysicsScene scene;
        auto material = std::make_shared<PhysicMaterial>();
        material->bounciness = bounciness;
        // With Maximum the ground's material cannot lower the ball's bounciness, as an average
        // would.
        material->bounceCombine = PhysicMaterialCombine::Maximum;
        scene.Ground();
        engine::GameObject& ball = scene.Sphere({0.0f, 3.0f, 0.0f}, 0.25f, 1.0f);
        ball.GetComponent<engine::SphereCollider>()->SetSharedMaterial(material);
        float lowest = 10.0f;
        float after = 0.0f;
        for (int i = 0; i < 100; ++i) {
            scene.StepFixed(1);
            const float y = ball.transform().position().y;
            lowest = std::min(lowest, y);
            // A ball touching the ground has its centre at 0.25. Heights count only from the first
            // time it drops below 0.3, so the starting height of 3 is not taken for a bounce.
            if (lowest < 0.3f) {
                after = std::max(after, y);
            }
        }
        if (bounciness > 0.0f) {
            // Back to 0.9^2 of the 2.75 m drop, less what the contact takes.
            EXPECT_GT(after, 0.25f + 0.6f * 2.75f);
        } else {
            EXPECT_LT(after, 0.35f);
        }
    }
}

}  // namespace
