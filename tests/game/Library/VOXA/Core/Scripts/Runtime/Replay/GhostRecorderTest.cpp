// The best-lap ghost in a race: the copy made a frame after the player starts (inert from the
// first frame it exists), the lap it replays, a slower lap leaving it and a better one
// replacing it, hiding at the finish, and the recorder cleared when the race is torn down.
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/GhostRecorder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RaceGhostManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RaceReplayManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecordableGhostObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecordableSceneObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/support/RaceWorld.h"
#include "game/support/RouteTestDriver.h"
#include "support/LogCapture.h"

namespace {

using VOXA::RaceState;

class GhostRecorderTest : public ::testing::Test {
protected:
    GhostRecorderTest() {
        engine::GameObject& managers = race.manager.gameObject();
        recorders = &managers.AddComponent<VOXA::RecorderManager>();
        managers.AddComponent<VOXA::RaceReplayManager>();
        managers.AddComponent<VOXA::RaceGhostManager>();
        ghost = &recorders->GhostRecorder();
    }

    // The player alone on a rider whose vehicle definition names the rider's template.
    void Begin(int laps, bool allowGhost = true, bool withTemplate = true) {
        engine::GameObject& rider = race.RiderTemplate(150.0f);
        auto& definer = rider.AddComponent<VOXA::VehicleDefiner>();
        definer.definition = std::make_shared<VOXA::VehicleDefinition>();
        if (withTemplate) {
            definer.definition->prefab = VOXA::PrefabReference(rider);
        }
        auto session = race.Session(0, laps, &rider);
        session->raceType->allowGhost = allowGhost;
        session->enableGhost = true;
        race.Initialize(session, race.Circuit());
        race.Start();
    }
    VOXA::Competitor& Player() { return race.CompetitorOf("Player"); }
    game_test::RouteTestDriver& Driver() {
        return *Player().gameObject().GetComponent<game_test::RouteTestDriver>();
    }
    int Laps() { return static_cast<int>(Player().LapTimes.size()); }
    std::vector<engine::Vector3> GhostLap() {
        std::vector<engine::Vector3> lap;
        for (const VOXA::FrameData& frame : ghost->GhostRecord()->FrameData()) {
            lap.push_back(frame.position);
        }
        return lap;
    }
    // Steps until the player has completed `laps` laps, keeping the player's pose after every
    // step of the last of them.
    std::vector<engine::Vector3> RideLap(int laps) {
        std::vector<engine::Vector3> ridden;
        race.StepUntil([&] {
            ridden.push_back(Player().transform().position());
            return Laps() >= laps;
        });
        return ridden;
    }

    game_test::RaceWorld race;
    VOXA::RecorderManager* recorders = nullptr;
    VOXA::GhostRecorder* ghost = nullptr;
};

TEST_F(GhostRecorderTest, TheSpawnerMarksThePlayerForTheGhostAndEveryRacerForTheReplay) {
    Begin(3);
    EXPECT_NE(Player().gameObject().GetComponent<VOXA::RecordableGhostObject>(), nullptr);
    EXPECT_NE(Player().gameObject().GetComponent<VOXA::RecordableSceneObject>(), nullptr);
    EXPECT_EQ(recorders->ReplayRecorder().RecordableObjects().size(), 1u);
}

TEST_F(GhostRecorderTest, ASessionWithoutGhostsHasNone) {
    Begin(3, false);
    EXPECT_EQ(Player().gameObject().GetComponent<VOXA::RecordableGhostObject>(), nullptr);
    race.Step(10);
    EXPECT_EQ(ghost->Ghost(), nullptr);
}

TEST_F(GhostRecorderTest, AVehicleWithoutTemplateGetsNoGhost) {
    test::LogCapture log;
    Begin(3, true, false);
    race.Step(10);
    EXPECT_EQ(ghost->Ghost(), nullptr);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"Failed to create ghost!"}));
}

