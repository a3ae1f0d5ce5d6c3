// The track's lookups: AI routes by priority, grids by start mode, grid slots, layout.
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"

#include <gtest/gtest.h>

#include "../Route/RouteBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AINode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/RaceGrid.h"
#include "support/KitWorld.h"

namespace {

using VOXA::RaceStartMode;

// Builds a bare track object in a test world, hangs routes and grids under it as children, and
// checks what the track finds there. Lookups follow the current hierarchy, so the tests add,
// deactivate or alter children between calls and expect the next answer to differ. Best laps take
// a different path: they go through the track's definition into the shared SaveData, keyed by the
// definition's id.
class TrackTest : public ::testing::Test {
protected:
    TrackTest()
        : trackObject(engine::GameObject::Create("Track")),
          track(trackObject.AddComponent<VOXA::Track>()) {}

    template <class T>
    T& Child(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& child = engine::GameObject::Create(name);
        child.transform().SetParent(&parent.transform());
        return child.AddComponent<T>();
    }
    VOXA::AIRoute& AddRoute(const std::string& name, float priority) {
        auto& route = Child<VOXA::AIRoute>(name, trackObject);
        route.priority = priority;
        return route;
    }

    // Declared before the two references because members are initialised in declaration order: the
    // test world has to exist when the constructor creates the track object.
    testing_support::KitWorld kit;
    engine::GameObject& trackObject;
    VOXA::Track& track;
};

TEST_F(TrackTest, AIRoutesByDescendingPriorityKeepingHierarchyOrderOnTies) {
    // The lowest priority is created first, so plain hierarchy order would give the wrong answer.
    // The two routes at 30 then show that a tie keeps the order of creation.
    VOXA::AIRoute& low = AddRoute("Low", 10.0f);
    VOXA::AIRoute& first = AddRoute("First", 30.0f);
    VOXA::AIRoute& second = AddRoute("Second", 30.0f);
    EXPECT_EQ(track.GetAIRoute(0), &first);
    EXPECT_EQ(track.GetAIRoute(1), &second);
    EXPECT_EQ(track.GetAIRoute(2), &low);
    EXPECT_EQ(track.GetAIRoute(3), nullptr);
    EXPECT_EQ(track.GetAIRoute(-1), nullptr);
    // An inactive route drops out and the rest move up, so an index is not a lasting handle to a
    // route.
    first.gameObject().SetActive(false);
    EXPECT_EQ(track.GetAIRoute(0), &second);
}

TEST_F(TrackTest, GridsByStartModeAndTheirSlotsDepthFirst) {
    EXPECT_EQ(track.GetRaceGrid(RaceStartMode::StandingStart), nullptr);
    // Its gridType is left alone, and it still answers for StandingStart: that is the type a new
    // grid has.
    auto& standing = Child<VOXA::RaceGrid>("Standing", trackObject);
    auto& rolling = Child<VOXA::RaceGrid>("Rolling", trackObject);
    rolling.gridType = RaceStartMode::RollingStart;
    EXPECT_EQ(track.GetRaceGrid(RaceStartMode::StandingStart), &standing);
    EXPECT_EQ(track.GetRaceGrid(RaceStartMode::RollingStart), &rolling);
    rolling.gameObject().SetActive(false);
    EXPECT_EQ(track.GetRaceGrid(RaceStartMode::RollingStart), nullptr);

    engine::GameObject& slot0 = engine::GameObject::Create("Slot0");
    slot0.transform().SetParent(&standing.transform());
    engine::GameObject& inner = engine::GameObject::Create("Inner");
    inner.transform().SetParent(&slot0.transform());
    engine::GameObject& slot1 = engine::GameObject::Create("Slot1");
    slot1.transform().SetParent(&standing.transform());
    // Nested transforms count as slots of their own. Depth first gives Slot0, Inner, Slot1; going
    // level by level would put Slot1 before Inner and shift every later starting place.
    const std::vector<engine::Transform*> slots = standing.GetPositions();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0], &slot0.transform());
    EXPECT_EQ(slots[1], &inner.transform());
    EXPECT_EQ(slots[2], &slot1.transform());
}

TEST_F(TrackTest, PointToPointOnlyWithAnOpenCheckpointRoute) {
    EXPECT_FALSE(track.IsPointToPoint());
    auto& route = route_test::MakeRoute<VOXA::CheckpointRoute, VOXA::CheckpointNode>(
        route_test::Square(), true, "Route [Checkpoint]");
    // Parenting is what makes the route the track's own. It still loops at this point, so the
    // track is not yet point to point.
    route.transform().SetParent(&trackObject.transform());
    EXPECT_EQ(track.CheckpointRoute(), &route);
    EXPECT_FALSE(track.IsPointToPoint());
    route.loop = false;
    EXPECT_TRUE(track.IsPointToPoint());
    track.Setup();
    EXPECT_EQ(route.TotalCheckpointCount(), 4);
}

TEST_F(TrackTest, BestLapsAreKeptPerTrackInTheSaveRecord) {
    EXPECT_FLOAT_EQ(track.GetBestLap(), 0.0f);  // no definition
    auto harbour = std::make_shared<VOXA::TrackDefinition>();
    harbour->id.value = "harbour_loop";
    auto canyon = std::make_shared<VOXA::TrackDefinition>();
    canyon->id.value = "canyon_raceway";
    track.definition = harbour;
    EXPECT_FLOAT_EQ(track.GetBestLap(), 0.0f);  // no record yet
    harbour->SaveBestLap(71.5f);
    EXPECT_FLOAT_EQ(track.GetBestLap(), 71.5f);
    harbour->SaveBestLap(80.25f);  // replaced, whether better or not
    // Saving does not compare: 80.25 is slower than 71.5 and still replaces it, so a caller that
    // wants to keep the best time must check before it saves.
    EXPECT_FLOAT_EQ(harbour->LoadBestLap(), 80.25f);
    EXPECT_FLOAT_EQ(canyon->LoadBestLap(), 0.0f);
    EXPECT_FLOAT_EQ(VOXA::SaveData::Instance().bestLaps.at("harbour_loop"), 80.25f);
    // A stored 0 reads as no record.
    canyon->SaveBestLap(0.0f);
    // Zero stands for "no record" on reading, so a saved 0 cannot be told apart from a track that
    // was never driven.
    EXPECT_FLOAT_EQ(canyon->LoadBestLap(), 0.0f);
}

}  // namespace
