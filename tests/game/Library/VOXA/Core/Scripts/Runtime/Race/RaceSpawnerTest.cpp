// Putting the entrants on the grid: slots in use, too few slots, the player's slot, names and
// tags, profiles, skipped entrants, virtual competitors of a target-score session, each racer's
// parts and the hold of its body after placement.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSpawner.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountryDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountrySettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefiner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Repositioner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Slipstream.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapBlipFollower.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/MinimapSettings.h"
#include "game/support/RaceWorld.h"
#include "support/TestVehicle.h"

namespace {

using VOXA::RaceState;

// Wraps a race world with helpers that fix the session and track arguments these tests don't vary.
// The usual order is to build a session, adjust it, initialise the race with it, and then inspect
// the racers.
class RaceSpawnerTest : public ::testing::Test {
protected:
    // The player comes on top of the number given: Session(2) puts three racers on the grid, and
    // Session(0) leaves the player alone.
    std::shared_ptr<VOXA::RaceSession> Session(int opponents) {
        return race.Session(opponents, 3, &race.StandingTemplate());
    }
    // Varies only the number of grid slots, so a test can give the field more or fewer places than
    // it has entrants.
    VOXA::Track& Circuit(int slots) {
        VOXA::TestCircuitOptions options;
        options.gridSlots = slots;
        return race.Circuit(options);
    }
    std::string Name(const VOXA::VOXAEntity& entity) { return entity.gameObject().name(); }

    game_test::RaceWorld race;
};

// Three entrants meet five slots. The spawner's list must be cut down to the slots in use, and
// every racer must stand exactly on the slot its competitor names.
TEST_F(RaceSpawnerTest, EntrantsTakeTheFirstSlotsOfTheGrid) {
    race.Initialize(Session(2), Circuit(5));
    ASSERT_EQ(race.RacerCount(), 3);
    const auto& slots = race.manager.Spawner()->GridPositions();
    ASSERT_EQ(slots.size(), 3u);
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        const VOXA::Competitor& competitor = *racer->Competitor();
        const engine::Transform& slot =
            *slots[static_cast<std::size_t>(competitor.StartingPosition)];
        EXPECT_EQ(racer->transform().position(), slot.position()) << Name(*racer);
        // Slot objects are named from one while StartingPosition counts from zero, so slot 0 is
        // "GridPos_1" and slot 2 is "GridPos_3".
        EXPECT_EQ(slot.gameObject().name(),
                  "GridPos_" + std::to_string(competitor.StartingPosition + 1));
    }
}

// The check covers the whole field before anyone is placed: four opponents and the player need
// five slots, and with three available not even the first three entrants are spawned.
TEST_F(RaceSpawnerTest, TooFewSlotsSpawnNobody) {
    race.Initialize(Session(4), Circuit(3));
    EXPECT_EQ(race.RacerCount(), 0);
    EXPECT_TRUE(race.kit.world.Logged(
        "There are not enough spawn points for all the entrants! You are trying to spawn 5 "
        "entrans but only have 3 grid positions!"));
}

TEST_F(RaceSpawnerTest, AMissingGridIsNamedByTheStartMode) {
    auto session = Session(1);
    // The start mode decides which grid is looked up, so it has to match the grid that is removed
    // below.
    session->startMode = VOXA::RaceStartMode::RollingStart;
    VOXA::TestCircuitOptions options;
    VOXA::Track& track = race.Circuit(options);
    // Removed at once and before the race is initialised, so the spawner's search finds nothing.
    // The child's name has a space in "Rolling Start", while the logged message prints the mode as
    // one word.
    engine::DestroyImmediate(track.transform().Find("Grid [Rolling Start]")->gameObject());
    race.Initialize(session, track);
    EXPECT_EQ(race.RacerCount(), 0);
    EXPECT_TRUE(race.kit.world.Logged(
        "No starting grid [RollingStart] was found! Please create a starting grid "
        "[RollingStart] for the track."));
}

// The selected position counts from one and the resulting slot from zero. The upper limit is the
// number of entrants, three here, and not the five slots of the grid.
TEST_F(RaceSpawnerTest, TheSelectedPlayerSlotIsClampedIntoTheField) {
    struct Case {
        int asked;
        int slot;
    };
    // Asking for 2 gives slot 1 and asking for 3 gives slot 2. Asking for 0 would fall below the
    // first slot and is raised to 0, and asking for 99 is lowered to 2.
    for (const Case& c : {Case{0, 0}, Case{2, 1}, Case{3, 2}, Case{99, 2}}) {
        SCOPED_TRACE(c.asked);
        // The race of the previous pass is taken down and a frame is run before the next one is
        // set up, so that "Player" refers to the racer of the current case.
        race.manager.DeInitializeRace();
        race.Step();
        auto session = Session(2);
        session->playerStartPosition = c.asked;
        race.Initialize(session, Circuit(5));
        EXPECT_EQ(race.CompetitorOf("Player").StartingPosition, c.slot);
    }
}

