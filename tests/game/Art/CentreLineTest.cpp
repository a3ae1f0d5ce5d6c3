// Centre lines through control points: lengths, directions, curvature and banking.
#include "game/Art/CentreLine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace {

using engine::Vector3;
using game::CentreLine;
using game::CentreLineControlPoint;

// A circle of the given radius, driven clockwise seen from above (always turning right).
std::vector<CentreLineControlPoint> Circle(float radius, int points, float banking = 0.0f) {
    std::vector<CentreLineControlPoint> circle;
    for (int i = 0; i < points; ++i) {
        // The angle starts on +z and grows towards +x. The last point stops one step short of the
        // first, so the ring is closed only by the closed flag given to FromControlPoints. With 24
        // points the step is 15 degrees.
        const float a =
            2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(points);
        circle.push_back({{radius * std::sin(a), 0.0f, radius * std::cos(a)}, 10.0f, banking});
    }
    return circle;
}

TEST(CentreLine, ACircleHasItsLengthAndCurvatureTurningRightIsPositive) {
    const CentreLine line = CentreLine::FromControlPoints(Circle(100.0f, 24), true, 2.0f);
    EXPECT_NEAR(line.length(), 2.0f * engine::Mathf::PI * 100.0f, 2.0f);
    ASSERT_GT(line.samples().size(), 300u);
    // A stride of 37 spreads the checks round the whole circle: with just over 300 samples it
    // looks at 0, 37, 74 and on to 296.
    for (std::size_t i = 0; i < line.samples().size(); i += 37) {
        const auto& s = line.samples()[i];
        // Curvature is one over the radius, so 1 / 100 = 0.01.
        EXPECT_NEAR(s.curvature, 0.01f, 0.0005f) << "sample " << i;
        EXPECT_NEAR(engine::Vec3::Magnitude(s.position), 100.0f, 0.5f);
        EXPECT_NEAR(engine::Vec3::Dot(s.forward, s.right), 0.0f, 1e-4f);
        // The circle is centred on the origin, so a sample's position also points outwards from
        // the centre. A negative dot product means right points inwards.
        EXPECT_LT(engine::Vec3::Dot(s.right, s.position), 0.0f)
            << "turning right: the centre is on the right";
    }
    std::vector<CentreLineControlPoint> reversed = Circle(100.0f, 24);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_LT(CentreLine::FromControlPoints(reversed, true).samples()[10].curvature, 0.0f);
}

TEST(CentreLine, SamplingWrapsAClosedLineAndClampsAnOpenOne) {
    const CentreLine loop = CentreLine::FromControlPoints(Circle(50.0f, 12), true);
    const auto a = loop.SampleAt(10.0f);
    const auto b = loop.SampleAt(10.0f + loop.length());
    EXPECT_NEAR(engine::Vec3::Distance(a.position, b.position), 0.0f, 1e-3f);
    const auto end = loop.SampleAt(loop.length() - 0.01f);
    EXPECT_NEAR(engine::Vec3::Distance(end.position, loop.SampleAt(0.0f).position), 0.0f, 0.05f)
        << "the end meets the start";

    // Only the positions are given here; the other fields of each control point keep their
    // defaults.
    const CentreLine straight = CentreLine::FromControlPoints({{{0, 0, 0}}, {{0, 0, 100}}}, false);
    EXPECT_NEAR(straight.length(), 100.0f, 1e-3f);
    EXPECT_NEAR(straight.SampleAt(250.0f).position.z, 100.0f, 1e-3f);
    EXPECT_NEAR(straight.SampleAt(-5.0f).position.z, 0.0f, 1e-3f);
    EXPECT_NEAR(straight.SampleAt(40.0f).position.z, 40.0f, 1e-2f);
    EXPECT_FLOAT_EQ(straight.MaxCurvatureAhead(0.0f, 50.0f), 0.0f);
    // The point lies 3 to the side of the line, level with z = 61. The tolerance of 1.5 allows an
    // answer that is not exactly at the foot of the perpendicular.
    EXPECT_NEAR(straight.NearestDistance({3, 0, 61}), 61.0f, 1.5f);
}

TEST(CentreLine, PositiveBankingLowersTheRightEdge) {
    const CentreLine line = CentreLine::FromControlPoints(Circle(80.0f, 16, 10.0f), true);
    const auto s = line.SampleAt(30.0f);
    // Right is a unit vector, so banked by 10 degrees its y is -sin(10) = -0.174, and the arcsine
    // of the negated value gives the angle back.
    EXPECT_NEAR(std::asin(-s.right.y) * engine::Mathf::Rad2Deg, 10.0f, 0.1f);
    EXPECT_GT(s.up.y, 0.95f);
    EXPECT_NEAR(engine::Vec3::Dot(s.up, s.right), 0.0f, 1e-4f);
}

TEST(CentreLine, TooFewPointsGiveAnEmptyLine) {
    EXPECT_TRUE(CentreLine::FromControlPoints({{{0, 0, 0}}}, false).samples().empty());
    // Two points make an open line, as the straight one above shows, but not a loop.
    EXPECT_TRUE(CentreLine::FromControlPoints({{{0, 0, 0}}, {{0, 0, 1}}}, true).samples().empty());
    const CentreLine empty = CentreLine::FromControlPoints({}, true);
    EXPECT_EQ(empty.length(), 0.0f);
    EXPECT_EQ(empty.SampleAt(3.0f).position, Vector3(0, 0, 0));
}

}  // namespace
