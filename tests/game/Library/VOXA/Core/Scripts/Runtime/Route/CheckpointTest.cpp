// Checkpoint triggers, flags, recommend zones and the gate's dress for the next checkpoint.
#include <gtest/gtest.h>

#include <cmath>

#include "RouteBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointGate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ArrowPointer.h"
#include "support/KitWorld.h"

namespace {

using VOXA::CheckpointNode;
using VOXA::CheckpointRoute;
using VOXA::CheckpointType;

// Checks how checkpoint nodes size their trigger, read their type flags and weigh them against a
// race's rules, and how a route collects its checkpoints and handles a gate. The fixtures build on
// one another: this class supplies the world, a looping square route and race sessions,
// CheckpointGateTest adds a gate assembled by hand, and CheckpointRouteGateTest puts a gate
// template into the race settings so that the route makes its own. The route helper runs only
// Setup, so tests that need the checkpoint list or the route's gate call SetupCheckpoints
// themselves, after the settings are in place.
class CheckpointTest : public ::testing::Test {
protected:
    CheckpointRoute& Loop() {
        return route_test::MakeRoute<CheckpointRoute, CheckpointNode>(route_test::Square(), true);
    }
    // A race session with the given rules, as the race in progress.
    static std::shared_ptr<VOXA::RaceSession> Race(VOXA::RaceTimerMode timers,
                                                   VOXA::RacePositioningMode ranking) {
        auto session = std::make_shared<VOXA::RaceSession>();
        session->raceType = std::make_shared<VOXA::RaceType>();
        session->raceType->raceDurationMode = VOXA::RaceDurationMode::TimeBased;
        session->raceType->timerMode = timers;
        session->raceType->positioningMode = ranking;
        return session;
    }
    // A base class is built before its derived fixtures, so this world already exists when
    // CheckpointGateTest creates objects in its initialiser list.
    testing_support::KitWorld kit;
};

// The width is the sum of both sides and the centre shifts by half their difference, (right -
// left) / 2. For 4 and 10 that gives 14 and 3; for 20 and 5 it gives 25 and -7.5. Height 20 and
// depth 5 do not depend on the widths, even when both are 0.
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

TEST_F(CheckpointTest, SetupFitsOneTriggerBoxReusingAnExistingOne) {
    engine::GameObject& object = engine::GameObject::Create("CP");
    auto& node = object.AddComponent<CheckpointNode>();
    node.leftWidth = 4.0f;
    node.rightWidth = 10.0f;
    node.Setup();
    auto* box = object.GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), (engine::Vector3{14.0f, 20.0f, 5.0f}));
    EXPECT_EQ(box->center(), (engine::Vector3{3.0f, 0.0f, 0.0f}));
    // Equal widths of 4 bring the size to 8 and the centre back to 0. Reading them through the old
    // box pointer shows that the first collider was changed in place.
    node.rightWidth = 4.0f;
    node.Setup();
    EXPECT_EQ(object.GetComponents<engine::BoxCollider>().size(), 1u);
    EXPECT_EQ(box->size().x, 8.0f);
    EXPECT_EQ(box->center().x, 0.0f);
}

// SetType replaces the whole set and does not add to it: setting Speedtrap alone clears the
// earlier Sector. A new node has none of the four flags, yet already answers 30 for TimeExtend().
TEST_F(CheckpointTest, FlagsAreBitsOfOneSet) {
    engine::GameObject& object = engine::GameObject::Create("CP");
    auto& node = object.AddComponent<CheckpointNode>();
    EXPECT_FALSE(node.IsSector() || node.IsTimeExtend() || node.IsSpeedtrap() || node.IsArrow());
    EXPECT_FLOAT_EQ(node.TimeExtend(), 30.0f);
    node.SetType(CheckpointType::Sector | CheckpointType::Arrow);
    // Two different single bits that add up to 9 can only be 1 and 8, so renumbering the enum
    // fails here.
    EXPECT_EQ(static_cast<int>(node.type), 9);
    EXPECT_TRUE(node.IsSector());
    EXPECT_TRUE(node.IsArrow());
    EXPECT_FALSE(node.IsTimeExtend());
    node.SetType(CheckpointType::Speedtrap);
    EXPECT_FALSE(node.IsSector());
    EXPECT_TRUE(node.IsSpeedtrap());
}

