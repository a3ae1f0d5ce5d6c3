// Route measurement and queries against hand-computed values on a square and a circle.
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/Route.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RouteBuilder.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AINode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteNode.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;
using route_test::MakeRoute;
using route_test::Square;
using VOXA::Route;
using VOXA::RouteNode;

// Builds small routes whose lengths can be worked out by hand and compares measuring, node lookup,
// closest-point search, reversal and AI route data with those values. The square has 10 m sides,
// so a fraction stands for that share of 40 m on the loop and of 30 m on the open route. MakeRoute
// creates the nodes and runs Setup, after which the queries can be asked; Reverse has to bring
// order, links and distances up to date again. ExpectNear compares vectors axis by axis with a
// tolerance, since rounding makes exact equality too strict.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RouteTest : public ::testing::Test {
protected:
    Route& SquareLoop() { return MakeRoute<Route, RouteNode>(Square(), true); }
    Route& SquareOpen() { return MakeRoute<Route, RouteNode>(Square(), false); }
    testing_support::TestWorld world;
};

// A loop repeats its first position as a closing point, which makes 5 points for 4 nodes and lets
// the last distance include the fourth side. The lookups at k - 1 and k + 1 rely on GetNode
// wrapping at both ends.
TEST_F(RouteTest, LoopingSquareIsMeasuredWithTheClosingSegment) {
    Route& route = SquareLoop();
    EXPECT_FLOAT_EQ(route.Distance(), 40.0f);
    ASSERT_EQ(route.points().size(), 5u);
    ExpectNear(route.points().back(), route.points().front());
    EXPECT_FLOAT_EQ(route.distances().back(), 40.0f);
    const float fractions[] = {0.0f, 0.25f, 0.5f, 0.75f};
    for (int k = 0; k < 4; ++k) {
        RouteNode& node = *route.GetNode(k);
        EXPECT_EQ(node.index, k);
        EXPECT_FLOAT_EQ(node.normalizedDistance, fractions[k]);
        EXPECT_FLOAT_EQ(node.distance, fractions[k] * 40.0f);
        EXPECT_EQ(node.route.get(), &route);
        EXPECT_EQ(node.nextNode.get(), route.GetNode(k + 1));
        EXPECT_EQ(node.previousNode.get(), route.GetNode(k - 1));
    }
    EXPECT_EQ(route.GetNode(3)->nextNode.get(), route.GetNode(0));
    EXPECT_EQ(route.GetNode(0)->previousNode.get(), route.GetNode(3));
}

TEST_F(RouteTest, OpenSquareHasNoLinksPastItsEnds) {
    Route& route = SquareOpen();
    EXPECT_FLOAT_EQ(route.Distance(), 30.0f);
    EXPECT_EQ(route.points().size(), 4u);
    EXPECT_FLOAT_EQ(route.GetNode(3)->normalizedDistance, 1.0f);
    EXPECT_FALSE(route.GetNode(0)->previousNode);
    EXPECT_FALSE(route.GetNode(3)->nextNode);
    EXPECT_EQ(route.GetFirstNode(), route.GetNode(0));
    EXPECT_EQ(route.GetLastNode(), route.GetNode(3));
}

TEST_F(RouteTest, NodeIndicesWrapOnlyOnALoop) {
    Route& loop = MakeRoute<Route, RouteNode>(
        {{0, 0, 0}, {10, 0, 0}, {20, 0, 5}, {10, 0, 10}, {0, 0, 10}}, true);
    EXPECT_EQ(loop.GetNode(-1), loop.GetNode(4));
    EXPECT_EQ(loop.GetNode(5), loop.GetNode(0));
    // -6 % 5 is -1 in C++, so a single remainder would still be negative; the wrapped index has to
    // come out as 4.
    EXPECT_EQ(loop.GetNode(-6), loop.GetNode(4));
    // On a loop the lap closes at node 0, so that node counts as the last and node 1 as the first.
    EXPECT_EQ(loop.GetFirstNode(), loop.GetNode(1));
    EXPECT_EQ(loop.GetLastNode(), loop.GetNode(0));

    Route& open = SquareOpen();
    EXPECT_EQ(open.GetNode(-1), nullptr);
    EXPECT_EQ(open.GetNode(4), nullptr);
}