// Four entrants fill four slots, yet the player is drawn only from the first three. Slot 3 stays
// with an opponent.
TEST_F(RaceSpawnerTest, ARandomPlayerSlotIsNeverTheLast) {
    std::set<int> slots;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        race.manager.DeInitializeRace();
        race.Step();
        // A fixed seed for each pass makes the set of drawn slots the same on every run. It is set
        // after the old race is gone, so the takedown can't use up draws from the new sequence.
        engine::Random::Shared().InitState(seed);
        auto session = Session(3);
        session->playerGridStartMode = VOXA::SelectionMode::Random;
        race.Initialize(session, Circuit(4));
        slots.insert(race.CompetitorOf("Player").StartingPosition);
    }
    // The set merges repeated draws, so equality checks two things at once: each of the slots 0 to
    // 2 came up in the forty passes, and slot 3 did not.
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2}));
}

TEST_F(RaceSpawnerTest, AnEntrantWithoutTemplateLeavesItsSlotEmpty) {
    auto session = Session(3);
    // Index 0 is the player, so index 2 is the second opponent, the one that would have been
    // called "Bot_2".
    session->entrants[2].prefab = VOXA::PrefabReference();
    race.Initialize(session, Circuit(5));
    std::vector<std::string> names;
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        names.push_back(Name(*racer));
    }
    // A skipped entrant still uses up its number and its slot. The last opponent stays "Bot_3" in
    // slot 3 and does not move up to fill the gap.
    EXPECT_EQ(names, (std::vector<std::string>{"Player", "Bot_1", "Bot_3"}));
    EXPECT_EQ(race.CompetitorOf("Bot_3").StartingPosition, 3);
    EXPECT_EQ(race.Racer("Player")->gameObject().tag(), "Player");
    EXPECT_TRUE(race.Racer("Player")->IsPlayer());
    EXPECT_FALSE(race.Racer("Bot_1")->IsPlayer());
}

// One profile is on offer for three opponents. The first opponent takes it, and the other two get
// generated profiles numbered from 1 in grid order.
TEST_F(RaceSpawnerTest, ProfilesAreGivenOnceAndTheRestAreNamedInOrder) {
    auto only = std::make_shared<VOXA::ProfileDefinition>();
    only->firstName = "Ada";
    race.hub.aiSettings->opponentProfiles = {only};
    auto countries = std::make_shared<VOXA::CountrySettings>();
    // With a single country in the list, the nationality of a generated profile can be known in
    // advance, however it is chosen.
    countries->countries = {std::make_shared<VOXA::CountryDefinition>()};
    race.hub.generalSettings->countrySettings = countries;
    auto player = std::make_shared<VOXA::ProfileDefinition>();
    player->firstName = "Me";
    race.hub.generalSettings->playerProfile = player;
    race.Initialize(Session(3), Circuit(5));

    std::vector<std::string> given;
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        const auto& profile = racer->ProfileDefiner()->definition;
        // The space is added only when there is a last name, so "Ada" compares without a trailing
        // blank.
        given.push_back(profile->firstName +
                        (profile->lastName.empty() ? "" : " " + profile->lastName));
        // Compares pointers, not names: the two profiles handed out by the settings have no
        // nationality set here, so only the generated ones are checked for it.
        if (profile != only && profile != player) {
            EXPECT_EQ(profile->nationality, countries->countries[0]);
        }
    }
    EXPECT_EQ(given, (std::vector<std::string>{"Me", "Ada", "AI 1", "AI 2"}));
}

TEST_F(RaceSpawnerTest, ATargetScoreSessionAddsOneVirtualCompetitorPerScore) {
    auto session = Session(0);
    session->sessionType = VOXA::RaceSessionType::TargetScore;
    session->targetScores = {100.0f, 250.5f, 400.0f};
    race.Initialize(session, Circuit(5));
    ASSERT_EQ(race.RacerCount(), 4);
    int virtuals = 0;
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        if (!racer->IsVirtual()) {
            continue;
        }
        ++virtuals;
        EXPECT_EQ(Name(*racer), "[Virtual Competitor]");
        // A virtual competitor counts as finished from the moment it is added, and it has no
        // vehicle. Code that walks over all racers must therefore allow for a null Vehicle.
        EXPECT_EQ(racer->Competitor()->RaceState(), RaceState::PostRace);
        EXPECT_EQ(racer->Vehicle(), nullptr);
    }
    EXPECT_EQ(virtuals, 3);
    // The player is racer 0 and the scores follow in their listed order, so index 2 holds the
    // second score, 250.5.
    VOXA::VOXAEntity* second = race.Racers()[2];
    // The drift points come out as the whole number 250, while the score and the race time keep
    // the half.
    EXPECT_EQ(second->DriftController()->TotalPoints, 250);
    EXPECT_FLOAT_EQ(second->Competitor()->Score, 250.5f);
    EXPECT_FLOAT_EQ(second->Competitor()->TotalRaceTime, 250.5f);
}

