// Whole races on the virtual clock from a session to every finish, as the headless runner
// plays them with the game's content: every racer finishes with its laps, positions form a
// sequence, the knock-out clock eliminates riders one by one, and the same seed gives the same
// result byte for byte.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Headless/HeadlessRace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Slipstream.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/Scenes/LevelBuilder/LevelLibrary.h"
#include "support/KitWorld.h"

namespace {

using VOXA::HeadlessRace;
using VOXA::HeadlessRaceOptions;
using VOXA::ModeType;

// Members are built before the constructor body and destroyed after the destructor body. The level
// folder and the services are therefore set up inside a live kit, and the resources are cleared
// while that kit still exists.
class HeadlessRaceTest : public ::testing::Test {
protected:
    HeadlessRaceTest() {
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
    }
    ~HeadlessRaceTest() override { engine::Resources::Clear(); }

    testing_support::KitWorld kit;
};

TEST_F(HeadlessRaceTest, ThreeLapsWithEightRacersEndWithEveryoneAcrossTheLine) {
    HeadlessRaceOptions options;
    options.level = 1;
    options.laps = 3;
    options.opponents = 7;
    // Physical bikes ridden by their AI riders: places change on the road, not only at the start.
    int overtakes = 0;
    // Latches on the first event line that reports the Racing state and stays set. Position gains
    // reported before it, while the field is still being put in order on the grid, are not counted
    // as overtakes.
    bool racing = false;
    const VOXA::HeadlessRaceResult result =
        HeadlessRace::Run(options, [&](const std::string& line) {
            racing = racing || line.find("OnRaceStateChanged Racing") != std::string::npos;
            overtakes += racing && line.find("OnPositionGained") != std::string::npos ? 1 : 0;
        });
    // Stops the test here on failure, because everything below reads the result document.
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.completed);
    EXPECT_GT(overtakes, 8);

    const engine::Json& session = result.document["session"];
    EXPECT_EQ(session["mode"], "campaign");
    EXPECT_EQ(session["track"], "Level_1");
    EXPECT_EQ(session["racers"], 8);
    EXPECT_EQ(session["state"], "PostRace");

    const engine::Json& racers = result.document["racers"];
    ASSERT_EQ(racers.size(), 8u);
    // A set drops duplicates, so its final size of 8 proves that no two racers share a name.
    std::set<std::string> names;
    float previousFinish = 0.0f;
    int players = 0;
    for (std::size_t i = 0; i < racers.size(); ++i) {
        const engine::Json& racer = racers[i];
        SCOPED_TRACE(racer.dump());
        EXPECT_EQ(racer["position"], static_cast<int>(i) + 1);
        EXPECT_EQ(racer["state"], "PostRace");
        EXPECT_FALSE(racer["disqualified"].get<bool>());
        EXPECT_EQ(racer["laps"], 3);
        EXPECT_EQ(racer["checkpoints"], 30);  // ten checkpoints a lap
        ASSERT_TRUE(racer["finishTime"].is_number());
        ASSERT_TRUE(racer["bestLap"].is_number());
        const float finish = racer["finishTime"].get<float>();
        // Racers are listed by position, so finish times may not fall from one entry to the next.
        // Equal times are allowed, since two racers can cross the line in the same frame.
        EXPECT_GE(finish, previousFinish);
        previousFinish = finish;
        // The best lap cannot be longer than the average lap. Laps of 40, 41 and 42 s give 40 * 3
        // = 120, which is within the finish time of 123. The 0.01 s absorbs float rounding.
        EXPECT_LE(racer["bestLap"].get<float>() * 3.0f, finish + 0.01f);
        names.insert(racer["name"].get<std::string>());
        players += racer["player"].get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(players, 1);
    EXPECT_TRUE(names.contains("Player"));

    // Torn down: no racer is left behind and the shared selection is empty again.
    EXPECT_EQ(kit.UseCodeHub().GeneralSettings().entitySet->Count(), 0);
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedSession, nullptr);
}