// Both sides that meet at node 1 are 1 m away from (9, 0, 1). Without a reference node the earlier
// side wins and gives 9 / 40 = 0.225, where the second side would give 11 / 40 = 0.275.
TEST_F(RouteTest, ClosestPointAndPercentageOnTheSquare) {
    Route& route = SquareLoop();
    struct Case {
        Vector3 point;
        Vector3 closest;
        int from;
        int to;
        float percentage;
    };
    const Case cases[] = {
        {{5, 0, -3}, {5, 0, 0}, 0, 1, 0.125f},      // beside the first side
        {{13, 0, 5}, {10, 0, 5}, 1, 2, 0.375f},     // outside the second side
        {{0, 0, 1.2f}, {0, 0, 1.2f}, 3, 0, 0.97f},  // on the closing side, just before the line
        {{9, 0, 1}, {9, 0, 0}, 0, 1, 0.225f},       // equally far from both sides of node 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "point " << c.point.x << "," << c.point.z);
        const VOXA::RoutePathPoint hit = route.GetClosestPointOnPath(c.point);
        ExpectNear(hit.point, c.closest);
        EXPECT_EQ(hit.from, route.GetNode(c.from));
        EXPECT_EQ(hit.to, route.GetNode(c.to));
        EXPECT_NEAR(route.GetPercentageAtPosition(c.point), c.percentage, 1e-5f);
        EXPECT_NEAR(route.GetDistanceAtPosition(c.point), c.percentage * 40.0f, 1e-4f);
    }
}

TEST_F(RouteTest, TieBetweenSegmentsGoesBehindTheReferenceNode) {
    Route& route = SquareLoop();
    const VOXA::RoutePathPoint hit = route.GetClosestPointOnPath({9, 0, 1}, route.GetNode(1));
    EXPECT_EQ(hit.from, route.GetNode(0));
    EXPECT_EQ(hit.to, route.GetNode(1));
    ExpectNear(hit.point, {9, 0, 0});
}

