// The AI rider as the race core switches it: control follows the switch once initialised, a
// route needs two nodes, a missing behaviour falls back to the default, and the lateral place
// is measured from the route's centre line.
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/TestCircuit.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AINode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AIBehaviourSettings.h"
#include "game/support/AIRiderRig.h"
#include "support/KitWorld.h"
#include "support/TestVehicle.h"

namespace {

// Drives the AI controller directly and checks its effect on the vehicle under it, in two groups.
// The tests on this fixture start from a bike whose entity is not yet initialised, because the
// controller gives no control before that, and initialise it when they need a live rider. The
// riding tests further down take a ready rig, alter its behaviour, route or position, and then
// either call a single calculation or step the world. Active state, current route and vehicle
// control hang together, so a change to one is often checked through another.
class AIControllerTest : public ::testing::Test {
protected:
    AIControllerTest() : hub(kit.UseCodeHub()) {
        engine::GameObject& bike = engine::GameObject::Create("Bike");
        vehicle = &bike.AddComponent<testing_support::TestVehicle>();
        ai = &bike.AddComponent<VOXA::AIController>();
        entity = &bike.AddComponent<VOXA::VOXAEntity>();
    }

    testing_support::KitWorld kit;
    // A reference bound from kit.UseCodeHub(), so kit has to stay declared above it: members are
    // constructed in declaration order.
    VOXA::VOXACore& hub;
    testing_support::TestVehicle* vehicle = nullptr;
    VOXA::AIController* ai = nullptr;
    VOXA::VOXAEntity* entity = nullptr;
};

TEST_F(AIControllerTest, TheSwitchGivesAndWithdrawsControlOnceInitialised) {
    // Asked for too early, the switch changes neither the rider nor the vehicle; the same call
    // after Initialize turns on both.
    ai->ToggleActive(true);
    EXPECT_FALSE(ai->IsActive());
    EXPECT_FALSE(vehicle->HasControl());
    entity->Initialize(false);
    ai->ToggleActive(true);
    EXPECT_TRUE(ai->IsActive());
    EXPECT_TRUE(vehicle->HasControl());
    ai->ToggleActive(false);
    EXPECT_FALSE(vehicle->HasControl());
}

TEST_F(AIControllerTest, ARouteNeedsTwoNodesAndAMissingBehaviourIsTheDefault) {
    // In place before Initialize, so the hub already has a default to offer when the entity comes
    // up without a behaviour of its own.
    hub.aiSettings->defaultBehaviour = VOXA::AIBehaviourSettings::CreateDefault();
    entity->Initialize(false);
    EXPECT_EQ(ai->Behaviour(), hub.aiSettings->defaultBehaviour);
    // This route has no nodes at all. It is turned down even though the second argument asks for
    // activation, leaving the rider with no route and switched off.
    auto& lonely = engine::GameObject::Create("Lonely").AddComponent<VOXA::AIRoute>();
    ai->SetRoute(&lonely, true);
    EXPECT_EQ(ai->ActiveRoute(), nullptr);
    EXPECT_FALSE(ai->IsActive());

    VOXA::Track& track = VOXA::TestCircuit::Build();
    // With false the route is taken but the rider stays off; the same route with true also
    // switches it on.
    ai->SetRoute(track.GetAIRoute(0), false);
    EXPECT_EQ(ai->ActiveRoute(), track.GetAIRoute(0));
    EXPECT_FALSE(ai->IsActive());
    ai->SetRoute(track.GetAIRoute(0), true);
    EXPECT_TRUE(ai->IsActive());
}

TEST_F(AIControllerTest, TheLateralPlaceIsMetresRightOfTheCentreLine) {
    VOXA::Track& track = VOXA::TestCircuit::Build();
    entity->Initialize(false);
    ai->SetRoute(track.GetAIRoute(0), false);
    // Beside the middle of the route's first segment (from the start line at (0, 0, -150)).
    const VOXA::AIRoute& route = *track.GetAIRoute(0);
    const engine::Vector3 from = route.points()[0];
    const engine::Vector3 to = route.points()[1];
    const engine::Vector3 along = engine::Vec3::Normalized(to - from);
    // Up cross forward points right in these axes: (0, 1, 0) x (0, 0, 1) = (1, 0, 0). On a level
    // segment the result has unit length, so multiplying by 3 moves exactly 3 m sideways.
    const engine::Vector3 right = engine::Vec3::Cross(engine::Vec3::Up, along);
    const engine::Vector3 middle = (from + to) * 0.5f;
    EXPECT_NEAR(ai->GetLateralPositionFromCenter(middle + right * 3.0f).x, 3.0f, 1e-3f);
    EXPECT_NEAR(ai->GetLateralPositionFromCenter(middle - right * 4.0f).x, -4.0f, 1e-3f);
    // The hold is kept as a moment on the game clock, not as time remaining, hence the comparison
    // with now plus 10 seconds.
    ai->SetTravelOffset(-4.0f, 10.0f);
    EXPECT_FLOAT_EQ(ai->TravelOffset(), -4.0f);
    EXPECT_FLOAT_EQ(ai->TravelOffsetHoldUntil(), engine::Time::time() + 10.0f);
}

TEST_F(AIControllerTest, HandingARacerToTheAIAddsTheRiderAndShiftsAutomatically) {
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    auto& car = bare.AddComponent<testing_support::TestVehicle>();
    // Starts on manual so that the automatic gearbox found below can only come from the handover.
    car.SetTransmissionType(VOXA::TransmissionType::Manual);
    bare.AddComponent<VOXA::VOXAEntity>().Initialize(false);
    VOXA::Helpers::RaceHelper::ToggleAIInput(bare, true);
    ASSERT_NE(bare.GetComponent<VOXA::AIController>(), nullptr);
    EXPECT_EQ(car.TransmissionType(), VOXA::TransmissionType::Automatic);
    // Uninitialised when added after the entity: the switch waits for its entity.
    EXPECT_FALSE(car.HasControl());
    // A null behaviour is accepted here and stays null; no default is filled in at this point.
    VOXA::Helpers::RaceHelper::SetAIBehaviour(bare, nullptr);
    EXPECT_EQ(bare.GetComponent<VOXA::AIController>()->Behaviour(), nullptr);
}

}  // namespace