// Each run in a fresh engine, as two runs of the program would be.
TEST(HeadlessRaceRuns, TheSameSeedGivesTheSameRaceByteForByte) {
    // Holds plain copies of what a run produced, so two runs can be compared after the engines
    // that made them are gone.
    struct Run {
        std::string document;
        std::vector<std::string> events;
        int frames = 0;
    };
    // The kit is local to the lambda, so each call starts from a new world and drops it on return.
    // The document is turned into text and the resources are cleared before that happens.
    const auto run = [](std::uint32_t seed) {
        testing_support::KitWorld kit;
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
        HeadlessRaceOptions options;
        options.level = 2;
        options.laps = 2;
        options.opponents = 5;
        options.seed = seed;
        Run made;
        const auto result = HeadlessRace::Run(
            options, [&](const std::string& line) { made.events.push_back(line); });
        // An EXPECT is used because a fatal ASSERT needs a function returning void, and this
        // lambda returns the run. A failed race still yields a Run, and the message carries its
        // error.
        EXPECT_TRUE(result.ok && result.completed) << result.error;
        made.document = engine::DumpIndented(result.document);
        made.frames = result.frames;
        engine::Resources::Clear();
        return made;
    };
    const Run first = run(42);
    const Run second = run(42);
    EXPECT_EQ(first.document, second.document);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.events, second.events);
    // Guards the comparisons above: two runs that logged next to nothing would also be equal.
    EXPECT_GT(first.events.size(), 100u);
    // Another seed has to change the document. Without this check, a race that ignored its seed
    // would pass the test.
    EXPECT_NE(run(43).document, first.document);
}

TEST_F(HeadlessRaceTest, TheKnockOutClockEliminatesTheLastRiderEveryPeriod) {
    HeadlessRaceOptions options;
    options.mode = ModeType::KnockOut;
    options.level = 4;
    options.opponents = 7;
    options.seed = 5;
    std::vector<std::string> events;
    const auto result =
        HeadlessRace::Run(options, [&](const std::string& line) { events.push_back(line); });
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(result.document["session"]["mode"], "knockout");

    const engine::Json& racers = result.document["racers"];
    ASSERT_EQ(racers.size(), 8u);
    // Final positions are a sequence; the first rider out is last.
    for (std::size_t i = 0; i < racers.size(); ++i) {
        EXPECT_EQ(racers[i]["position"], static_cast<int>(i) + 1);
    }
    // Index 7 holds position 8, the last place.
    EXPECT_TRUE(racers[7]["disqualified"].get<bool>());
    // The clock of 15 s (from the first start) took them out one per period, last place first.
    std::vector<float> outTimes;
    // For a disqualified racer the finish time is the moment it was taken out. The player is left
    // out of the list, so the gaps are measured between opponents only.
    for (const engine::Json& racer : racers) {
        if (racer["disqualified"].get<bool>() && !racer["player"].get<bool>()) {
            outTimes.push_back(racer["finishTime"].get<float>());
        }
    }
    // At least two times are needed, or the loop over the gaps would check nothing.
    ASSERT_GE(outTimes.size(), 2u);
    // The document runs from first place to last, which puts the earliest elimination at the end.
    // Sorting gives the times in clock order, so neighbours can be subtracted: 15, 30 and 45 give
    // gaps of 15 and 15.
    std::sort(outTimes.begin(), outTimes.end());
    for (std::size_t i = 1; i < outTimes.size(); ++i) {
        EXPECT_NEAR(outTimes[i] - outTimes[i - 1], 15.0f, 0.1f);
    }
    // Knocked-out riders are parked, and every racer goes with the race.
    int removed = 0;
    for (const std::string& line : events) {
        // Seven opponents and the player make eight removals. A rider that was parked on
        // elimination must be reported once, not again when the race is torn down.
        removed += line.find("OnEntityRemoved") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(removed, 8);
}

// Each in a fresh engine: a physical race depends on the game time it starts at.
TEST(HeadlessRaceRuns, ALevelReadFromItsFileRacesAsTheRegisteredOne) {
    // The two variants differ only in levelsFolder. Left at its default, the level comes from the
    // registered library; when set, it is read from that folder. Everything else is identical, so
    // any difference in the document comes from how the level was loaded.
    const auto run = [](bool fromFile) {
        testing_support::KitWorld kit;
        LevelLibrary::RegisterFolder(BIKERACE_LEVELS_DIR);
        GameServiceSet::Install();
        HeadlessRaceOptions options;
        options.level = 3;
        options.laps = 1;
        options.opponents = 3;
        if (fromFile) {
            options.levelsFolder = BIKERACE_LEVELS_DIR;
        }
        const auto result = HeadlessRace::Run(options);
        EXPECT_TRUE(result.ok) << result.error;
        engine::Resources::Clear();
        return engine::DumpIndented(result.document);
    };
    // C++ does not fix which argument is evaluated first. That does not matter here, because each
    // call builds its own engine and clears it before returning.
    EXPECT_EQ(run(true), run(false));

    // No folder is registered for this last part, so level 42 can only be looked for in
    // levelsFolder. The error has to name the file that was not found.
    testing_support::KitWorld kit;
    GameServiceSet::Install();
    HeadlessRaceOptions options;
    options.levelsFolder = BIKERACE_LEVELS_DIR;
    options.level = 42;
    const auto missing = HeadlessRace::Run(options);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("Level_42.json"), std::string::npos) << missing.error;
}

