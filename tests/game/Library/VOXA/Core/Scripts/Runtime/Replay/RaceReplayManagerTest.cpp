// The race's replay hooks: every racer recorded from the start of racing to the player's
// finish, nothing recorded after it, a restart throwing the recording away, and nothing at all
// when the race settings switch replays off.
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RaceReplayManager.h"

#include <gtest/gtest.h>

#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXARaceSettings.h"
#include "game/support/RaceWorld.h"

namespace {

using VOXA::RaceState;

// A recorder manager and the race's replay manager are put on the race manager's object, and the
// tests then only drive the race and read the replay recorder. Begin sets up a session and starts
// the race; from there the race's own state changes start, stop and clear the recording. The
// replay pointer refers to a recorder reached through a component of the race world, so it is of
// use only while that world lives.
class RaceReplayManagerTest : public ::testing::Test {
protected:
    RaceReplayManagerTest() {
        engine::GameObject& managers = race.manager.gameObject();
        replay = &managers.AddComponent<VOXA::RecorderManager>().ReplayRecorder();
        managers.AddComponent<VOXA::RaceReplayManager>();
    }
    void Begin(int opponents, int laps) {
        race.Initialize(race.Session(opponents, laps), race.Circuit());
        race.Start();
    }

    game_test::RaceWorld race;
    VOXA::ReplayRecorder* replay = nullptr;
};

TEST_F(RaceReplayManagerTest, EveryRacerIsRecordedFromTheStartToThePlayersFinish) {
    Begin(3, 1);
    // Three opponents and the player, already in the recorded set before racing begins.
    EXPECT_EQ(replay->RecordableObjects().size(), 4u);
    race.StepUntil([&] { return race.manager.CurrentState() == RaceState::Racing; });
    race.Step();
    EXPECT_TRUE(replay->IsRecording());
    ASSERT_TRUE(race.StepUntil([&] { return race.CompetitorOf("Player").IsFinished(); }));
    EXPECT_FALSE(replay->IsRecording());
    const int frames = replay->GetTotalFrames();
    EXPECT_GT(frames, 100);
    for (const auto& recorded : replay->RecordableObjects()) {
        // Equal counts keep the racers in step, so one frame index means the same moment for each
        // of them.
        EXPECT_EQ(VOXA::Recorder::GetTotalFrames(*recorded), frames);
    }
    race.Step(20);
    EXPECT_EQ(replay->GetTotalFrames(), frames);

    race.manager.RestartRace();
    // A restart drops the frames but keeps the racers registered, ready to be recorded again.
    EXPECT_EQ(replay->GetTotalFrames(), 0);
    EXPECT_EQ(replay->RecordableObjects().size(), 4u);
}

TEST_F(RaceReplayManagerTest, NothingIsRecordedWhenReplaysAreOff) {
    // Set before Begin, so the race is set up and started with replays already off.
    race.hub.RaceSettings().enableReplay = false;
    Begin(1, 1);
    race.Step(100);
    EXPECT_FALSE(replay->IsRecording());
    EXPECT_EQ(replay->GetTotalFrames(), 0);
}

}  // namespace
