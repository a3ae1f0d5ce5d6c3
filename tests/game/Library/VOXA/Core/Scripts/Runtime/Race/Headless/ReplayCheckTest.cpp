// A recorded headless race of physical bikes played back: every racer's pose at every played
// frame is the pose it had when that frame was recorded, bit for bit, on the round circuit and
// on a level; and neither the check nor the player's ghost changes the race.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/ReplayCheck.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/GhostRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "support/KitWorld.h"

namespace {

using VOXA::HeadlessRace;
using VOXA::HeadlessRaceOptions;

// Runs whole headless races and judges them by what they report. The fixture registers the level
// folder and installs the game services before each test. The parameterised races switch the
// replay check on and read its counts from the result document. Two further tests ride the same
// race twice, once with an extra switched on, and compare the documents as text. The last one
// steps a race by hand, because the ghost has to be looked at while the race is still running.
class ReplayCheckTest : public ::testing::Test {
protected:
    ReplayCheckTest() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
    }
    // The destructor body runs before the members are destroyed, so the resources are cleared
    // while kit is still alive.
    ~ReplayCheckTest() override { engine::Resources::Clear(); }

    testing_support::KitWorld kit;
};

// The opponents exclude the player, so 3 opponents give 4 racers in the replay counts. The name
// becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct ReplayCase {
    const char* name;
    VOXA::ModeType mode;
    int level;
    int laps;
    int opponents;
};

class ReplayCheckRaces : public ReplayCheckTest,
                         public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayCheckRaces, ThePlayedBackRaceIsTheRiddenRace) {
    const ReplayCase& c = GetParam();
    HeadlessRaceOptions options;
    options.mode = c.mode;
    options.level = c.level;
    options.laps = c.laps;
    options.opponents = c.opponents;
    options.renderLevel = false;
    options.replay = true;
    const VOXA::HeadlessRaceResult result = HeadlessRace::Run(options);
    ASSERT_TRUE(result.ok) << result.error;
    const engine::Json& replay = result.document["replay"];
    ASSERT_TRUE(replay.is_object());
    EXPECT_GT(replay["frames"].get<int>(), 1000);
    EXPECT_EQ(replay["racers"].get<int>(), c.opponents + 1);
    // Every racer at (nearly) every frame: the first played frame has no ridden pose before it.
    EXPECT_GE(replay["compared"].get<int>(),
              (replay["frames"].get<int>() - 2) * replay["racers"].get<int>() / 2);
    // Zero mismatches would also hold if nothing had been compared, which is why the compared
    // count has a lower bound first: 1002 frames of 4 racers need at least 2000 comparisons.
    EXPECT_EQ(replay["mismatches"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Races, ReplayCheckRaces,
    ::testing::Values(ReplayCase{"RoundCircuit", VOXA::ModeType::Campaign, 0, 1, 3},
                      ReplayCase{"LevelOne", VOXA::ModeType::Campaign, 1, 1, 7}),
    [](const ::testing::TestParamInfo<ReplayCase>& info) { return info.param.name; });

TEST_F(ReplayCheckTest, RecordingLeavesTheRaceAsItWas) {
    HeadlessRaceOptions options;
    options.level = 0;
    options.laps = 1;
    options.opponents = 3;
    const VOXA::HeadlessRaceResult plain = HeadlessRace::Run(options);
    options.replay = true;
    VOXA::HeadlessRaceResult checked = HeadlessRace::Run(options);
    ASSERT_TRUE(plain.ok && checked.ok);
    // The replay section is the one expected difference, so it has to go before the two documents
    // can match as text.
    checked.document.erase("replay");
    EXPECT_EQ(engine::DumpIndented(checked.document), engine::DumpIndented(plain.document));
}

TEST_F(ReplayCheckTest, TheGhostTouchesNothingOfTheRace) {
    HeadlessRaceOptions options;
    options.level = 0;
    // More than one lap is needed: the ghost is there once a first lap is done, so a one-lap race
    // could not show what a riding ghost does to the others.
    options.laps = 3;
    options.opponents = 3;
    const VOXA::HeadlessRaceResult plain = HeadlessRace::Run(options);
    options.ghost = true;
    const VOXA::HeadlessRaceResult ghosted = HeadlessRace::Run(options);
    ASSERT_TRUE(plain.ok && ghosted.ok);
    EXPECT_EQ(engine::DumpIndented(ghosted.document), engine::DumpIndented(plain.document));
}

TEST_F(ReplayCheckTest, APhysicalBikesGhostRidesTheBestLapOnTheSecondLap) {
    HeadlessRaceOptions options;
    options.level = 0;
    options.laps = 2;
    options.opponents = 1;
    options.ghost = true;
    HeadlessRace race;
    ASSERT_TRUE(race.Begin(options)) << race.error();
    engine::Engine& running = engine::Engine::Instance();
    const VOXA::Competitor* player = race.Player();
    // Stops at the player's first lap time. The cap of 10800 steps ends the loop if no lap is ever
    // completed, and the checks below then decide the test.
    for (int frame = 0; frame < 60 * 60 * 3 && player->LapTimes.empty(); ++frame) {
        running.Step(HeadlessRace::kFrameSeconds);
    }
    running.Step(HeadlessRace::kFrameSeconds);
    const VOXA::GhostRecorder& ghost = VOXA::RecorderManager::Instance()->GhostRecorder();
    ASSERT_NE(ghost.Ghost(), nullptr);
    EXPECT_EQ(ghost.Ghost()->name(), "[Ghost] Player");
    EXPECT_TRUE(ghost.IsPlayback());
    EXPECT_GT(ghost.GhostRecord()->FrameData().Count(), 1000);
    // The position must equal the recorded frame exactly, without a tolerance. CurrentFrame is
    // read in the same expression, so both sides belong to the same frame.
    EXPECT_EQ(ghost.Ghost()->transform().position(),
              ghost.GhostRecord()->FrameData()[ghost.CurrentFrame].position);
    race.End();
}

}  // namespace