// Here levelsFolder keeps its default, so the failure comes from the registered levels and is
// worded by level number, not by file name. The scene root must not survive the failed start.
TEST_F(HeadlessRaceTest, AMissingLevelIsReportedAndNothingIsLeft) {
    HeadlessRaceOptions options;
    options.level = 99;
    const auto result = HeadlessRace::Run(options);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "level 99 has no track");
    EXPECT_EQ(engine::GameObject::Find("GameScene"), nullptr);
}

TEST_F(HeadlessRaceTest, EveryLevelHasRoomForTwentyAndMoreIsRefused) {
    for (const int level : {0, 1, 3, 8}) {
        SCOPED_TRACE(level);
        // A new race object for each level keeps one level's state out of the next.
        HeadlessRace race;
        HeadlessRaceOptions options;
        options.level = level;
        // The player takes a grid place too: 19 opponents make 20 racers and just fit, while the
        // 20 opponents tried below would make 21.
        options.opponents = 19;
        ASSERT_TRUE(race.Begin(options)) << race.error();
        EXPECT_EQ(race.RacerCount(), 20);
        // The full race is ended first, so the refusal below is about grid places and not about a
        // race still running. It also means that a GameScene found afterwards could only come from
        // the refused Begin.
        race.End();

        options.opponents = 20;
        EXPECT_FALSE(race.Begin(options));
        EXPECT_NE(race.error().find("20 grid places"), std::string::npos) << race.error();
        // A refused Begin has to clean up after itself, as no End follows it here.
        EXPECT_EQ(engine::GameObject::Find("GameScene"), nullptr);
    }
}

