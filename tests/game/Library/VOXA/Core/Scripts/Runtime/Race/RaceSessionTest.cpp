/*
 * Checks what a race session decides before and around a race, without running one: its answers
 * about the rules, its setup, the filling of the field, the AI difficulty and the best position.
 * The rule questions need only a session and a rule set, while the other tests use a fixture that
 * provides the kit's hub and fills its vehicle catalogue. Sessions are plain local values, but
 * their rule sets are held by shared pointer, so a change made by Setup reaches every session
 * using the same one. Filling the field reads the catalogue and the templates registered for it,
 * and best positions go through the save.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AIBehaviourSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleClass.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "support/KitWorld.h"
#include "support/LogCapture.h"

namespace {

using VOXA::RaceDurationMode;
using VOXA::RaceSession;
using VOXA::RaceTimerMode;
using VOXA::RaceType;

// Returns a new rule set on each call, so the infinite-laps flag that Setup may write cannot leak
// into another case. The default of 20 racers keeps a session from counting as solo; passing 1
// makes it solo.
std::shared_ptr<RaceType> Rules(RaceDurationMode duration, RaceTimerMode timer,
                                int maxRacers = 20) {
    auto rules = std::make_shared<RaceType>();
    rules->raceDurationMode = duration;
    rules->timerMode = timer;
    rules->maxCompetitorCount = maxRacers;
    return rules;
}

TEST(RaceSession, RuleQuestions) {
    // Each row gives a rule set and the four answers expected from it. The first row has no rule
    // set at all, so every question must cope with a null raceType.
    struct Case {
        const char* name;
        std::shared_ptr<RaceType> rules;
        bool infinite, solo, global, separate;
    } const cases[] = {
        {"no rule set", nullptr, false, false, false, false},
        {"laps", Rules(RaceDurationMode::LapBased, RaceTimerMode::Global), false, false, false,
         false},
        {"time, one clock", Rules(RaceDurationMode::TimeBased, RaceTimerMode::Global), true, false,
         true, false},
        {"laps and time, a clock each",
         Rules(RaceDurationMode::LapAndTime, RaceTimerMode::PerCompetitor), false, false, false,
         true},
        {"solo", Rules(RaceDurationMode::LapBased, RaceTimerMode::Global, 1), false, true, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaceSession session;
        session.raceType = c.rules;
        EXPECT_EQ(session.IsInfiniteLaps(), c.infinite);
        EXPECT_EQ(session.IsSoloSession(), c.solo);
        EXPECT_EQ(session.UseGlobalTimer(), c.global);
        EXPECT_EQ(session.UseSeparateTimers(), c.separate);
        // A session is timed exactly when one of the two timer kinds applies, so this follows from
        // the row instead of needing a column.
        EXPECT_EQ(session.IsTimedSession(), c.global || c.separate);
        EXPECT_FALSE(session.UseGhostVehicle());
        EXPECT_EQ(session.GetPositioningMode(), VOXA::RacePositioningMode::Distance);
    }
    RaceSession infinite;
    infinite.raceType = Rules(RaceDurationMode::LapBased, RaceTimerMode::Global);
    // Here the laps are infinite through the flag alone, on a lap-based duration, which is the
    // other way to reach that answer.
    infinite.raceType->infiniteLaps = true;
    infinite.raceType->allowGhost = true;
    infinite.raceType->positioningMode = VOXA::RacePositioningMode::Score;
    infinite.sessionType = VOXA::RaceSessionType::TargetScore;
    EXPECT_TRUE(infinite.IsInfiniteLaps());
    EXPECT_TRUE(infinite.UseGhostVehicle());
    EXPECT_TRUE(infinite.UseTargetScores());
    EXPECT_EQ(infinite.GetPositioningMode(), VOXA::RacePositioningMode::Score);
}

// Gives tests a kit hub whose catalogue starts without vehicles; Bike adds them, and the tests
// then build sessions against that catalogue.
class SessionWorld : public ::testing::Test {
protected:
    SessionWorld() : hub(kit.UseCodeHub()) {}

    // A catalogue vehicle whose template is registered under "Bikes/<name>".
    std::shared_ptr<VOXA::VehicleDefinition> Bike(const std::string& name,
                                                  std::shared_ptr<VOXA::VehicleClass> cls,
                                                  bool withTemplate = true) {
        auto bike = std::make_shared<VOXA::VehicleDefinition>();
        bike->id.value = name;
        bike->vehicleClass = std::move(cls);
        // Without a template the vehicle is still listed in the catalogue but has an empty prefab,
        // so it can be picked as a candidate yet cannot be fielded.
        if (withTemplate) {
            bike->prefab = VOXA::PrefabReference("Bikes/" + name);
            // The lambda holds its own shared pointer, so the definition lives as long as the
            // registered template. The definer on the template leads from a prefab path back to
            // the definition, which matters because Player() stores only the prefab.
            engine::Resources::RegisterTemplate("Bikes/" + name, [bike](engine::GameObject& t) {
                t.AddComponent<VOXA::VehicleDefiner>().definition = bike;
            });
        }
        hub.contentSettings->vehicles.push_back(bike);
        return bike;
    }

    // The bike must not be null. The isPlayer flag is what separates this entrant from the
    // opponents, wherever it stands in the list.
    VOXA::RaceEntrant Player(const std::shared_ptr<VOXA::VehicleDefinition>& bike) {
        VOXA::RaceEntrant player;
        player.prefab = bike->prefab;
        player.isPlayer = true;
        return player;
    }

    // Keeps the order of the entrants, which the repeat and same-seed checks compare position by
    // position.
    static std::vector<std::string> OpponentPaths(const RaceSession& session) {
        std::vector<std::string> paths;
        for (const VOXA::RaceEntrant& entrant : session.entrants) {
            if (!entrant.isPlayer) {
                paths.push_back(entrant.prefab.path);
            }
        }
        return paths;
    }

    // Must be declared before hub: members are initialised in declaration order, and hub is a
    // reference obtained from kit.
    testing_support::KitWorld kit;
    VOXA::VOXACore& hub;
};

TEST_F(SessionWorld, SetupGivesADefaultRuleSetMarksTimedRulesInfiniteAndRaisesLaps) {
    RaceSession session;
    test::LogCapture log;
    // Zero laps lies below the default rule set's minimum, so Setup has to raise it to 1 as well
    // as supply the missing rules.
    session.lapCount = 0;
    session.Setup();
    ASSERT_NE(session.raceType, nullptr);
    EXPECT_EQ(session.lapCount, 1);
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        {"A race type has not been assigned to this session! Default race type "
                         "will be used."}));

    auto timed = Rules(RaceDurationMode::TimeBased, RaceTimerMode::Global);
    // A minimum above the session's 2 laps would raise the count if the laps were finite, so the
    // unchanged 2 shows that infinite laps skip that step.
    timed->minLaps = 5;
    RaceSession first;
    first.raceType = timed;
    first.lapCount = 2;
    first.Setup();
    EXPECT_TRUE(timed->infiniteLaps);  // on the shared rule set
    EXPECT_EQ(first.lapCount, 2);      // infinite laps leave the count alone

    auto laps = Rules(RaceDurationMode::LapBased, RaceTimerMode::Global);
    // The same 2 laps under finite rules: the count is below the minimum of 4 and is raised to it.
    laps->minLaps = 4;
    RaceSession second;
    second.raceType = laps;
    second.lapCount = 2;
    second.Setup();
    EXPECT_EQ(second.lapCount, 4);
}

TEST_F(SessionWorld, ASoloSessionKeepsOnlyThePlayer) {
    auto bike = Bike("solo", nullptr);
    RaceSession session;
    session.raceType = Rules(RaceDurationMode::LapBased, RaceTimerMode::Global, 1);
    session.autoPopulateOpponents = true;
    // The player stands between two others, so keeping the first or last entrant would fail; the
    // flag has to decide. Auto-population is also on and must not add anyone to a solo session.
    session.entrants = {VOXA::RaceEntrant{}, Player(bike), VOXA::RaceEntrant{}};
    session.PopulateOpponents();
    ASSERT_EQ(session.entrants.size(), 1u);
    EXPECT_TRUE(session.entrants[0].isPlayer);
}

TEST_F(SessionWorld, OpponentsRepeatTheShuffledCandidatesAsOftenAsNeeded) {
    auto street = std::make_shared<VOXA::VehicleClass>();
    const auto a = Bike("a", street);
    Bike("b", street);
    Bike("c", street);
    RaceSession session;
    session.autoPopulateOpponents = true;
    // Seven places for three candidates need two full rounds and one more pick, so the shuffled
    // order x, y, z gives x, y, z, x, y, z, x.
    session.opponentCount = 7;
    session.entrants = {Player(a)};
    // A generator with a fixed seed makes the shuffle repeatable, which the second session below
    // depends on.
    engine::Random random(11);
    session.PopulateOpponents(random);

    const std::vector<std::string> paths = OpponentPaths(session);
    ASSERT_EQ(paths.size(), 7u);
    // Every candidate appears before any repeats, and the order then repeats.
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        ++seen[paths[i]];
        // From the fourth opponent on, each must equal the one three places earlier, so the
        // shuffle happens once and not once per round.
        if (i >= 3) {
            EXPECT_EQ(paths[i], paths[i - 3]);
        }
    }
    // Three distinct paths include the player's own bike, which is a candidate like the rest.
    EXPECT_EQ(seen.size(), 3u);
    for (const VOXA::RaceEntrant& entrant : session.entrants) {
        if (!entrant.isPlayer) {
            EXPECT_EQ(entrant.colorSelectMode, VOXA::ColorSelectionMode::Random);
            // Filling the field only marks the colour as random; the colour itself is still the
            // default white at this point.
            EXPECT_EQ(entrant.color, engine::Color::white);
        }
    }

    // The same seed fills the same field.
    RaceSession again;
    again.autoPopulateOpponents = true;
    again.opponentCount = 7;
    again.entrants = {Player(a)};
    // A new generator is needed, because the first has already moved on from its seed.
    engine::Random same(11);
    again.PopulateOpponents(same);
    EXPECT_EQ(OpponentPaths(again), paths);
}

TEST_F(SessionWorld, NoOpponentsWhenNoneAreAskedForOrFillingIsOff) {
    // With a usable vehicle in the catalogue, an empty field can only come from the settings and
    // not from a lack of candidates.
    Bike("a", nullptr);
    RaceSession none;
    none.autoPopulateOpponents = true;
    none.opponentCount = 0;
    none.PopulateOpponents();
    EXPECT_TRUE(none.entrants.empty());

    RaceSession off;
    // The fill switch is left at its default, so asking for three opponents has no effect.
    off.opponentCount = 3;
    off.PopulateOpponents();
    EXPECT_TRUE(off.entrants.empty());
}

TEST_F(SessionWorld, CandidatesFollowTheClassRule) {
    auto street = std::make_shared<VOXA::VehicleClass>();
    auto sport = std::make_shared<VOXA::VehicleClass>();
    const auto mine = Bike("mine", street);
    Bike("other_street", street);
    Bike("fast", sport);
    Bike("no_template", sport, false);

    // The class option is left at its default, which takes the player's class: only the two street
    // bikes may appear, each used twice to fill four places.
    RaceSession same;
    same.autoPopulateOpponents = true;
    same.opponentCount = 4;
    same.entrants = {Player(mine)};
    same.PopulateOpponents();
    for (const std::string& path : OpponentPaths(same)) {
        EXPECT_TRUE(path == "Bikes/mine" || path == "Bikes/other_street") << path;
    }
    EXPECT_EQ(OpponentPaths(same).size(), 4u);

    // A candidate without a template uses its turn and adds nobody.
    RaceSession selected;
    selected.autoPopulateOpponents = true;
    selected.opponentClass = VOXA::OpponentClassOptions::Selected;
    selected.opponentVehicleClass = sport;
    // Four turns over two sport vehicles give each of them two. The one without a template wastes
    // its two, so two opponents remain whatever the shuffle.
    selected.opponentCount = 4;
    selected.PopulateOpponents();
    EXPECT_EQ(OpponentPaths(selected), (std::vector<std::string>(2, "Bikes/fast")));

    RaceSession empty;
    empty.autoPopulateOpponents = true;
    empty.opponentClass = VOXA::OpponentClassOptions::Selected;
    // No catalogue vehicle belongs to this new class, so the search falls back to the whole
    // catalogue with a warning instead of leaving the field empty.
    empty.opponentVehicleClass = std::make_shared<VOXA::VehicleClass>();
    empty.opponentCount = 4;  // one turn per catalogue vehicle
    test::LogCapture log;
    empty.PopulateOpponents();
    EXPECT_TRUE(log.Has(engine::LogType::Warning,
                        {"No vehicles were found in the class! Oponents will be populated from "
                         "all vehicle classes."}));
    EXPECT_EQ(empty.entrants.size(), 3u);  // the one without a template adds nobody
}

TEST_F(SessionWorld, AnEmptyCatalogueIsLoggedAndAddsNobody) {
    RaceSession session;
    session.autoPopulateOpponents = true;
    // No Bike call comes before this, so the catalogue is empty. The message is a plain log entry,
    // unlike the warning for an empty class.
    test::LogCapture log;
    session.PopulateOpponents();
    EXPECT_TRUE(session.entrants.empty());
    EXPECT_TRUE(log.Has(engine::LogType::Log,
                        {"Cannot auto populate opponents because no vehicles found!"}));
}

TEST_F(SessionWorld, ARaceWorksOnACopyThatSharesOnlyTheRuleSet) {
    const auto a = Bike("a", nullptr);
    Bike("b", nullptr);
    RaceSession shared;
    shared.id.value = "session_campaign";
    shared.raceType = Rules(RaceDurationMode::TimeBased, RaceTimerMode::Global);
    shared.autoPopulateOpponents = true;
    shared.opponentCount = 3;
    shared.entrants = {Player(a)};
    shared.raceRewards = {VOXA::RaceReward{{}, 500, 0}};

    // Copying the session copies its entrants and rewards by value, but only the pointer to the
    // rule set.
    RaceSession copy = shared;
    copy.PopulateOpponents();
    copy.Setup();
    // These edits, like the opponents added above, must stay in the copy. If they reached the
    // original, each race would alter the session it was started from.
    copy.raceRewards[0].currency = 1;
    copy.entrants[0].color = engine::Color::red;

    EXPECT_EQ(shared.entrants.size(), 1u);
    EXPECT_EQ(shared.entrants[0].color, engine::Color::white);
    EXPECT_EQ(shared.raceRewards[0].currency, 500);
    // The player plus three filled opponents.
    EXPECT_EQ(copy.entrants.size(), 4u);
    EXPECT_EQ(copy.raceType, shared.raceType);
    EXPECT_TRUE(shared.raceType->infiniteLaps);  // the rule set is the one thing they share
    EXPECT_EQ(copy.ID(), shared.ID());
}

TEST_F(SessionWorld, TheAiDifficultyFallsBackToTheDefaultBehaviour) {
    auto easy = std::make_shared<VOXA::AIBehaviourSettings>();
    auto hard = std::make_shared<VOXA::AIBehaviourSettings>();
    auto fallback = std::make_shared<VOXA::AIBehaviourSettings>();
    // The difficulty is a zero-based index into this list, so 1 picks hard, while 2 and -1 fall
    // outside it and take the default path.
    hub.aiSettings->difficulties = {easy, hard};
    RaceSession session;
    session.opponentDifficulty = 1;
    EXPECT_EQ(session.GetAiDifficulty(), hard);
    // The default behaviour is not set yet, so even a missing fallback must give a usable object
    // and not null.
    session.opponentDifficulty = 2;
    EXPECT_NE(session.GetAiDifficulty(), nullptr);  // a new default behaviour
    hub.aiSettings->defaultBehaviour = fallback;
    EXPECT_EQ(session.GetAiDifficulty(), fallback);
    session.opponentDifficulty = -1;
    EXPECT_EQ(session.GetAiDifficulty(), fallback);
}

TEST_F(SessionWorld, BestPositionsAreKeptInTheSaveUnderTheSessionId) {
    RaceSession session;
    session.id.value = "session_campaign";
    // Zero means that no position has been recorded yet; with record keeping off, the answer is -1
    // instead.
    EXPECT_EQ(session.LoadBestPosition(), 0);
    session.SaveBestPosition(2);
    EXPECT_EQ(session.LoadBestPosition(), 2);
    EXPECT_EQ(VOXA::SaveData::Instance().bestSessionPosition.at("session_campaign"), 2);
    session.saveRecords = false;
    EXPECT_EQ(session.LoadBestPosition(), -1);
    // First place would beat the stored 2, so the unchanged record afterwards shows that the save
    // was skipped because records are off and not because the position was worse.
    session.SaveBestPosition(1);
    // Turning records back on brings the old value back, so switching them off hides the record
    // without erasing it.
    session.saveRecords = true;
    EXPECT_EQ(session.LoadBestPosition(), 2);
}

}  // namespace
