// Checkpoint triggers, flags, recommend zones and the gate's dress for the next checkpoint.
#include <gtest/gtest.h>

#include "RouteBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointGate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointRoute.h"
#include "support/TestWorld.h"

namespace {

using VOXA::CheckpointNode;
using VOXA::CheckpointRaceRules;
using VOXA::CheckpointRoute;
using VOXA::CheckpointType;

class CheckpointTest : public ::testing::Test {
protected:
    CheckpointRoute& Loop() {
        return route_test::MakeRoute<CheckpointRoute, CheckpointNode>(route_test::Square(), true);
    }
    testing_support::TestWorld world;
};

TEST_F(CheckpointTest, TriggerSpansFromTheLeftEdgeToTheRightEdge) {
    struct Case {
        float left;
        float right;
        float width;
        float centre;
    };
    const Case cases[] = {{4, 10, 14, 3}, {10, 10, 20, 0}, {20, 5, 25, -7.5f}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << " / " << c.right);
        engine::GameObject& object = engine::GameObject::Create("CP");
        auto& node = object.AddComponent<CheckpointNode>();
        node.leftWidth = c.left;
        node.rightWidth = c.right;
        const engine::Vector3 size = node.TriggerSize();
        EXPECT_FLOAT_EQ(size.x, c.width);
        EXPECT_FLOAT_EQ(size.y, 20.0f);
        EXPECT_FLOAT_EQ(size.z, 5.0f);
        EXPECT_FLOAT_EQ(node.TriggerCenter().x, c.centre);
        EXPECT_FLOAT_EQ(node.TriggerCenter().y, 0.0f);
        EXPECT_FLOAT_EQ(node.TriggerCenter().z, 0.0f);
    }
}

TEST_F(CheckpointTest, FlagsAreBitsOfOneSet) {
    engine::GameObject& object = engine::GameObject::Create("CP");
    auto& node = object.AddComponent<CheckpointNode>();
    EXPECT_FALSE(node.IsSector() || node.IsTimeExtend() || node.IsSpeedtrap() || node.IsArrow());
    EXPECT_FLOAT_EQ(node.TimeExtend(), 30.0f);
    node.SetType(CheckpointType::Sector | CheckpointType::Arrow);
    EXPECT_EQ(static_cast<int>(node.type), 9);
    EXPECT_TRUE(node.IsSector());
    EXPECT_TRUE(node.IsArrow());
    EXPECT_FALSE(node.IsTimeExtend());
    node.SetType(CheckpointType::Speedtrap);
    EXPECT_FALSE(node.IsSector());
    EXPECT_TRUE(node.IsSpeedtrap());
}

TEST_F(CheckpointTest, TimeExtensionsAndSpeedTrapsCountOnlyUnderTheirRules) {
    engine::GameObject& object = engine::GameObject::Create("CP");
    auto& node = object.AddComponent<CheckpointNode>();
    node.SetType(CheckpointType::TimeExtend | CheckpointType::Speedtrap);
    struct Case {
        CheckpointRaceRules rules;
        bool timeExtend;
        bool speedtrap;
    };
    const Case cases[] = {
        {{false, false, false}, true, true},   // in the menus: the flags alone
        {{true, false, false}, false, false},  // one shared timer, ranked by distance
        {{true, true, false}, true, false},    // separate timers
        {{true, false, true}, false, true},    // ranked by total speed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(node.AllowTimeExtend(c.rules), c.timeExtend);
        EXPECT_EQ(node.AllowSpeedtrap(c.rules), c.speedtrap);
    }
    node.SetType(CheckpointType::None);
    EXPECT_FALSE(node.AllowTimeExtend({true, true, true}));
    EXPECT_FALSE(node.AllowSpeedtrap({true, true, true}));
}

TEST_F(CheckpointTest, SetupCollectsActiveCheckpointsInHierarchyOrder) {
    CheckpointRoute& route = Loop();
    route.transform().GetChild(2).gameObject().SetActive(false);
    route.SetupCheckpoints();
    ASSERT_EQ(route.TotalCheckpointCount(), 3);
    EXPECT_EQ(route.checkpoints()[2].get(), route.GetNode(3));
    auto* first = static_cast<CheckpointNode*>(route.GetNode(0));
    EXPECT_EQ(first->NextCheckpoint(), route.GetNode(1));
    EXPECT_EQ(first->PreviousCheckpoint(), route.GetNode(3));
}

