// What waits on the race camera: the checkpoint gate standing on the focused racer's next
// checkpoint, the checkpoint sound for the focused racer only, the countdown's camera shots
// bound to the race camera's brain, and a state-bound shot sequence starting over on restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/camera/BlendListCamera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/VirtualCameraTrack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCountdownSequence.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStateObjectActivator.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointGate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"
#include "game/Scenes/GameServiceSet.h"
#include "game/support/RaceWorld.h"
#include "support/KitWorld.h"

namespace {

using engine::GameObject;

// Runs a started race with the race camera attached. The gate template, the sound clips and the
// camera are prepared before Initialize and Start, so the race is set up and begun with them in
// place. The tests then step the race and read the gate's parent or the sounds heard.
class RaceCameraLinks : public ::testing::Test {
protected:
    RaceCameraLinks() {
        GameObject& gate = GameObject::CreateTemplate("Gate");
        gate.AddComponent<VOXA::CheckpointGate>();
        race.hub.raceSettings->showCheckpointGates = true;
        race.hub.raceSettings->checkpointGate = VOXA::PrefabReference(gate);
        cameras = &race.camera.Attach();
        // Checkpoint sounds that outlast the test, so that every one asked for is still heard.
        for (auto& sound : race.hub.audioSettings->sounds->sounds) {
            if (sound.name == "checkpoint") {
                // 120 * 1000 samples at 1000 per second last 120 seconds. The counts in the tests
                // rely on this, because a clip that ended early could drop out of the list being
                // counted.
                sound.clip = engine::AudioClip::Create(
                    "checkpoint", std::vector<float>(120 * 1000, 0.1f), 1, 1000);
            }
        }
        track = &race.Circuit();
        race.Initialize(race.Session(2, 1), *track);
        race.Start();
    }

    VOXA::CheckpointGate* Gate() const { return track->CheckpointRoute()->checkpointGate(); }
    int CheckpointSounds() const {
        const std::vector<std::string> sounds = race.audio.sounds();
        // rfind with position 0 can match only at the start, so this is a prefix test. The @ is
        // part of the prefix and keeps out sounds whose names merely begin with checkpoint.
        return static_cast<int>(std::count_if(
            sounds.begin(), sounds.end(),
            [](const std::string& sound) { return sound.rfind("checkpoint@", 0) == 0; }));
    }