// The flag on the node is needed but not enough. Given a race, a time extension also needs one
// timer per competitor, and a speed trap needs ranking by total speed. A null race leaves the
// decision to the flag.
TEST_F(CheckpointTest, TimeExtensionsAndSpeedTrapsCountOnlyUnderTheirRules) {
    engine::GameObject& object = engine::GameObject::Create("CP");
    auto& node = object.AddComponent<CheckpointNode>();
    node.SetType(CheckpointType::TimeExtend | CheckpointType::Speedtrap);
    using Timers = VOXA::RaceTimerMode;
    using Ranking = VOXA::RacePositioningMode;
    const auto shared = Race(Timers::Global, Ranking::Distance);
    const auto separate = Race(Timers::PerCompetitor, Ranking::Distance);
    const auto bySpeed = Race(Timers::Global, Ranking::TotalSpeed);
    // No raceType is assigned, so both queries have to answer without any rules to read.
    const auto noRules = std::make_shared<VOXA::RaceSession>();
    struct Case {
        const VOXA::RaceSession* race;
        bool timeExtend;
        bool speedtrap;
    };
    const Case cases[] = {
        {nullptr, true, true},          // in the menus: the flags alone
        {shared.get(), false, false},   // one shared timer, ranked by distance
        {separate.get(), true, false},  // one timer per competitor
        {bySpeed.get(), false, true},   // ranked by total speed
        {noRules.get(), false, false},  // a session without rule set answers no
    };
    for (const Case& c : cases) {
        EXPECT_EQ(node.AllowTimeExtend(c.race), c.timeExtend);
        EXPECT_EQ(node.AllowSpeedtrap(c.race), c.speedtrap);
    }
    node.SetType(CheckpointType::None);
    EXPECT_FALSE(node.AllowTimeExtend(nullptr));
    EXPECT_FALSE(node.AllowSpeedtrap(bySpeed.get()));
}

// SetupCheckpoints leaves out inactive children but does not touch the node list. With child 2
// switched off it collects nodes 0, 1 and 3, so slot 2 holds node 3, while GetNode(3) still finds
// that node by its old index.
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

// A zone holds while start < distance < end, so 10 and 30 lie in neither. At 18 both zones match
// and the first in the list is returned; at 20 the first has ended and the second, from 15 to 30,
// answers. Reordering the list changes the result of overlaps.
TEST_F(CheckpointTest, RecommendZonesHoldStrictlyAndTheFirstListedWins) {
    CheckpointRoute& route = Loop();
    const auto brake = static_cast<VOXA::RecommendZoneType>(1);
    const auto right = static_cast<VOXA::RecommendZoneType>(4);
    route.recommendZones = {{10, 20, brake}, {15, 30, right}};
    EXPECT_EQ(route.GetRecommendZone(10.0f), nullptr);
    EXPECT_EQ(route.GetRecommendZone(12.0f)->type, brake);
    EXPECT_EQ(route.GetRecommendZone(18.0f)->type, brake);
    EXPECT_EQ(route.GetRecommendZone(20.0f)->type, right);
    EXPECT_EQ(route.GetRecommendZone(30.0f), nullptr);
}

class CheckpointGateTest : public CheckpointTest {
protected:
    // Members are initialised in the order of their declaration, and gate is added to gateObject,
    // so gateObject must stay declared before gate.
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
        auto& pointer = visual("Arrow")->AddComponent<VOXA::ArrowPointer>();
        pointer.arrow = &pointer.transform();
        gate.arrowPointer = &pointer;
    }
    // The cast holds because Loop() puts a CheckpointNode on each child it creates.
    CheckpointNode& Node(int index) { return static_cast<CheckpointNode&>(*route.GetNode(index)); }

    CheckpointRoute& route;
    engine::GameObject& gateObject;
    VOXA::CheckpointGate& gate;
};

