// The race manager's set-up on a copy of the session, its start sequence (standing, rolling,
// skipped pre-race), the game's hooks at the start, restart and tear-down.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RacePositioningSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSpawner.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Timer.h"
#include "game/support/RaceWorld.h"

namespace {

using VOXA::Competitor;
using VOXA::InputMode;
using VOXA::RaceState;

// Reads the flag from the vehicle and not from the race state, so a test sees whether a state
// change reached the bike. The racer must have a vehicle, as the pointer isn't checked.
bool HasControl(VOXA::VOXAEntity& racer) {
    return racer.Vehicle()->HasControl();
}

// Each test gets its own RaceWorld, and nothing is set up on the manager until the test calls
// Initialize. That lets the tests cover calls made before there is a race.
class RaceManagerTest : public ::testing::Test {
protected:
    // The player comes on top of the opponents: the default of 2 gives a field of three.
    std::shared_ptr<VOXA::RaceSession> StandingSession(int opponents = 2, int laps = 3) {
        return race.Session(opponents, laps, &race.StandingTemplate());
    }
    // Keeps the circuit in the track member, so that a test can later call InitializeRace again on
    // the same circuit without building another.
    void Initialize(const std::shared_ptr<VOXA::RaceSession>& session,
                    VOXA::TestCircuitOptions options = {}) {
        track = &race.Circuit(options);
        race.Initialize(session, *track);
    }