// The same race advanced by the engine's own frames (60 a second, as the window runs it)
// instead of Run's: the countdown, every finish, a restart from the grid, and a clean end.
TEST_F(HeadlessRaceTest, ABegunRaceRunsOnTheEnginesFramesRestartsAndEndsCleanly) {
    HeadlessRaceOptions options;
    options.level = 0;
    options.laps = 1;
    options.opponents = 3;
    HeadlessRace race;
    ASSERT_TRUE(race.Begin(options)) << race.error();
    EXPECT_EQ(race.TrackName(), "TestCircuit");
    ASSERT_NE(race.LevelObject(), nullptr);
    ASSERT_EQ(race.RacerCount(), 4);
    ASSERT_NE(race.Player(), nullptr);
    EXPECT_TRUE(race.Player()->IsPlayer());
    // Start positions in the order of Racers(). The check after the restart compares them index by
    // index, so it relies on that order staying the same.
    std::vector<engine::Vector3> grid;
    for (const VOXA::Competitor* racer : race.Racers()) {
        grid.push_back(racer->transform().position());
    }

    // The highest countdown value seen. The condition is sampled between frames, so the first
    // reading can already be a little under 3 s, hence a range and not an exact value. When there
    // is no countdown, value_or supplies 0, which leaves the maximum alone.
    float longestCountdown = 0.0f;
    ASSERT_TRUE(kit.world.StepUntil([&] {
        longestCountdown = std::max(longestCountdown, race.CountdownRemaining().value_or(0.0f));
        return race.AllFinished();
    }));
    EXPECT_GT(longestCountdown, 2.5f);
    EXPECT_LE(longestCountdown, 3.0f);
    EXPECT_FALSE(race.CountdownRemaining().has_value());
    EXPECT_EQ(race.FinishedCount(), 4);
    // Taken before the restart, which sets the laps and finishes back.
    const engine::Json document = race.Document();
    EXPECT_TRUE(document["session"]["completed"].get<bool>());
    EXPECT_EQ(document["session"]["state"], "PostRace");
    for (std::size_t i = 0; i < document["racers"].size(); ++i) {
        EXPECT_EQ(document["racers"][i]["position"], static_cast<int>(i) + 1);
        EXPECT_EQ(document["racers"][i]["laps"], 1);
    }

    race.Restart();
    // One frame is run so the checks see the restarted race after an update, not just the state
    // left by the call itself.
    kit.world.Step();
    EXPECT_FALSE(race.AllFinished());
    EXPECT_EQ(race.FinishedCount(), 0);
    const std::vector<VOXA::Competitor*> racers = race.Racers();
    for (std::size_t i = 0; i < racers.size(); ++i) {
        EXPECT_FALSE(racers[i]->IsFinished());
        // On its slot; the bike's reset lifts it up to 2 m to drop onto its wheels.
        const engine::Vector3 at = racers[i]->transform().position();
        // The horizontal distance is checked on its own and tightly, to 1 cm, because the lift
        // only changes the height. The height gets 2 m for that lift plus the same 1 cm.
        EXPECT_LT(std::hypot(at.x - grid[i].x, at.z - grid[i].z), 0.01f) << "back on the grid";
        EXPECT_NEAR(at.y, grid[i].y, 2.01f) << "back on the grid";
    }
    // The restarted race must also be playable to its end, not merely look reset.
    EXPECT_TRUE(kit.world.StepUntil([&] { return race.AllFinished(); }));

    race.End();
    EXPECT_FALSE(race.Begun());
    EXPECT_TRUE(race.Racers().empty());
    EXPECT_EQ(engine::GameObject::Find("GameScene"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("RaceManager"), nullptr);
    EXPECT_EQ(VOXA::VOXACore::runtimeData.SelectedSession, nullptr);
    EXPECT_EQ(VOXA::VOXACore::Instance()->GeneralSettings().entitySet->Count(), 0)
        << "no racer is left behind";
}

TEST_F(HeadlessRaceTest, AKnockOutRaceRestartedAfterEliminationsHasAllItsOpponentsAgain) {
    HeadlessRaceOptions options;
    options.mode = ModeType::KnockOut;
    options.level = 0;
    options.laps = 2;
    options.opponents = 3;
    HeadlessRace race;
    ASSERT_TRUE(race.Begin(options)) << race.error();
    // The 20000 is a cap on frames: a race that never finishes fails here instead of hanging the
    // test.
    ASSERT_TRUE(kit.world.StepUntil([&] { return race.AllFinished(); }, 20000,
                                    HeadlessRace::kFrameSeconds));
    int parked = 0;
    for (const VOXA::Competitor* racer : race.Racers()) {
        // An inactive game object counts as one parked rider. The expected 3 is every opponent, so
        // the player is the one left on the track.
        parked += racer->gameObject().activeSelf() ? 0 : 1;
    }
    EXPECT_EQ(parked, 3) << "every knocked-out opponent parked off the track";
    // Parked riders stay in the racer list. That is what lets the loop after the restart find them
    // and check that they are active again.
    EXPECT_EQ(race.RacerCount(), 4);

    race.Restart();
    kit.world.Step(1, HeadlessRace::kFrameSeconds);
    for (const VOXA::Competitor* racer : race.Racers()) {
        EXPECT_TRUE(racer->gameObject().activeSelf()) << racer->gameObject().name();
    }
    // The number of active competitors is read once the countdown is over and the race is really
    // running.
    ASSERT_TRUE(kit.world.StepUntil(
        [&] { return race.Manager()->CurrentState() == VOXA::RaceState::Racing; }, 2000,
        HeadlessRace::kFrameSeconds));
    EXPECT_EQ(race.Manager()->ActiveCompetitorCount(), 4) << "all four race again";
    ASSERT_TRUE(kit.world.StepUntil([&] { return race.AllFinished(); }, 20000,
                                    HeadlessRace::kFrameSeconds));
    EXPECT_EQ(race.Document()["racers"].size(), 4u);
}

TEST_F(HeadlessRaceTest, ABikeFallenIntoTheRespawnTriggerIsPutBackGhostedAndFinishes) {
    HeadlessRaceOptions options;
    options.level = 1;
    options.laps = 1;
    options.opponents = 1;
    HeadlessRace race;
    ASSERT_TRUE(race.Begin(options)) << race.error();
    VOXA::Competitor* bot = nullptr;
    for (VOXA::Competitor* racer : race.Racers()) {
        // Keeps the current choice when the racer is the player and takes the racer otherwise.
        // With one opponent, that opponent is what remains.
        bot = racer->IsPlayer() ? bot : racer;
    }
    ASSERT_NE(bot, nullptr);
    // Waiting for three checkpoints makes sure there is a last checkpoint to return to. It is read
    // before the bike is moved, so it is the one the respawn is measured against.
    ASSERT_TRUE(kit.world.StepUntil([&] { return bot->TotalCheckpointsPassed >= 3; }, 20000,
                                    HeadlessRace::kFrameSeconds));
    const VOXA::CheckpointNode* last = bot->PreviousCheckpoint();
    ASSERT_NE(last, nullptr);
    const engine::Transform* plane = race.LevelObject()->transform().Find("Scene/RespawnTrigger");
    ASSERT_NE(plane, nullptr);
    // Off the road and a few metres above the plane under the track.
    auto* body = bot->gameObject().GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    const engine::Vector3 at = bot->transform().position();
    // Moved through its rigidbody, 40 m along world x and 8 m over the plane, so that it falls
    // into the trigger under physics like a bike that left the road.
    body->SetPosition({at.x + 40.0f, plane->position().y + 8.0f, at.z});
    VOXA::Repositioner* respawner = bot->Entity()->Repositioner();
    ASSERT_NE(respawner, nullptr);
    ASSERT_TRUE(kit.world.StepUntil([&] { return respawner->Respawns() == 1; }, 200,
                                    HeadlessRace::kFrameSeconds));
    const engine::Vector3 back = bot->transform().position();
    const engine::Vector3 checkpoint = last->transform().position();
    // The height is ignored and a few metres are allowed, because the bike is put back near the
    // checkpoint, not exactly on its origin.
    EXPECT_LT(std::hypot(back.x - checkpoint.x, back.z - checkpoint.z), 4.5f)
        << "at its last checkpoint";
    EXPECT_TRUE(respawner->IsGhosted());
    const int ghost = VOXA::VOXACore::Instance()->GeneralSettings().ghostLayerIndex.layerIndex;
    const int solid = VOXA::VOXACore::Instance()->GeneralSettings().vehicleLayerIndex.layerIndex;
    // Looks the layer up anew on each call, as it changes when the ghosting ends. Triggers are
    // passed over, since the question is what the bike's solid parts collide with. The result is
    // -1 if the bike has no solid collider.
    auto layerOfBike = [&] {
        for (const engine::Collider* collider :
             bot->gameObject().GetComponentsInChildren<engine::Collider>(true)) {
            if (!collider->isTrigger()) {
                return collider->gameObject().layer();
            }
        }
        return -1;
    };
    EXPECT_EQ(layerOfBike(), ghost);
    ASSERT_TRUE(kit.world.StepUntil([&] { return !respawner->IsGhosted(); }, 2000,
                                    HeadlessRace::kFrameSeconds));
    EXPECT_EQ(layerOfBike(), solid) << "solid again";
    ASSERT_TRUE(kit.world.StepUntil([&] { return race.AllFinished(); }, 30000,
                                    HeadlessRace::kFrameSeconds));
    EXPECT_FALSE(bot->IsDisqualified);
    // Still one: the rest of the lap was ridden without falling again.
    EXPECT_EQ(respawner->Respawns(), 1);
}

TEST_F(HeadlessRaceTest, RidersCloseBehindFastBikesArePulledAlongInARace) {
    HeadlessRaceOptions options;
    options.level = 1;
    options.laps = 1;
    options.opponents = 7;
    HeadlessRace race;
    ASSERT_TRUE(race.Begin(options)) << race.error();
    // Names of riders pulled at least once. The set counts different riders, while pulledFrames
    // adds one per rider and frame, so two riders drafting in the same frame add 2.
    std::set<std::string> pulled;
    int pulledFrames = 0;
    ASSERT_TRUE(kit.world.StepUntil(
        [&] {
            // The stop condition doubles as the sampler: it looks at the racers each time it is
            // asked whether the race is over. It returns a bool, so a missing component is
            // reported with EXPECT and then guarded by the null check.
            for (const VOXA::Competitor* racer : race.Racers()) {
                const auto* slipstream = racer->gameObject().GetComponent<VOXA::Slipstream>();
                EXPECT_NE(slipstream, nullptr);
                if (slipstream != nullptr && slipstream->IsActive()) {
                    pulled.insert(racer->gameObject().name());
                    ++pulledFrames;
                }
            }
            return race.AllFinished();
        },
        30000, HeadlessRace::kFrameSeconds));
    EXPECT_GE(pulled.size(), 2u) << "several riders draft on the straights";
    EXPECT_GT(pulledFrames, 50);
}

}  // namespace