// The controller's own physics step on the round test circuit: target speed, lateral offset,
// node progress and branches.
namespace riding {

using ai_test::AIRiderRig;

TEST(AIControllerRideTest, TheTargetSpeedIsTheCapBlendedTowardsACautiousSpeed) {
    AIRiderRig rig;
    rig.Riding();
    rig.vehicle->speedKmh = 80.0f;
    rig.ai->CalculateTargetSpeed();
    EXPECT_EQ(rig.ai->TargetSpeed, VOXA::AIController::kNoSpeedCap);  // caution 0, no limit

    // The caps are tried one after another, and -1 switches a source off: the behaviour's override
    // is cleared again before the route's zones are tested.
    rig.behaviour->speedOverride = 120.0f;
    rig.ai->CalculateTargetSpeed();
    EXPECT_FLOAT_EQ(rig.ai->TargetSpeed, 120.0f);
    rig.behaviour->speedOverride = -1.0f;
    // Reaches from -1 to 1e6, so the bike is inside the zone wherever it stands on the lap.
    rig.Route().speedZones = {{-1.0f, 1e6f, 90.0f, 0.0f}};
    rig.ai->CalculateTargetSpeed();
    EXPECT_FLOAT_EQ(rig.ai->TargetSpeed, 90.0f);
    // The 90 zone is still there, so 70 shows that the limit counts while both are set. The
    // avoidance cap of 30 is then laid over the two of them.
    rig.Route().speedLimit = 70.0f;  // the route's limit before its zones
    rig.ai->CalculateTargetSpeed();
    EXPECT_FLOAT_EQ(rig.ai->TargetSpeed, 70.0f);
    rig.ai->AvoidanceController->OverrideSpeed = 30.0f;  // then the avoidance cap
    rig.ai->CalculateTargetSpeed();
    EXPECT_FLOAT_EQ(rig.ai->TargetSpeed, 30.0f);

    rig.ai->AvoidanceController->OverrideSpeed = -1.0f;
    // The route limit of 70 still applies, yet 1.5 decides, and the result is a full 0 rather than
    // a crawl at 1.5.
    rig.behaviour->speedOverride = 1.5f;
    rig.ai->CalculateTargetSpeed();
    EXPECT_EQ(rig.ai->TargetSpeed, 0.0f);  // below 2 km/h is a stop

    // Full caution: the current speed times the cautious factor, whatever the cap.
    rig.behaviour->speedOverride = -1.0f;
    // With the last caps lifted, the blend runs from kNoSpeedCap to the cautious speed. Only a
    // caution of exactly 1 leaves 80 times the factor with no share of the uncapped end.
    rig.Route().speedLimit = -1.0f;
    rig.Route().speedZones.clear();
    rig.behaviour->targetApproachAction = VOXA::TargetApproachAction::SlowDown;
    rig.common->minMaxCautionDistance = {-2.0f, -1.0f};  // any distance is past the far end
    rig.ai->CalculateTargetSpeed();
    EXPECT_FLOAT_EQ(rig.ai->TargetSpeed, 80.0f * rig.behaviour->cautiousSpeedFactor);
}

TEST(AIControllerRideTest, AGridLaneIsHeldAtTheStartThenTheRiderDriftsToItsLine) {
    AIRiderRig rig;
    rig.behaviour->keepWithinRouteWidth = false;
    rig.bike->transform().SetPosition(rig.bike->transform().TransformPoint({-3.0f, 0, 0}));
    rig.Riding();
    const float w = rig.ai->Dimensions.x;
    ASSERT_FLOAT_EQ(w, 0.8f);
    // The rider's own place is handed in as its line, but the stored offset may be spread by up to
    // 2w. With w = 0.8 that is 1.6 m, so a start at -3 may give anything from about -4.6 to -1.4,
    // and the value actually drawn is remembered.
    rig.ai->SetTravelOffset(
        rig.ai->GetLateralPositionFromCenter(rig.bike->transform().position()).x, 10.0f);
    const float start = rig.ai->TravelOffset();
    EXPECT_NEAR(start, -3.0f, 2.0f * w + 0.05f);
    // Still inside the 10 second hold, so the offset must not have moved at all. The next 5
    // seconds end 4.5 seconds after the hold, by which time the drift must be complete.
    rig.Seconds(9.5f);
    EXPECT_FLOAT_EQ(rig.ai->TravelOffset(), start);
    rig.Seconds(5.0f);
    EXPECT_NEAR(rig.ai->TravelOffset(), rig.ai->IdealOffset(), 0.05f);
}

TEST(AIControllerRideTest, ReachingANodeMovesOnAndTheTargetPointLiesAheadOnTheRoute) {
    AIRiderRig rig;
    rig.Riding();
    const VOXA::AINode* next = rig.ai->NextNode();
    ASSERT_NE(next, nullptr);
    // Set right on the node, so a single step has to hand over: the old next node becomes the
    // previous one.
    rig.bike->transform().SetPosition(next->transform().position());
    rig.Step();
    EXPECT_NE(rig.ai->NextNode(), next);
    EXPECT_EQ(rig.ai->PreviousNode(), next);
    // The ideal line stays on the road (widths 20 either side, less half the bike).
    EXPECT_LE(std::abs(rig.ai->IdealOffset()), 20.0f - 0.4f + 1e-3f);
    rig.Step();  // the route follower measures the new place after the frame
    const engine::Vector3 local =
        rig.bike->transform().InverseTransformPoint(rig.ai->TargetPosition);
    // In the bike's own frame z points forward, so a positive value lies in front of it.
    EXPECT_GT(local.z, 0.0f);
}

TEST(AIControllerRideTest, TheEndOfAnOpenRouteWithoutBranchesSwitchesTheAIOff) {
    VOXA::TestCircuitOptions open;
    open.loop = false;
    AIRiderRig rig(open);
    rig.Riding();
    VOXA::AIRoute& route = rig.Route();
    const VOXA::RouteNode* last = route.GetLastNode();
    const VOXA::RouteNode* before = route.GetPreviousNode(*last);
    // Four fifths of the way along the last segment, short of the final node.
    rig.bike->transform().SetPosition(
        (before->transform().position() * 0.2f + last->transform().position() * 0.8f));
    // The bike was moved by hand, so its nodes are looked up afresh; otherwise the step would work
    // from those of the old place.
    rig.ai->LookForClosestNodes();
    ASSERT_EQ(rig.ai->NextNode(), last);
    rig.Step();
    EXPECT_FALSE(rig.ai->IsActive());
    EXPECT_FALSE(rig.vehicle->HasControl());
}

TEST(AIControllerRideTest, ABranchIsTakenByItsWeight) {
    AIRiderRig rig;
    rig.Riding();
    VOXA::AIRoute& main = rig.Route();
    // A short branch along the first two nodes of the main route.
    engine::GameObject& branchObject = engine::GameObject::Create("Branch");
    VOXA::AIRoute& branch = branchObject.AddComponent<VOXA::AIRoute>();
    // Three nodes clear the two-node minimum, without which the branch could not become the active
    // route.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& node = engine::GameObject::CreateChild(branchObject, "B");
        node.transform().SetPosition(main.GetNode(i)->transform().position() +
                                     engine::Vector3{0.0f, 0.0f, 1.0f});
        branch.nodes.emplace_back(&node.AddComponent<VOXA::AINode>());
    }
    branch.Setup();
    main.branchProbability = 0.75f;
    branch.branchProbability = 0.25f;
    // A fixed seed makes the share of branches the same on every run.
    engine::Random::Shared().InitState(7);
    int taken = 0;
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        // Back to the main route before each draw, so that a branch taken last time is not counted
        // again.
        rig.ai->SetRoute(&main, false);
        rig.ai->ChooseBranch({&main, &branch});
        taken += rig.ai->ActiveRoute() == &branch;
        EXPECT_TRUE(rig.ai->IsActive());
    }
    // About 500 of 2000 draws are expected, with a standard deviation near 19. The tolerance of
    // 0.04 is 80 draws, roughly four deviations.
    EXPECT_NEAR(static_cast<float>(taken) / kDraws, 0.25f, 0.04f);

    // A zero-weight branch is never taken.
    branch.branchProbability = 0.0f;
    // The weights now add up to 0.75 instead of 1, and the main route must still win every draw.
    for (int i = 0; i < 200; ++i) {
        rig.ai->SetRoute(&main, false);
        rig.ai->ChooseBranch({&main, &branch});
        ASSERT_EQ(rig.ai->ActiveRoute(), &main);
    }
}

}  // namespace riding