    game_test::RaceWorld race;
    VOXA::Track* track = nullptr;
};

TEST_F(RaceManagerTest, TheRaceRunsOnItsOwnCopyOfTheSession) {
    auto session = StandingSession(2, 3);
    // With two opponents the grid has three slots, so 99 is out of range and has to be clamped.
    // Set on the caller's session, it also shows whether the clamping leaks back.
    session->playerStartPosition = 99;
    VOXA::TestCircuitOptions open;
    open.loop = false;
    Initialize(session, open);

    ASSERT_TRUE(race.manager.Initialized());
    VOXA::RaceSession* copy = race.manager.Session();
    // Fatal on failure, because the comparisons below prove nothing if both pointers lead to the
    // same session.
    ASSERT_NE(copy, session.get());
    // The spawner clamped the copy's start slot; a point-to-point track has one lap.
    EXPECT_EQ(copy->playerStartPosition, 3);
    EXPECT_EQ(copy->lapCount, 1);
    EXPECT_EQ(session->playerStartPosition, 99);
    EXPECT_EQ(session->lapCount, 3);
    // The rule set is shared, not copied.
    EXPECT_EQ(copy->raceType, session->raceType);
    // The session counts start slots from 1 and the competitor from 0: 99 is clamped to 3, which
    // becomes index 2.
    EXPECT_EQ(race.CompetitorOf("Player").StartingPosition, 2);

    // The timers are objects under the shared dynamic parent, so their names there tell which
    // clocks the rules called for.
    engine::Transform& runtime = VOXA::Helpers::GeneralHelper::GetDynamicParent();
    EXPECT_NE(runtime.Find("Timer_Race"), nullptr);
    EXPECT_EQ(runtime.Find("Timer_Session"), nullptr);  // lap-based: no session clock
    EXPECT_EQ(race.EventsNamed({"OnRaceInitialized"}).size(), 1u);
}

TEST_F(RaceManagerTest, WithoutSessionOrTrackNothingIsSetUpAndASecondSetUpIsIgnored) {
    race.manager.InitializeRace(nullptr, &race.Circuit());
    EXPECT_FALSE(race.manager.Initialized());
    EXPECT_TRUE(race.kit.world.Logged(
        "[RaceManager] A race session and a track are required to initialize the race!"));

    // The refused call must leave the manager usable: this set-up goes through on the same
    // instance.
    Initialize(StandingSession(2));
    EXPECT_EQ(race.RacerCount(), 3);
    // Five opponents would make six racers. The count staying at 3 and the single event show that
    // the second call returned before spawning or announcing.
    race.manager.InitializeRace(StandingSession(5), track);
    EXPECT_EQ(race.RacerCount(), 3);
    EXPECT_EQ(race.EventsNamed({"OnRaceInitialized"}).size(), 1u);
}

// Initialize is deliberately not called. Without a race the clocks read 0, a position lookup gives
// null, and AllCompetitorsFinished is true because no racer is left unfinished. A caller that
// waits on it has to check for a race first.
TEST_F(RaceManagerTest, CallsWithoutARaceDoNothing) {
    race.manager.StartRace();
    race.manager.StartCountdown();
    race.manager.RestartRace();
    race.manager.DeInitializeRace();
    EXPECT_TRUE(race.events.empty());
    EXPECT_EQ(race.manager.GetRaceTime(), 0.0f);
    EXPECT_EQ(race.manager.GetSessionTime(), 0.0f);
    EXPECT_EQ(race.manager.GetDnfTime(), 0.0f);
    EXPECT_EQ(race.manager.GetCompetitorInPosition(1), nullptr);
    EXPECT_TRUE(race.manager.AllCompetitorsFinished());
}

// StartRace moves on by one stage per call: from PreRace the first call enters the countdown and
// the second starts the racers.
TEST_F(RaceManagerTest, AStandingStartGoesThroughTheCountdownToRacing) {
    Initialize(StandingSession(2));
    VOXA::VOXAEntity& player = *race.Racer("Player");
    race.manager.ShowCountdown();
    EXPECT_EQ(race.manager.CurrentState(), RaceState::PreRace);
    EXPECT_TRUE(race.kit.world.Logged("SetState: PreRace"));
    race.Step();

    race.manager.StartRace();  // the countdown begins: nobody has control
    EXPECT_EQ(race.manager.CurrentState(), RaceState::Countdown);
    EXPECT_EQ(race.CompetitorOf("Bot_1").RaceState(), RaceState::Countdown);
    EXPECT_FALSE(HasControl(player));
    // Ten steps are 0.2 s at 0.02 s each. The race clock must still read 0, since countdown time
    // doesn't count as race time.
    race.Step(10);
    EXPECT_EQ(race.manager.GetRaceTime(), 0.0f);

    race.manager.StartRace();  // the start
    EXPECT_EQ(race.manager.CurrentState(), RaceState::Racing);
    EXPECT_TRUE(HasControl(player));
    EXPECT_EQ(race.CompetitorOf("Player").RaceState(), RaceState::Racing);
    EXPECT_EQ(
        race.EventsNamed({"OnRaceStateChanged"}),
        (std::vector<std::string>{"OnRaceStateChanged PreRace", "OnRaceStateChanged Countdown",
                                  "OnRaceStateChanged Racing"}));
    // Racing is entered when the last racer has started.
    const auto started = race.EventsNamed({"OnCompetitorStarted", "OnRaceStateChanged"});
    // Read from the end, as the list also holds the earlier state changes. The manager announces
    // Racing before the last racer's own event, so a listener to that event already finds the race
    // in Racing.
    EXPECT_EQ(started.back(), "OnCompetitorStarted Bot_2");
    EXPECT_EQ(started[started.size() - 2], "OnRaceStateChanged Racing");
    // PreRace switched the input off, the countdown on again.
    EXPECT_EQ(race.input.PreviousInputMode, InputMode::Disabled);
    EXPECT_EQ(race.input.ActiveInputMode, InputMode::Gameplay);
    // 50 steps of 0.02 s make 1.0 s; the tolerance of 0.03 leaves room for one frame more or less.
    race.Step(50);
    EXPECT_NEAR(race.manager.GetRaceTime(), 1.0f, 0.03f);
}

TEST_F(RaceManagerTest, SkippingThePreRaceStateReachesTheCountdownInOneCall) {
    // Set before Initialize, so that it holds for the whole start sequence.
    race.hub.raceSettings->skipPreRaceState = true;
    Initialize(StandingSession(2));
    race.manager.ShowCountdown();
    EXPECT_EQ(race.manager.CurrentState(), RaceState::Countdown);
    // PreRace isn't announced at all and Countdown is announced twice in the one call, so a
    // listener must cope with the repeat.
    EXPECT_EQ(
        race.EventsNamed({"OnRaceStateChanged"}),
        (std::vector<std::string>{"OnRaceStateChanged Countdown", "OnRaceStateChanged Countdown"}));
}

TEST_F(RaceManagerTest, ARollingStartRidesEveryBikeUnderAIUntilTheCountdownStartsIt) {
    // Attached before the set-up so that the recorded targets cover the whole start. The list
    // checked at the end holds the player once, not once per stage.
    race.camera.Attach();
    race.hub.raceSettings->rollingStartCountdownWait = 2.0f;
    auto session = StandingSession(2);
    session->startMode = VOXA::RaceStartMode::RollingStart;
    Initialize(session);
    race.manager.ShowCountdown();
    race.Step();
    race.manager.StartRace();
    EXPECT_EQ(race.manager.CurrentState(), RaceState::RollingStart);
    // Unlike in a standing start's countdown, the whole field has control here, the player's bike
    // included, because the bikes are already moving.
    for (VOXA::VOXAEntity* racer : race.Racers()) {
        EXPECT_TRUE(HasControl(*racer));
        EXPECT_EQ(racer->Competitor()->RaceState(), RaceState::RollingStart);
    }
    // 99 steps are 1.98 s, just short of the 2 s wait. The two steps that follow bring it to 2.02
    // s, one frame past the limit, so rounding can't decide the result.
    race.Step(99);
    EXPECT_EQ(race.manager.CurrentState(), RaceState::RollingStart);
    race.Step(2);
    EXPECT_EQ(race.manager.CurrentState(), RaceState::Countdown);
    // Through the race's countdown the competitors stay in their rolling start.
    EXPECT_EQ(race.CompetitorOf("Player").RaceState(), RaceState::RollingStart);
    // One call is enough here: the wait has already led into the countdown, which a standing start
    // enters by its first StartRace.
    race.manager.StartRace();
    EXPECT_EQ(race.manager.CurrentState(), RaceState::Racing);
    // The rolling start's grid is the one used.
    EXPECT_EQ(race.camera.targets, (std::vector<std::string>{"Player"}));
}

TEST_F(RaceManagerTest, APendingRollingStartCountdownIsCancelledByRestartAndTearDown) {
    race.hub.raceSettings->rollingStartCountdownWait = 1.0f;
    auto session = StandingSession(2);
    session->startMode = VOXA::RaceStartMode::RollingStart;
    Initialize(session);
    race.manager.ShowCountdown();
    race.manager.StartRace();
    // Called before a single step, while the whole 1 s wait is still to run.
    race.manager.RestartRace();
    // 100 steps are 2 s, twice the wait. A countdown that outlived the restart would have moved
    // the state on from PreRace by now.
    race.Step(100);
    EXPECT_EQ(race.manager.CurrentState(), RaceState::PreRace);

    // Starts the wait again, this time to be cut off by the tear-down.
    race.manager.StartRace();
    race.manager.DeInitializeRace();
    race.Step();
    // The same session can be used again because the race works on a copy. If the first race's
    // countdown were still pending, it would fire into this new race during the 100 steps below.
    race.manager.InitializeRace(session, track);
    race.manager.ShowCountdown();
    race.Step(100);
    EXPECT_EQ(race.manager.CurrentState(), RaceState::PreRace);
}

TEST_F(RaceManagerTest, StartingAgainAfterTheStartLeavesStartedAndFinishedRacersAlone) {
    Initialize(StandingSession(2));
    race.Start();
    race.Step(100);
    Competitor& player = race.CompetitorOf("Player");
    Competitor& rider = race.CompetitorOf("Bot_1");
    // Finishes one rider only, so the field holds a finished and a racing competitor when the
    // start is pressed again.
    race.manager.FinishRace(rider);
    // Noted after 100 steps of racing: a second start of the player would move the lap start to a
    // later time and show up below.
    const float lapStart = player.LapStartTime;
    race.ClearEvents();

    race.manager.StartRace();  // the pre-race screen's start button pressed again
    EXPECT_EQ(rider.RaceState(), RaceState::PostRace);
    EXPECT_EQ(player.RaceState(), RaceState::Racing);
    EXPECT_EQ(player.LapStartTime, lapStart);
    EXPECT_TRUE(race.EventsNamed({"OnCompetitorStarted", "OnCompetitorStateChanged"}).empty());
}

TEST_F(RaceManagerTest, TheGameHooksAtTheStart) {
    struct Case {
        VOXA::ModeType mode;
        int level;  // selected level index, -1 none
        // Steps the player has already completed. A step in this set must not open its popup
        // again.
        std::set<TutorialStepEnum> completed;
        std::vector<std::string> metrics;
        std::vector<int> sdkLevels;
        std::vector<TutorialStepEnum> popups;
    };
    // The selected level is an index from 0 while the SDK is told a number from 1, so index 4 is
    // reported as 5. The campaign rows send no metric, and the knockout rows send one but report
    // no level to the SDK.
    const std::vector<Case> cases = {
        {VOXA::ModeType::Campaign, 4, {}, {}, {5}, {TutorialStepEnum::AccelerateButton}},
        {VOXA::ModeType::Campaign, -1, {TutorialStepEnum::AccelerateButton}, {}, {}, {}},
        {VOXA::ModeType::KnockOut,
         2,
         {TutorialStepEnum::AccelerateButton},
         {"challenge_knockout_start"},
         {},
         {TutorialStepEnum::ChallengeIntro}},
        {VOXA::ModeType::KnockOut,
         2,
         {TutorialStepEnum::AccelerateButton, TutorialStepEnum::ChallengeIntro},
         {"challenge_knockout_start"},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.level);
        // On the first pass there is no race and this does nothing. The recorders are cleared only
        // after the tear-down and a step, so that whatever those record isn't counted for the next
        // case.
        race.manager.DeInitializeRace();
        race.Step();
        race.analytics.metrics.clear();
        race.sdk.startedLevels.clear();
        race.popups.opened.clear();
        race.bus.posts.clear();
        race.profile.completed = c.completed;
        // Drops the level of the previous row; otherwise the row with -1 would still run with
        // index 4 selected.
        race.gameFlow.level.reset();
        if (c.level >= 0) {
            race.gameFlow.SelectLevel(c.level);
        }
        // One opponent makes two racers, which is why two toggle=true posts are expected at the
        // end.
        auto session = StandingSession(1);
        session->modeType = c.mode;
        Initialize(session);
        race.Start();
        EXPECT_EQ(race.analytics.metrics, c.metrics);
        EXPECT_EQ(race.sdk.startedLevels, c.sdkLevels);
        std::vector<TutorialStepEnum> opened;
        for (const auto& popup : race.popups.opened) {
            EXPECT_EQ(popup.scene, "TutorialPopup");
            EXPECT_FLOAT_EQ(popup.alpha, 0.35f);
            opened.push_back(popup.step);
        }
        EXPECT_EQ(opened, c.popups);
        // The nitro button: off in the pre-race and the countdown, on at each racer's start.
        EXPECT_EQ(race.bus.posts, (std::vector<std::string>{
                                      "OnNitroChange{toggle=false}", "OnNitroChange{toggle=false}",
                                      "OnNitroChange{toggle=true}", "OnNitroChange{toggle=true}"}));
    }
}

TEST_F(RaceManagerTest, TracksideCamerasTakeOverInTheCinematicStates) {
    race.camera.Attach();
    // The setting is a bit mask in the enum's type: each state takes the bit at its own enum
    // value, so several states can be combined. A plain RaceState value would select the wrong
    // bits.
    race.hub.raceSettings->cinematicCameraStates =
        static_cast<RaceState>((1 << int(RaceState::PreRace)) | (1 << int(RaceState::PostRace)));
    Initialize(StandingSession(1));
    race.Start();
    race.manager.ForceFinishRace(false);
    // One entry per state entered: PreRace true, Countdown false, Racing false, PostRace true.
    EXPECT_EQ(race.camera.routeCameras, (std::vector<bool>{true, false, false, true}));
}

TEST_F(RaceManagerTest, ARestartPutsEveryoneBackOnTheGridForANewStart) {
    Initialize(StandingSession(2));
    race.Start();
    race.Step(100);
    Competitor& player = race.CompetitorOf("Player");
    // The next checkpoint is read afresh on each pass because a hit moves it on. The eight hits
    // give the restart some progress to wipe.
    for (int i = 0; i < 8; ++i) {
        player.HitCheckpoint(*player.NextCheckpoint());
    }
    // Far off the grid, so the position check after the restart can't pass by chance.
    player.transform().SetPosition({500.0f, 0.0f, 500.0f});
    race.manager.ForceFinishRace(false);
    ASSERT_EQ(race.manager.CurrentState(), RaceState::PostRace);
    race.ClearEvents();

    race.manager.RestartRace();
    EXPECT_EQ(race.manager.CurrentState(), RaceState::PreRace);
    EXPECT_EQ(race.manager.GetRaceTime(), 0.0f);
    EXPECT_FALSE(race.manager.RaceTimer()->IsRunning());
    EXPECT_EQ(player.RaceState(), RaceState::PreRace);
    EXPECT_EQ(player.CurrentLap, 1);
    EXPECT_TRUE(player.LapTimes.empty());
    EXPECT_EQ(player.FinalPosition, -1);
    EXPECT_EQ(player.LapStartTime, 0.0f);
    // The player has the first slot in this session, hence index 0.
    const engine::Transform* slot = race.manager.Spawner()->GridPositions()[0].get();
    EXPECT_EQ(player.transform().position(), slot->position());
    EXPECT_FALSE(HasControl(*race.Racer("Player")));
    // The restart is announced before the state change, so listeners can drop their old data
    // before PreRace arrives.
    const auto told = race.EventsNamed({"OnRaceRestart", "OnRaceStateChanged"});
    EXPECT_EQ(told, (std::vector<std::string>{"OnRaceRestart", "OnRaceStateChanged PreRace"}));

    // And it races again.
    race.Step();
    // The restart has already entered PreRace, so ShowCountdown isn't needed. The two calls again
    // stand for countdown and start.
    race.manager.StartRace();
    race.Step();
    race.manager.StartRace();
    EXPECT_EQ(race.manager.CurrentState(), RaceState::Racing);
    EXPECT_TRUE(race.manager.RaceTimer()->IsRunning());
}

TEST_F(RaceManagerTest, TearDownLeavesNoRacerTimerOrComponentBehind) {
    auto session = StandingSession(3);
    // Time limits and per-competitor timing are switched on to give the tear-down more clocks to
    // remove than a lap race has.
    session->raceType->raceDurationMode = VOXA::RaceDurationMode::LapAndTime;
    session->raceType->timerMode = VOXA::RaceTimerMode::PerCompetitor;
    Initialize(session);
    race.Start();
    race.Step(10);
    race.manager.DeInitializeRace();
    EXPECT_FALSE(race.manager.Initialized());
    EXPECT_EQ(race.manager.Session(), nullptr);
    EXPECT_EQ(race.EventsNamed({"OnRaceDeInitialized"}).size(), 1u);
    // The manager's own state is cleared at once and checked above; the spawned objects are
    // counted after a step.
    race.Step();
    EXPECT_EQ(race.RacerCount(), 0);
    // Three opponents and the player make four removals.
    EXPECT_EQ(race.EventsNamed({"OnEntityRemoved"}).size(), 4u);
    EXPECT_EQ(VOXA::Helpers::GeneralHelper::GetDynamicParent().childCount(), 0);
    EXPECT_EQ(race.manager.gameObject().GetComponent<VOXA::RaceSpawner>(), nullptr);
    EXPECT_EQ(race.manager.gameObject().GetComponent<VOXA::RacePositioningSystem>(), nullptr);

    // A new race sets up as on a fresh manager.
    Initialize(StandingSession(1));
    EXPECT_EQ(race.RacerCount(), 2);
}

TEST_F(RaceManagerTest, ANewRaceInTheFrameOfATearDownUsesFreshComponents) {
    Initialize(StandingSession(1));
    race.manager.DeInitializeRace();
    // No step comes between tear-down and set-up, so the old components may still be present. If
    // the new race took them over, it would lose them in the step below.
    race.manager.InitializeRace(StandingSession(2), track);
    race.Step();
    ASSERT_NE(race.manager.PositioningSystem(), nullptr);
    ASSERT_NE(race.manager.Spawner(), nullptr);
    // Two opponents and the player: the old race's two racers are gone and none of the new ones
    // went with them.
    EXPECT_EQ(race.RacerCount(), 3);
}

}  // namespace