    game_test::RaceWorld race;
    VOXA::CameraManager* cameras = nullptr;
    VOXA::Track* track = nullptr;
};

TEST_F(RaceCameraLinks, TheGateStandsOnTheFocusedRacersNextCheckpoint) {
    ASSERT_NE(Gate(), nullptr);
    VOXA::Competitor& player = race.CompetitorOf("Player");
    // No target has been set by the test, so the player is the focus that the race set-up itself
    // chose.
    ASSERT_EQ(cameras->FocusedEntity(), player.Entity());
    // From the start on, at the player's next checkpoint.
    ASSERT_NE(player.NextCheckpoint(), nullptr);
    // The gate is placed by parenting it to the checkpoint, so comparing parents shows where it
    // stands.
    EXPECT_EQ(Gate()->transform().parent(), &player.NextCheckpoint()->transform());
    // After two passes the next checkpoint is no longer the one seen at the start, so the second
    // comparison holds only if the gate has moved along.
    ASSERT_TRUE(race.StepUntil([&] { return player.TotalCheckpointsPassed >= 2; }));
    EXPECT_EQ(Gate()->transform().parent(), &player.NextCheckpoint()->transform());

    // Another racer followed: the gate goes with it at its next pass.
    VOXA::Competitor& bot = race.CompetitorOf("Bot_1");
    cameras->SetTarget(&bot.transform());
    // The bot may already have passed checkpoints, so the wait is for one more than its present
    // count and not for a fixed number.
    const int passed = bot.TotalCheckpointsPassed;
    ASSERT_TRUE(race.StepUntil([&] { return bot.TotalCheckpointsPassed > passed; }));
    EXPECT_EQ(Gate()->transform().parent(), &bot.NextCheckpoint()->transform());
}

TEST_F(RaceCameraLinks, TheCheckpointSoundPlaysForTheFocusedRacerOnly) {
    VOXA::Competitor& player = race.CompetitorOf("Player");
    ASSERT_TRUE(race.StepUntil([&] { return player.TotalCheckpointsPassed >= 3; }));
    // The count is read again after the wait and not taken as 3, since the condition accepts a
    // higher number. One sound per player pass, with a bot also in the race, shows that the bot's
    // passes add none.
    const int playerPasses = player.TotalCheckpointsPassed;
    EXPECT_EQ(CheckpointSounds(), playerPasses);
    // Following nobody: no more sounds, whoever passes.
    cameras->SetTarget(&GameObject::Create("Nobody").transform());
    race.Step(300);
    EXPECT_EQ(CheckpointSounds(), playerPasses);
}

TEST(RaceCameraLinksCountdown, TheCountdownsCameraShotsAreBoundToTheRaceCamera) {
    testing_support::KitWorld kit;
    kit.UseCodeHub();
    GameServiceSet::Install();
    auto& brain = GameObject::Create("Main Camera").AddComponent<engine::CameraBrain>();
    GameObject& managerObject = GameObject::Create("CameraManager");
    // This brain is the one the countdown is expected to find through the manager; the test never
    // hands it to the countdown directly.
    managerObject.AddComponent<VOXA::CameraManager>().cameraBrain = brain;

    auto timeline = std::make_shared<engine::TimelineAsset>();
    // The track is kept because it is the key under which the director stores its binding.
    const auto& shots = timeline->CreateTrack<engine::VirtualCameraTrack>("Shots");
    GameObject& directorObject = GameObject::Create("Intro Shots");
    auto& director = directorObject.AddComponent<engine::PlayableDirector>();
    // With this off, the director does not start by itself, so the binding checked below comes
    // from the state change.
    director.playOnAwake = false;
    director.SetPlayableAsset(timeline);
    auto& countdown = GameObject::Create("Countdown").AddComponent<VOXA::RaceCountdownSequence>();
    countdown.director = director;

    // The handler is called directly instead of raising the race event. PreRace has to bind the
    // shots track to the brain and leave the director's object active; PostRace has to switch that
    // object off.
    countdown.OnRaceStateChanged(VOXA::RaceState::PreRace);
    EXPECT_EQ(director.GetGenericBinding(shots), &brain);
    EXPECT_TRUE(directorObject.activeSelf());
    countdown.OnRaceStateChanged(VOXA::RaceState::PostRace);
    EXPECT_FALSE(directorObject.activeSelf());
}

TEST(RaceCameraLinksActivator, AStateBoundShotSequenceStartsOverOnRestart) {
    testing_support::KitWorld kit;
    kit.UseCodeHub();
    GameObject& intro = GameObject::Create("Intro");
    auto& list = intro.AddComponent<engine::BlendListCamera>();
    for (int i = 0; i < 2; ++i) {
        GameObject& shot = GameObject::Create("Shot");
        shot.transform().SetParent(&intro.transform());
        // Each shot is held for 0.5, so the list must move from index 0 to its last index, 1, as
        // time passes.
        list.instructions.push_back({shot.AddComponent<engine::VirtualCamera>(), 0.5f});
    }
    GameObject& activatorObject = GameObject::Create("Activator");
    // The activator stays inactive until its target is set. On becoming active it has to find the
    // blend list on the target and hide the target, as the two checks after it show.
    activatorObject.SetActive(false);
    auto& activator = activatorObject.AddComponent<VOXA::RaceStateObjectActivator>();
    activator.targetObject = intro;
    activatorObject.SetActive(true);
    EXPECT_EQ(activator.BlendListCamera(), &list);
    EXPECT_FALSE(intro.activeSelf());

    // The test sets no states on the activator, so showing the target in PreRace rests on its
    // defaults.
    VOXA::VOXAEvents::OnRaceStateChanged.Invoke(VOXA::RaceState::PreRace);
    ASSERT_TRUE(intro.activeSelf());
    kit.world.Step(40);
    // The list must really have left its first shot; otherwise the 0 expected after the restart
    // would prove nothing.
    ASSERT_EQ(list.currentInstruction(), 1);
    VOXA::VOXAEvents::OnRaceRestart.Invoke();
    EXPECT_FALSE(intro.activeSelf());
    // The index is read while the target is still hidden, so the sequence is rewound by the
    // restart itself and not by the next time it is shown.
    EXPECT_EQ(list.currentInstruction(), 0);
}

}  // namespace