TEST_F(GhostRecorderTest, TheCopyIsInertAndHiddenFromTheFrameItExists) {
    Begin(3);
    ASSERT_TRUE(race.StepUntil([&] { return ghost->Ghost() != nullptr; }, 50));
    engine::GameObject& copy = *ghost->Ghost();
    EXPECT_EQ(copy.name(), "[Ghost] Player");
    EXPECT_EQ(copy.transform().position(), ghost->hidePosition);
    EXPECT_TRUE(copy.GetComponent<VOXA::IRigidbody>()->isKinematic());
    EXPECT_EQ(copy.GetComponent<VOXA::VOXAEntity>(), nullptr);
    EXPECT_EQ(copy.GetComponent<VOXA::RecordableSceneObject>(), nullptr);
    race.Step(5);
    EXPECT_NE(ghost->GhostRecord(), nullptr);
    EXPECT_EQ(copy.transform().position(), ghost->hidePosition);
    // Neither the replay nor the race knows the copy.
    EXPECT_EQ(recorders->ReplayRecorder().RecordableObjects().size(), 1u);
    EXPECT_EQ(race.RacerCount(), 1);
}

TEST_F(GhostRecorderTest, TheGhostReplaysTheBestLapAndABetterLapReplacesIt) {
    Begin(4);
    // Lap 1 becomes the ghost's lap.
    const std::vector<engine::Vector3> lap1 = RideLap(1);
    ASSERT_TRUE(ghost->IsPlayback());
    const std::vector<engine::Vector3> ghostLap1 = GhostLap();
    ASSERT_GT(ghostLap1.size(), 100u);
    EXPECT_NEAR(static_cast<double>(ghostLap1.size()), static_cast<double>(lap1.size()), 3.0);
    // Every ghost frame is a pose the player had on that lap, in order.
    std::size_t at = 0;
    for (const engine::Vector3& pose : ghostLap1) {
        while (at < lap1.size() && lap1[at] != pose) {
            ++at;
        }
        ASSERT_LT(at, lap1.size());
    }

    // During lap 2 (slower) the ghost rides lap 1, frame by frame, ahead of the player.
    Driver().basePaceKmh = 110.0f;
    for (int i = 0; i < 50; ++i) {
        race.Step();
        EXPECT_EQ(ghost->Ghost()->transform().position(),
                  ghostLap1[static_cast<std::size_t>(ghost->CurrentFrame)]);
    }
    RideLap(2);
    EXPECT_GT(Player().LapTimes[1], Player().LapTimes[0]);
    EXPECT_EQ(GhostLap(), ghostLap1);
    // The ghost restarts with lap 3 all the same.
    EXPECT_TRUE(ghost->IsPlayback());
    EXPECT_LE(ghost->CurrentFrame, 1);

    // A faster lap 3 replaces it.
    Driver().basePaceKmh = 190.0f;
    RideLap(3);
    EXPECT_LT(Player().LapTimes[2], Player().LapTimes[0]);
    EXPECT_LT(GhostLap().size(), ghostLap1.size());
    EXPECT_NE(GhostLap(), ghostLap1);
}

TEST_F(GhostRecorderTest, TheGhostHidesAtTheFinishAndGoesWithTheRace) {
    Begin(2);
    ASSERT_TRUE(race.RunToFinish());
    race.Step();
    ASSERT_NE(ghost->Ghost(), nullptr);
    EXPECT_FALSE(ghost->IsPlayback());
    EXPECT_EQ(ghost->Ghost()->transform().position(), ghost->hidePosition);

    race.manager.DeInitializeRace();
    race.Step();
    EXPECT_EQ(ghost->Ghost(), nullptr);
    EXPECT_TRUE(ghost->RecordableObjects().empty());
}

TEST_F(GhostRecorderTest, ARestartHidesTheGhost) {
    Begin(3);
    RideLap(1);
    ASSERT_TRUE(ghost->IsPlayback());
    race.manager.RestartRace();
    EXPECT_FALSE(ghost->IsPlayback());
    EXPECT_EQ(ghost->Ghost()->transform().position(), ghost->hidePosition);
}

}  // namespace
