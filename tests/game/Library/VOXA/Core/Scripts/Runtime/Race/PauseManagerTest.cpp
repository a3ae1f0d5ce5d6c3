// Pausing and resuming: time scale and the engine's audio, the events told once, a silent
// resume on a scene load, and a race standing still while paused.
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IRigidbody.h"
#include "game/support/RouteTestDriver.h"
#include "game/support/RaceWorld.h"

namespace {

using VOXA::PauseManager;

// Checks that pausing stops the time scale and the engine's audio together, that resuming restores
// both, and that each change is announced once. The manager's state is read through a static call,
// while the events are read back from the race world, which records them by name. A scene load is
// imitated by invoking its event, and a running race is stepped while paused to show that its
// clock, distances and rankings stay put.
class PauseTest : public ::testing::Test {
protected:
    PauseTest() : pause(engine::GameObject::Create("PauseManager").AddComponent<PauseManager>()) {}

    // Must stay declared before pause: members are built in this order, and the manager's game
    // object is created in the initialiser of pause, when the world has to exist already.
    game_test::RaceWorld race;
    PauseManager& pause;
};

TEST_F(PauseTest, PauseAndResumeOnceEach) {
    EXPECT_FALSE(PauseManager::IsPaused());
    pause.Unpause();  // running: nothing
    EXPECT_FALSE(engine::AudioListener::pause());
    pause.Pause();
    EXPECT_TRUE(engine::AudioListener::pause());
    // A second pause must change nothing; the event list at the end would show a repeated
    // announcement.
    pause.Pause();
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(engine::AudioListener::pause());
    pause.Unpause();
    EXPECT_FALSE(engine::AudioListener::pause());
    pause.Unpause();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(race.EventsNamed({"OnGamePaused", "OnGameUnpaused"}),
              (std::vector<std::string>{"OnGamePaused", "OnGameUnpaused"}));
}

TEST_F(PauseTest, TheToggleAlternates) {
    pause.TogglePause();
    EXPECT_TRUE(PauseManager::IsPaused());
    pause.TogglePause();
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(PauseTest, ASceneLoadResumesSilently) {
    pause.Pause();
    EXPECT_TRUE(engine::AudioListener::pause());
    VOXA::VOXAEvents::OnBeforeSceneLoad.Invoke();
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
    // The resume is silent: state, time scale and audio are back, yet listeners hear no
    // OnGameUnpaused.
    EXPECT_TRUE(race.EventsNamed({"OnGameUnpaused"}).empty());
}

TEST_F(PauseTest, TheRaceStandsStillWhilePaused) {
    race.Initialize(race.Session(2, 3), race.Circuit());
    race.Start();
    race.Step(100);
    pause.Pause();
    // The frame's readings settle on the last step taken.
    race.Step(2);
    const float clock = race.manager.GetRaceTime();
    const float distance = race.CompetitorOf("Player").DistanceTravelled;
    // The number of ranking events so far, compared again after the paused steps to show that the
    // ranking announces nothing in between.
    const auto positions = race.EventsNamed({"OnRacePositionsChanged"}).size();
    race.Step(200);
    EXPECT_EQ(race.manager.GetRaceTime(), clock);
    EXPECT_EQ(race.CompetitorOf("Player").DistanceTravelled, distance);
    EXPECT_EQ(race.EventsNamed({"OnRacePositionsChanged"}).size(), positions);
    pause.Unpause();
    race.Step(10);
    // Ten steps of 0.02 s make 0.2 s. The 200 paused steps would have added 4 s, so the clock goes
    // on from where it stood and does not catch up.
    EXPECT_NEAR(race.manager.GetRaceTime(), clock + 0.2f, 0.01f);
    EXPECT_GT(race.CompetitorOf("Player").DistanceTravelled, distance);
}

}  // namespace

namespace {

TEST(PauseInputTest, ThePauseKeyPressedTwicePausesAndResumes) {
    game_test::RaceWorld race;
    auto& keys = engine::InputSystem::current().AddKeyboard();
    (void)keys;
    engine::GameObject::Create("PauseManager").AddComponent<VOXA::PauseManager>();
    // The pause key is tried in the input mode used while riding.
    race.input.SetInputMode(VOXA::InputMode::Gameplay);
    // Press and release each get a step of their own, so the second tap arrives as a new press and
    // not as a key still held.
    auto tap = [&] {
        engine::InputSystem::current().QueueEvent(engine::KeyEvent{engine::Key::Escape, true});
        race.Step();
        engine::InputSystem::current().QueueEvent(engine::KeyEvent{engine::Key::Escape, false});
        race.Step();
    };
    tap();
    EXPECT_TRUE(VOXA::PauseManager::IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    tap();
    EXPECT_FALSE(VOXA::PauseManager::IsPaused());
    EXPECT_EQ(race.EventsNamed({"OnGamePaused", "OnGameUnpaused"}),
              (std::vector<std::string>{"OnGamePaused", "OnGameUnpaused"}));
}

}  // namespace
