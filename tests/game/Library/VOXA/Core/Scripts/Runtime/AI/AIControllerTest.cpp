// The AI rider as the race core switches it: control follows the switch once initialised, a
// route needs two nodes, a missing behaviour falls back to the default, and the lateral place
// is measured from the route's centre line.
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/TestCircuit.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AIBehaviourSettings.h"
#include "support/KitWorld.h"
#include "support/TestVehicle.h"

namespace {

class AIControllerTest : public ::testing::Test {
protected:
    AIControllerTest() : hub(kit.UseCodeHub()) {
        engine::GameObject& bike = engine::GameObject::Create("Bike");
        vehicle = &bike.AddComponent<testing_support::TestVehicle>();
        ai = &bike.AddComponent<VOXA::AIController>();
        entity = &bike.AddComponent<VOXA::VOXAEntity>();
    }

    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
    testing_support::TestVehicle* vehicle = nullptr;
    VOXA::AIController* ai = nullptr;
    VOXA::VOXAEntity* entity = nullptr;
};

TEST_F(AIControllerTest, TheSwitchGivesAndWithdrawsControlOnceInitialised) {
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
    hub.aiSettings->defaultBehaviour = VOXA::AIBehaviourSettings::CreateDefault();
    entity->Initialize(false);
    EXPECT_EQ(ai->Behaviour(), hub.aiSettings->defaultBehaviour);
    auto& lonely = engine::GameObject::Create("Lonely").AddComponent<VOXA::AIRoute>();
    ai->SetRoute(&lonely, true);
    EXPECT_EQ(ai->ActiveRoute(), nullptr);
    EXPECT_FALSE(ai->IsActive());

    VOXA::Track& track = VOXA::TestCircuit::Build();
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
    const engine::Vector3 right = engine::Vec3::Cross(engine::Vec3::Up, along);
    const engine::Vector3 middle = (from + to) * 0.5f;
    EXPECT_NEAR(ai->GetLateralPositionFromCenter(middle + right * 3.0f).x, 3.0f, 1e-3f);
    EXPECT_NEAR(ai->GetLateralPositionFromCenter(middle - right * 4.0f).x, -4.0f, 1e-3f);
    ai->SetTravelOffset(-4.0f, 10.0f);
    EXPECT_FLOAT_EQ(ai->TravelOffset(), -4.0f);
    EXPECT_FLOAT_EQ(ai->TravelOffsetHoldUntil(), engine::Time::time() + 10.0f);
}

TEST_F(AIControllerTest, HandingARacerToTheAIAddsTheRiderAndShiftsAutomatically) {
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    auto& car = bare.AddComponent<testing_support::TestVehicle>();
    car.SetTransmissionType(VOXA::TransmissionType::Manual);
    bare.AddComponent<VOXA::VOXAEntity>().Initialize(false);
    VOXA::Helpers::RaceHelper::ToggleAIInput(bare, true);
    ASSERT_NE(bare.GetComponent<VOXA::AIController>(), nullptr);
    EXPECT_EQ(car.TransmissionType(), VOXA::TransmissionType::Automatic);
    // Uninitialised when added after the entity: the switch waits for its entity.
    EXPECT_FALSE(car.HasControl());
    VOXA::Helpers::RaceHelper::SetAIBehaviour(bare, nullptr);
    EXPECT_EQ(bare.GetComponent<VOXA::AIController>()->Behaviour(), nullptr);
}

}  // namespace