// Checks the state a racer is left in once spawning is done and before any countdown: parts
// attached, engine running, no control yet, and camera and minimap told about it.
TEST_F(RaceSpawnerTest, EveryRacerIsReadyOnItsSlotWithItsPartsAndHooks) {
    // The camera and the minimap below are set up before the race is initialised, because the
    // targets and blips checked at the end are made during spawning.
    race.camera.Attach();
    auto minimap = std::make_shared<VOXA::MinimapSettings>();
    minimap->blips = {{"player", "", engine::Color::white, 15, 0},
                      {"opponent", "", engine::Color::white, 15, 0}};
    race.hub.generalSettings->minimapSettings = minimap;
    const auto& blips = engine::GameObject::Create("Minimap").AddComponent<VOXA::MinimapManager>();
    race.Initialize(Session(1), Circuit(5));
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        SCOPED_TRACE(Name(*racer));
        engine::GameObject& object = racer->gameObject();
        EXPECT_NE(racer->Competitor(), nullptr);
        EXPECT_NE(racer->DriftController(), nullptr);
        EXPECT_FALSE(racer->DriftController()->enabled()) << "until a drift race starts";
        EXPECT_NE(object.GetComponent<VOXA::Slipstream>(), nullptr);
        EXPECT_NE(racer->Repositioner(), nullptr);
        EXPECT_NE(racer->ProfileDefiner(), nullptr);
        auto* ai = object.GetComponent<VOXA::AIController>();
        ASSERT_NE(ai, nullptr);
        // Applies to the player as well: its AI controller has a route from the start and differs
        // from an opponent's only in being inactive.
        EXPECT_EQ(ai->ActiveRoute(), race.manager.Track()->GetAIRoute(0));
        // Opponents are handed to the AI on the grid, still without control.
        EXPECT_EQ(ai->IsActive(), !racer->IsPlayer());
        auto* vehicle = object.GetComponent<testing_support::TestVehicle>();
        // The exact counts here and below catch a vehicle that is prepared twice as well as one
        // that is left out.
        EXPECT_EQ(vehicle->initializeCalls, 1);
        EXPECT_TRUE(vehicle->IsEngineOn());
        EXPECT_EQ(vehicle->resetCalls, 1);
        EXPECT_EQ(vehicle->repairCalls, 1);
        // The engine is on but the controls stay locked, in keeping with the PreRace state checked
        // next.
        EXPECT_FALSE(vehicle->HasControl());
        EXPECT_EQ(racer->Competitor()->RaceState(), RaceState::PreRace);
        // Compares addresses, so the racer must hang directly under the shared parent for dynamic
        // objects and not somewhere deeper.
        EXPECT_EQ(&object.transform().parent()->gameObject(),
                  &VOXA::Helpers::GeneralHelper::GetDynamicParent().gameObject());
    }
    std::vector<std::string> made;  // "blip:racer"
    for (int i = 0; i < blips.transform().childCount(); ++i) {
        const engine::GameObject& blip = blips.transform().GetChild(i).gameObject();
        const auto* follower = blip.GetComponent<VOXA::MinimapBlipFollower>();
        ASSERT_NE(follower, nullptr);
        // The target is dereferenced on the next line, so a blip without one has to end the test
        // here.
        ASSERT_TRUE(follower->target);
        made.push_back(blip.name() + ":" + follower->target->gameObject().name());
    }
    // Fixes the order as well as the pairing: blips are made in spawn order, the player's from the
    // "player" entry and the opponent's from the "opponent" entry.
    EXPECT_EQ(made, (std::vector<std::string>{"Blip [player]:Player", "Blip [opponent]:Bot_1"}));
    EXPECT_FALSE(race.LooksGhosted("Player"));
    EXPECT_FALSE(race.LooksGhosted("Bot_1"));
    // One entry in total: the camera is aimed at the player once and is not given the opponent on
    // the way.
    EXPECT_EQ(race.camera.targets, (std::vector<std::string>{"Player"}));
    // Entity events during spawning still see no player.
    EXPECT_EQ(race.EventsNamed({"OnEntityAdded"}),
              (std::vector<std::string>{"OnEntityAdded Player", "OnEntityAdded Bot_1"}));
}

// The body is kinematic right after placement, and only scaled time counts towards its release.
TEST_F(RaceSpawnerTest, ABodyIsHeldForHalfASecondOfGameTimeAfterPlacement) {
    race.Initialize(Session(1), Circuit(5));
    VOXA::IRigidbody* body = race.Racer("Player")->Rigid();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    // With time stopped, sixty frames go by without ending the hold. A wait measured in real time
    // or in frames would have run out here.
    engine::Time::SetTimeScale(0.0f);
    race.Step(60);
    EXPECT_TRUE(body->isKinematic());
    engine::Time::SetTimeScale(1.0f);
    // Brackets the release: after 24 running frames the body is still held, and after 26 it is
    // free.
    race.Step(24);
    EXPECT_TRUE(body->isKinematic());
    race.Step(2);
    EXPECT_FALSE(body->isKinematic());
}

}  // namespace