// ShowAt takes the checkpoint, whether it is the final one, and the race or null. It hangs the
// gate under the checkpoint and sets the visuals anew, so the time-extend dress of one call is
// gone after the next.
TEST_F(CheckpointGateTest, DressesForThePlainTimeExtendAndFinalCheckpoint) {
    CheckpointNode& next = Node(1);
    gate.ShowAt(next, false, nullptr);
    EXPECT_EQ(gate.transform().parent(), &next.transform());
    EXPECT_EQ(gate.transform().position(), next.transform().position());
    EXPECT_TRUE(gate.defaultVisual->activeSelf());
    EXPECT_FALSE(gate.finishVisual->activeSelf());
    EXPECT_FALSE(gate.arrowPointer->gameObject().activeSelf());

    next.SetType(CheckpointType::TimeExtend);
    gate.ShowAt(next, false, nullptr);
    EXPECT_FALSE(gate.defaultVisual->activeSelf());
    EXPECT_TRUE(gate.timeExtendVisual->activeSelf());

    // In a race with one shared timer the extension does not apply.
    const auto race = Race(VOXA::RaceTimerMode::Global, VOXA::RacePositioningMode::Distance);
    gate.ShowAt(next, false, race.get());
    EXPECT_TRUE(gate.defaultVisual->activeSelf());
    EXPECT_FALSE(gate.timeExtendVisual->activeSelf());
}

// The arrow leads on from the checkpoint being shown: at node 2 it aims at node 3. ViewFor works
// this out without a gate object, and ShowAt must arrive at the same target on the real pointer.
TEST_F(CheckpointGateTest, ArrowPointsPastTheNextCheckpointUnlessItIsTheLast) {
    CheckpointNode& next = Node(2);
    next.SetType(CheckpointType::Arrow);
    const VOXA::CheckpointGate::View view = VOXA::CheckpointGate::ViewFor(next, false, nullptr);
    EXPECT_TRUE(view.arrow);
    EXPECT_EQ(view.arrowTarget, &Node(3));

    gate.ShowAt(next, false, nullptr);
    ASSERT_TRUE(gate.arrowPointer->gameObject().activeSelf());
    EXPECT_EQ(gate.arrowPointer->target.get(), &Node(3).transform());

    // Being final wins over the Arrow flag, which is still set on the node: the finish visual
    // replaces the default one and the arrow is hidden.
    gate.ShowAt(next, true, nullptr);
    EXPECT_TRUE(gate.finishVisual->activeSelf());
    EXPECT_FALSE(gate.defaultVisual->activeSelf());
    EXPECT_FALSE(gate.timeExtendVisual->activeSelf());
    EXPECT_FALSE(gate.arrowPointer->gameObject().activeSelf());
}

// The pointer sits at the origin and the target at (10, 10, 0), so forward becomes (1, 1, 0)
// scaled to length 1, about 0.707 on x and y. With ignoreYAxis the height difference is dropped
// and forward is (1, 0, 0).
TEST(ArrowPointerTest, FacesItsTargetLevelWhenAskedAndWaitsForBothEnds) {
    testing_support::KitWorld kit;
    engine::GameObject& object = engine::GameObject::Create("Pointer");
    auto& pointer = object.AddComponent<VOXA::ArrowPointer>();
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.transform().SetPosition({10.0f, 10.0f, 0.0f});

    kit.world.Step(1);  // neither end yet: nothing turns
    EXPECT_EQ(object.transform().rotation(), engine::Quat::Identity);
    pointer.arrow = &object.transform();
    kit.world.Step(1);
    EXPECT_EQ(object.transform().rotation(), engine::Quat::Identity);

    pointer.target = &target.transform();
    kit.world.Step(1);
    const engine::Vector3 uphill = object.transform().forward();
    EXPECT_NEAR(uphill.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(uphill.y, std::sqrt(0.5f), 1e-4f);

    pointer.ignoreYAxis = true;
    kit.world.Step(1);
    const engine::Vector3 level = object.transform().forward();
    EXPECT_NEAR(level.x, 1.0f, 1e-4f);
    EXPECT_NEAR(level.y, 0.0f, 1e-4f);
}

// Node 1 stands at x = 10, so reading x = 0 shows that Hide moves the gate to a fixed place in the
// world and not straight down from the checkpoint.
TEST_F(CheckpointGateTest, HidingMovesTheGateFarBelowTheOrigin) {
    gate.ShowAt(Node(1), false, nullptr);
    gate.Hide();
    EXPECT_FLOAT_EQ(gate.transform().position().y, -10000.0f);
    EXPECT_FLOAT_EQ(gate.transform().position().x, 0.0f);
}

// Here the route clones its gate from the template in the race settings. GateSettings has to run
// before SetupCheckpoints, which decides from those settings whether a gate is made.
class CheckpointRouteGateTest : public CheckpointTest {
protected:
    // A gate template with one visual, named in the race settings.
    VOXA::VOXARaceSettings& GateSettings(bool show) {
        VOXA::VOXACore& hub = kit.UseCodeHub();
        engine::GameObject& made = engine::GameObject::CreateTemplate("Gate");
        made.AddComponent<VOXA::CheckpointGate>();
        hub.raceSettings->checkpointGate = VOXA::PrefabReference(made);
        hub.raceSettings->showCheckpointGates = show;
        return *hub.raceSettings;
    }
    static engine::GameObject* RuntimeObject(const std::string& name) {
        return engine::GameObject::Find(
            std::string(VOXA::Helpers::GeneralHelper::kDynamicParentName) + "/" + name);
    }
};

// SetupCheckpoints makes the gate at once but leaves it at its hidden height of -10000 until
// ShowAt places it.
TEST_F(CheckpointRouteGateTest, OneHiddenGateIsMadePerRaceUnderTheRuntimeRoot) {
    GateSettings(true);
    CheckpointRoute& route = Loop();
    route.SetupCheckpoints();
    VOXA::CheckpointGate* gate = route.checkpointGate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->gameObject().name(), "Gate(Clone)");
    EXPECT_EQ(RuntimeObject("Gate(Clone)"), &gate->gameObject());
    EXPECT_FLOAT_EQ(gate->transform().position().y, -10000.0f);

    // A second set-up replaces the gate rather than leaving the first behind.
    route.SetupCheckpoints();
    // The world is stepped before the children are counted, so that a removal put off to the end
    // of the frame has happened and the old gate no longer counts.
    kit.world.Step();
    EXPECT_NE(route.checkpointGate(), nullptr);
    EXPECT_EQ(route.checkpointGate()->transform().parent()->childCount(), 1);
}