// 0.9 * 40 is 36 m, which is 6 m along the closing side from z = 10, hence z = 4. Fractions
// outside 0 to 1 are clamped and not wrapped: a wrapped 1.2 would give (8, 0, 0).
TEST_F(RouteTest, PositionAtPercentageAndDistance) {
    Route& route = SquareLoop();
    struct Case {
        float percent;
        Vector3 expected;
    };
    const Case cases[] = {
        {0.0f, {0, 0, 0}}, {0.125f, {5, 0, 0}}, {0.375f, {10, 0, 5}}, {0.9f, {0, 0, 4}},
        {1.0f, {0, 0, 0}}, {1.2f, {0, 0, 0}},   {-0.5f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        ExpectNear(route.GetPositionAtPercentage(c.percent), c.expected);
    }
    ExpectNear(route.GetPositionAtDistance(25.0f), {5, 0, 10});
}

// There is no closing side here, so the closest point to a position beyond either end is the end
// node itself.
TEST_F(RouteTest, OpenRoutePercentagePastItsEndsIsZeroOrOne) {
    Route& route = SquareOpen();
    EXPECT_FLOAT_EQ(route.GetPercentageAtPosition({-5, 0, -1}), 0.0f);
    EXPECT_FLOAT_EQ(route.GetPercentageAtPosition({-4, 0, 11}), 1.0f);
    ExpectNear(route.GetPositionAtPercentage(1.0f), {0, 0, 10});
}

// Nodes sit 10 degrees apart, so neighbours are joined by a chord of 2 * r * sin(5 degrees), about
// 8.716 m, and 36 chords make the length. Measuring follows the straight chords and not the arc,
// so a chord's middle lies at r * cos(5 degrees), about 49.81 m from the centre.
TEST_F(RouteTest, CircleOfThirtySixNodes) {
    constexpr int count = 36;
    constexpr float radius = 50.0f;
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        const float angle = engine::Mathf::Deg2Rad * 10.0f * static_cast<float>(i);
        points.push_back({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    }
    Route& route = MakeRoute<Route, RouteNode>(points, true);
    const float chord = 2.0f * radius * std::sin(engine::Mathf::Deg2Rad * 5.0f);
    EXPECT_NEAR(route.Distance(), count * chord, 1e-3f);
    EXPECT_NEAR(route.GetNode(9)->normalizedDistance, 0.25f, 1e-5f);

    // Outside the middle of chord 4..5 the closest point is that chord's middle.
    const float middle = engine::Mathf::Deg2Rad * 45.0f;
    const Vector3 outside{60.0f * std::cos(middle), 0.0f, 60.0f * std::sin(middle)};
    const float inner = radius * std::cos(engine::Mathf::Deg2Rad * 5.0f);
    const VOXA::RoutePathPoint hit = route.GetClosestPointOnPath(outside);
    ExpectNear(hit.point, {inner * std::cos(middle), 0.0f, inner * std::sin(middle)}, 1e-3f);
    EXPECT_EQ(hit.from, route.GetNode(4));
    EXPECT_NEAR(route.GetPercentageAtPosition(outside), 4.5f / count, 1e-5f);
    ExpectNear(route.GetPositionAtPercentage(4.5f / count), hit.point, 1e-3f);
    ExpectNear(route.GetPositionAtPercentage(0.75f), points[27], 1e-3f);
}

// A path needs two nodes. A lone node is not linked to itself even on a loop, and the position
// query returns the zero vector, not the node's own (3, 0, 3). An empty route answers with null
// nodes.
TEST_F(RouteTest, RoutesWithoutTwoNodesAnswerZero) {
    Route& single = MakeRoute<Route, RouteNode>({{3, 0, 3}}, true);
    EXPECT_FLOAT_EQ(single.Distance(), 0.0f);
    EXPECT_FALSE(single.GetNode(0)->nextNode);
    EXPECT_FLOAT_EQ(single.GetPercentageAtPosition({1, 0, 1}), 0.0f);
    ExpectNear(single.GetPositionAtPercentage(0.5f), {0, 0, 0});

    Route& empty = MakeRoute<Route, RouteNode>({}, false);
    EXPECT_EQ(empty.GetNode(0), nullptr);
    EXPECT_EQ(empty.GetClosestNode({0, 0, 0}), nullptr);
    EXPECT_EQ(empty.GetClosestPointOnPath({0, 0, 0}).from, nullptr);
}

// Reverse keeps node 0 in place and turns the rest round, giving 0, 3, 2, 1, and the distances are
// measured again. The child order in the hierarchy changes with it. The pointers are taken
// beforehand because the indices name other nodes afterwards.
TEST_F(RouteTest, ReversingALoopKeepsTheStartNodeFirst) {
    Route& route = SquareLoop();
    RouteNode* start = route.GetNode(0);
    RouteNode* second = route.GetNode(1);
    RouteNode* fourth = route.GetNode(3);
    route.Reverse();
    EXPECT_EQ(route.GetNode(0), start);
    EXPECT_EQ(route.GetNode(1), fourth);
    EXPECT_EQ(route.GetNode(3), second);
    EXPECT_EQ(fourth->transform().GetSiblingIndex(), 1);
    EXPECT_FLOAT_EQ(fourth->normalizedDistance, 0.25f);
    EXPECT_NEAR(route.GetPercentageAtPosition({0, 0, 5}), 0.125f, 1e-5f);
    // Every node faces the direction of travel, the last one too.
    ExpectNear(start->transform().forward(), {0, 0, 1});
    ExpectNear(fourth->transform().forward(), {1, 0, 0});
    // The last node faces along the side that leads into it, from (10, 0, 10) to (10, 0, 0), and
    // not along the closing side.
    ExpectNear(second->transform().forward(), {0, 0, -1});
}

// The stored offset runs from -1 at the left edge to 1 at the right, so 0 is the middle between -4
// and 6, that is 1 m. Reversing flips the offset in metres to -1 and leaves the widths unswapped.
// On an open route the first node becomes the last.
TEST_F(RouteTest, ReversingAnAIRouteMirrorsTheRacingLine) {
    auto& route = MakeRoute<VOXA::AIRoute, VOXA::AINode>(Square(), false);
    auto* first = static_cast<VOXA::AINode*>(route.GetNode(0));
    first->leftWidth = 4.0f;
    first->rightWidth = 6.0f;
    first->racingLineOffset = 0.0f;
    EXPECT_FLOAT_EQ(first->RacingLineOffset(), 1.0f);
    route.Reverse();
    EXPECT_EQ(route.GetNode(3), first);
    EXPECT_FLOAT_EQ(first->RacingLineOffset(), -1.0f);
    EXPECT_FLOAT_EQ(first->leftWidth, 4.0f);
}

// The setter takes metres and stores a fraction: 10 m lies beyond the right edge at 6 and is held
// at 1. With both widths 0 there is no span to divide by, and the result is -1.
TEST_F(RouteTest, RacingLineOffsetIsStoredBetweenTheEdges) {
    auto& route = MakeRoute<VOXA::AIRoute, VOXA::AINode>(Square(), true);
    auto& node = static_cast<VOXA::AINode&>(*route.GetNode(0));
    node.leftWidth = 4.0f;
    node.rightWidth = 6.0f;
    node.SetRacingLineOffset(-4.0f);
    EXPECT_FLOAT_EQ(node.racingLineOffset, -1.0f);
    node.SetRacingLineOffset(10.0f);
    EXPECT_FLOAT_EQ(node.racingLineOffset, 1.0f);
    node.leftWidth = node.rightWidth = 0.0f;
    node.SetRacingLineOffset(2.0f);
    EXPECT_FLOAT_EQ(node.racingLineOffset, -1.0f);
}

// At 16 both zones match and the first in the list, with limit 80, is returned; at 25 only the
// second still holds. The bounds themselves are outside, so 10 and 30 find no zone.
TEST_F(RouteTest, SpeedZonesHoldStrictlyInsideTheirBounds) {
    VOXA::AIRoute& route = MakeRoute<VOXA::AIRoute, VOXA::AINode>(Square(), true);
    route.speedZones = {{10, 20, 80, 0}, {15, 30, 60, 0}};
    EXPECT_EQ(route.GetSpeedZone(10.0f), nullptr);
    EXPECT_FLOAT_EQ(route.GetSpeedZone(16.0f)->speedLimit, 80.0f);
    EXPECT_FLOAT_EQ(route.GetSpeedZone(25.0f)->speedLimit, 60.0f);
    EXPECT_EQ(route.GetSpeedZone(30.0f), nullptr);
}

}  // namespace
