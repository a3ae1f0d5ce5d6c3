/*
 * Supplies GoogleTest with printers for GLM types and with predicates that explain their own
 * failures. The printers are picked up by the framework when an equality check fails, while the
 * predicates return an assertion result meant for EXPECT_TRUE or ASSERT_TRUE. Everything is
 * inline, so several test sources can include the header without duplicate definitions at link
 * time.
 */
#pragma once
// Shared checks for the maths tests: readable failure output for GLM types and
// tolerance comparisons for vectors and rotations.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace glm {

// GoogleTest finds these by argument-dependent lookup, so they have to sit in the namespace of the
// type itself. Declared elsewhere, they would not be picked up and failures would fall back to a
// less readable dump.
inline void PrintTo(const vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const vec4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const quat& q, std::ostream* os) {
    *os << "quat(w " << q.w << ", x " << q.x << ", y " << q.y << ", z " << q.z << ")";
}

}  // namespace glm

namespace engine::testing {

// The tolerance bounds the length of the difference, not each component: an error of 0.9e-5 on all
// three axes is about 1.56e-5 long and fails the default.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-5f) {
    // A NaN component makes the comparison false, so it is reported as a failure. Testing for
    // "greater than" and failing there would let NaN pass.
    if (glm::length(actual - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
           << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected,
                                       float tolerance = 1e-5f) {
    if (glm::length(actual - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") is not within " << tolerance << " of ("
           << expected.x << ", " << expected.y << ")";
}

// Same rotation (q and -q are the same rotation), within toleranceDegrees.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float toleranceDegrees = 1e-2f) {
    // Comparing by angle, not by component, is what lets both signs of a quaternion match.
    const float angle = Quat::Angle(actual, expected);
    if (angle <= toleranceDegrees) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "rotations differ by " << angle << " degrees: quat(w " << actual.w << ", x "
           << actual.x << ", y " << actual.y << ", z " << actual.z << ") vs quat(w " << expected.w
           << ", x " << expected.x << ", y " << expected.y << ", z " << expected.z << ")";
}

}  // namespace engine::testing