TEST_F(CheckpointTest, RecommendZonesHoldStrictlyAndTheFirstListedWins) {
    CheckpointRoute& route = Loop();
    route.recommendZones = {{10, 20, 1}, {15, 30, 4}};
    EXPECT_EQ(route.GetRecommendZone(10.0f), nullptr);
    EXPECT_EQ(route.GetRecommendZone(12.0f)->type, 1);
    EXPECT_EQ(route.GetRecommendZone(18.0f)->type, 1);
    EXPECT_EQ(route.GetRecommendZone(20.0f)->type, 4);
    EXPECT_EQ(route.GetRecommendZone(30.0f), nullptr);
}

class CheckpointGateTest : public CheckpointTest {
protected:
    CheckpointGateTest()
        : route(Loop()),
          gateObject(engine::GameObject::Create("Gate")),
          gate(gateObject.AddComponent<VOXA::CheckpointGate>()) {
        auto visual = [&](const char* name) {
            engine::GameObject& child = engine::GameObject::Create(name);
            child.transform().SetParent(&gateObject.transform());
            return engine::Ref<engine::GameObject>(child);
        };
        gate.defaultVisual = visual("Default");
        gate.finishVisual = visual("Finish");
        gate.timeExtendVisual = visual("TimeExtend");
        // No speed-trap visual: a missing one is skipped.
        gate.arrowPointer = visual("Arrow");
    }
    CheckpointNode& Node(int index) { return static_cast<CheckpointNode&>(*route.GetNode(index)); }

    CheckpointRoute& route;
    engine::GameObject& gateObject;
    VOXA::CheckpointGate& gate;
};

TEST_F(CheckpointGateTest, DressesForThePlainTimeExtendAndFinalCheckpoint) {
    CheckpointNode& next = Node(1);
    gate.ShowAt(next, false, {});
    EXPECT_EQ(gate.transform().parent(), &next.transform());
    EXPECT_EQ(gate.transform().position(), next.transform().position());
    EXPECT_TRUE(gate.defaultVisual->activeSelf());
    EXPECT_FALSE(gate.finishVisual->activeSelf());
    EXPECT_FALSE(gate.arrowPointer->activeSelf());

    next.SetType(CheckpointType::TimeExtend);
    gate.ShowAt(next, false, {});
    EXPECT_FALSE(gate.defaultVisual->activeSelf());
    EXPECT_TRUE(gate.timeExtendVisual->activeSelf());

    // In a race with one shared timer the extension does not apply.
    gate.ShowAt(next, false, {true, false, false});
    EXPECT_TRUE(gate.defaultVisual->activeSelf());
    EXPECT_FALSE(gate.timeExtendVisual->activeSelf());
}

TEST_F(CheckpointGateTest, ArrowPointsPastTheNextCheckpointUnlessItIsTheLast) {
    CheckpointNode& next = Node(2);
    next.SetType(CheckpointType::Arrow);
    const VOXA::CheckpointGate::View view = VOXA::CheckpointGate::ViewFor(next, false, {});
    EXPECT_TRUE(view.arrow);
    EXPECT_EQ(view.arrowTarget, &Node(3));

    gate.ShowAt(next, true, {});
    EXPECT_TRUE(gate.finishVisual->activeSelf());
    EXPECT_FALSE(gate.defaultVisual->activeSelf());
    EXPECT_FALSE(gate.timeExtendVisual->activeSelf());
    EXPECT_FALSE(gate.arrowPointer->activeSelf());
}

TEST_F(CheckpointGateTest, HidingMovesTheGateFarBelowTheOrigin) {
    gate.ShowAt(Node(1), false, {});
    gate.Hide();
    EXPECT_FLOAT_EQ(gate.transform().position().y, -10000.0f);
    EXPECT_FLOAT_EQ(gate.transform().position().x, 0.0f);
}

}  // namespace
