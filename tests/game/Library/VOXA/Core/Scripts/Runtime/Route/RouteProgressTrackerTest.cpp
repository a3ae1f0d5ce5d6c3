// Lap and race fractions of the route progress tracker.
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/RouteProgressTracker.h"

#include <gtest/gtest.h>

#include "RouteBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/Route.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;
using VOXA::Route;
using VOXA::RouteNode;
using VOXA::RouteProgressTracker;

// Drives a tracker by hand around a 40 m square loop and checks its lap fraction, race total and
// distances. Between plays the competitor's part by naming the previous and next node, MoveTo
// places the racer and then steps the world so that the tracker measures the new position, and
// UpdateTotalPercentage anchors the total at the previous node. The world is declared first,
// because the route and the racer are created in the initialiser list and need it.
class RouteProgressTrackerTest : public ::testing::Test {
protected:
    RouteProgressTrackerTest()
        : route(route_test::MakeRoute<Route, RouteNode>(route_test::Square(), true)),
          racer(engine::GameObject::Create("Racer")),
          tracker(racer.AddComponent<RouteProgressTracker>()) {
        tracker.Setup(&route, false);
    }

    // Between two nodes, as a competitor sets it after passing `previous`.
    void Between(int previous, int next) {
        tracker.SetNextAndPreviousNode(route.GetNode(next), route.GetNode(previous));
    }
    void MoveTo(const Vector3& position) {
        racer.transform().SetPosition(position);
        world.Step();
    }

    testing_support::TestWorld world;
    Route& route;
    engine::GameObject& racer;
    RouteProgressTracker& tracker;
};

TEST_F(RouteProgressTrackerTest, FollowsTheRouteAfterEveryFrame) {
    Between(0, 1);
    MoveTo({2, 0, 0});
    MoveTo({4, 0, 0});
    EXPECT_FLOAT_EQ(tracker.LapPercentage(), 0.1f);
    EXPECT_FLOAT_EQ(tracker.GetLapDistance(), 4.0f);
    MoveTo({6, 0, 0});
    EXPECT_FLOAT_EQ(tracker.LapPercentage(), 0.15f);
    // The first step out of zero counts as a jump; the rest is progress.
    EXPECT_NEAR(tracker.TotalPercentage(), 0.1f, 1e-6f);
}

TEST_F(RouteProgressTrackerTest, LapAndRaceFractionsOverMoreThanALap) {
    // A competitor re-anchors the total at each node it passes; between them the tracker fills in.
    int laps = 0;
    auto pass = [&](int passed) {
        Between(passed, passed + 1);
        if (passed == 0) {
            ++laps;
        }
        // The lap is counted before this call, and the one just begun is not complete, hence laps
        // - 1. The first crossing anchors the total at 0 + 0, the second at 1 + 0.
        tracker.UpdateTotalPercentage(laps - 1);
    };
    pass(0);
    for (int side = 0; side < 4; ++side) {
        const Vector3 from = route.GetNode(side)->transform().position();
        const Vector3 to = route.GetNode(side + 1)->transform().position();
        for (int step = 1; step <= 4; ++step) {
            MoveTo(from + (to - from) * (0.2f * static_cast<float>(step)));
        }
        pass((side + 1) % 4);
    }
    EXPECT_EQ(laps, 2);
    EXPECT_FLOAT_EQ(tracker.TotalPercentage(), 1.0f);
    // The drop from 0.95 to 0.075 is a jump and adds nothing. The next step, from 0.075 to 0.125,
    // adds 0.05 to the anchor of 1, which gives 1.05, or 42 m.
    MoveTo({3, 0, 0});
    MoveTo({5, 0, 0});
    EXPECT_FLOAT_EQ(tracker.LapPercentage(), 0.125f);
    EXPECT_NEAR(tracker.TotalPercentage(), 1.05f, 1e-5f);
    EXPECT_NEAR(tracker.GetTotalDistance(), 42.0f, 1e-3f);
}

TEST_F(RouteProgressTrackerTest, StartLineMeasuresAsStartAndFinishAsEnd) {
    Between(0, 1);  // just past the line: measured 0.97 on the closing side
    MoveTo({0, 0, 1.2f});
    EXPECT_FLOAT_EQ(tracker.LapPercentage(), 0.0f);

    Between(3, 0);  // before the finish: measured 0.02 on the first side
    MoveTo({0, 0, 5});
    MoveTo({0.8f, 0, 0});
    EXPECT_FLOAT_EQ(tracker.LapPercentage(), 1.0f);
}

TEST_F(RouteProgressTrackerTest, AJumpAcrossTheLineIsNotCounted) {
    Between(3, 0);
    MoveTo({0, 0, 0.8f});  // 0.98
    const float total = tracker.TotalPercentage();
    Between(0, 1);
    MoveTo({0.4f, 0, 0});  // 0.01
    EXPECT_FLOAT_EQ(tracker.LapPercentage(), 0.01f);
    EXPECT_FLOAT_EQ(tracker.TotalPercentage(), total);
}

TEST_F(RouteProgressTrackerTest, LapFractionStopsAtAnUnpassedNextNode) {
    Route& line = route_test::MakeRoute<Route, RouteNode>({{0, 0, 0}, {40, 0, 0}, {100, 0, 0}},
                                                          false, "Line");
    tracker.Setup(&line, false);
    tracker.SetNextAndPreviousNode(line.GetNode(1), line.GetNode(0));
    EXPECT_FLOAT_EQ(line.GetNode(1)->normalizedDistance, 0.4f);
    MoveTo({30, 0, 0});
    // 60 m would read 0.6, but node 1 at 0.4 is still the next node and caps the value.
    MoveTo({60, 0, 0});
    EXPECT_FLOAT_EQ(tracker.LapPercentage(), 0.4f);
}

TEST_F(RouteProgressTrackerTest, TotalIsAnchoredAtThePreviousNodeAndResets) {
    Between(2, 3);
    // Node 2 lies at 0.5 of the lap, so two full laps give 2 + 0.5.
    tracker.UpdateTotalPercentage(2);
    EXPECT_FLOAT_EQ(tracker.TotalPercentage(), 2.5f);
    tracker.ResetTotalPercentage();
    EXPECT_FLOAT_EQ(tracker.TotalPercentage(), 0.0f);
}

TEST_F(RouteProgressTrackerTest, WithoutARouteNothingIsMeasured) {
    tracker.Setup(nullptr, false);
    MoveTo({5, 0, 0});
    EXPECT_FLOAT_EQ(tracker.LapPercentage(), 0.0f);
    EXPECT_FLOAT_EQ(tracker.GetLapDistance(), 0.0f);
    EXPECT_FLOAT_EQ(tracker.GetTotalDistance(), 0.0f);
}

TEST_F(RouteProgressTrackerTest, MeasuresAroundTheNextNodeWhenAsked) {
    // Near node 1 but told the next node is 3: measured on the segments around node 3.
    tracker.Setup(&route, true);
    Between(2, 3);
    MoveTo({10, 0, 6});
    // On the whole path the side beside the racer would give 18 / 40 = 0.45. On the segments
    // around node 3 the closest point is the corner at node 2, 20 / 40 = 0.5.
    MoveTo({10, 0, 8});
    EXPECT_FLOAT_EQ(tracker.LapPercentage(), 0.5f);
}

}  // namespace