// The route follows race events: Racing leaves a shown gate at node 1, where x is 10, PostRace
// hides it, and OnRaceDeInitialized destroys it and clears checkpointGate().
TEST_F(CheckpointRouteGateTest, TheGateHidesAroundTheRaceAndGoesWithIt) {
    GateSettings(true);
    CheckpointRoute& route = Loop();
    route.SetupCheckpoints();
    VOXA::CheckpointGate& gate = *route.checkpointGate();
    gate.ShowAt(static_cast<CheckpointNode&>(*route.GetNode(1)), false, nullptr);
    VOXA::VOXAEvents::OnRaceStateChanged.Invoke(VOXA::RaceState::Racing);
    EXPECT_FLOAT_EQ(gate.transform().position().x, 10.0f);
    VOXA::VOXAEvents::OnRaceStateChanged.Invoke(VOXA::RaceState::PostRace);
    EXPECT_FLOAT_EQ(gate.transform().position().y, -10000.0f);

    // Taken while the gate still exists. The plain reference must not be used after the event,
    // whereas a Ref turns false once its object is destroyed.
    engine::Ref<engine::GameObject> gateObject(gate.gameObject());
    VOXA::VOXAEvents::OnRaceDeInitialized.Invoke();
    kit.world.Step();
    EXPECT_FALSE(gateObject);
    EXPECT_EQ(route.checkpointGate(), nullptr);

    // Disabled, the route no longer follows the race.
    route.SetupCheckpoints();
    route.SetEnabled(false);
    VOXA::VOXAEvents::OnRaceDeInitialized.Invoke();
    kit.world.Step();
    EXPECT_NE(route.checkpointGate(), nullptr);
}

// Two separate causes leave the route without a gate: first the switch is off although a template
// exists, then the switch is on but the prefab name finds nothing. Neither stops the route from
// collecting its 4 checkpoints.
TEST_F(CheckpointRouteGateTest, NoGateWhenSwitchedOffOrWithoutATemplate) {
    GateSettings(false);
    CheckpointRoute& route = Loop();
    route.SetupCheckpoints();
    EXPECT_EQ(route.checkpointGate(), nullptr);
    VOXA::VOXARaceSettings& settings = GateSettings(true);
    settings.checkpointGate = VOXA::PrefabReference("prefab/NoSuchGate");
    route.SetupCheckpoints();
    EXPECT_EQ(route.checkpointGate(), nullptr);
    EXPECT_EQ(route.TotalCheckpointCount(), 4);
}

}  // namespace
