// The replay recorder: recording a step at a time, the frame range, the speed controls (fast
// forward, rewind, pause, slow motion, frame stepping) with the clock, sound and camera they
// drive, the looping playback, what playback switches on the vehicles, and the recorded set.
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecordableSceneObject.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RecorderSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"
#include "support/KitWorld.h"
#include "support/LogCapture.h"
#include "support/TestBody.h"
#include "support/TestVehicle.h"

namespace {

using Body = testing_support::TestBody;
using testing_support::TestVehicle;

// The tests record racers that move one metre per physics step, so a frame's index can be read
// straight off the x position it puts the racer at. Racer builds an object that joins the recorded
// set by itself, Ride records it, and the playback controls are then called directly or run by
// further steps. The recorder works on shared state outside itself: the settings in the hub, the
// engine's time scale and the listener's pause. A step lasts 0.02 s, which the expected times,
// limits and capacities are worked out from.
constexpr double kStep = 0.02;

class RecorderTest : public ::testing::Test {
protected:
    RecorderTest() {
        // The hub and the fixture share one settings object, so a test can still change a limit or
        // a speed through `settings` after the recorder exists.
        hub.GeneralSettings().recorderSettings = settings;
        engine::GameObject& object = engine::GameObject::Create("Recorders");
        manager = &object.AddComponent<VOXA::RecorderManager>();
        recorder = &manager->ReplayRecorder();
    }
    // Time scale and sound pause are global and outlive the fixture. A test that ends paused, as
    // the frame stepping one does, would otherwise hand a stopped clock to the next.
    ~RecorderTest() override {
        engine::Time::SetTimeScale(1.0f);
        engine::AudioListener::SetPause(false);
    }

    // A racer with a vehicle and a body, moving 1 m along x every step it is moved by Ride.
    engine::GameObject& Racer(const char* name) {
        engine::GameObject& racer = engine::GameObject::Create(name);
        racer.AddComponent<TestVehicle>();
        racer.AddComponent<Body>();
        // This component puts the racer into the recorded set; vehicle and body are already in
        // place by then.
        racer.AddComponent<VOXA::RecordableSceneObject>();
        return racer;
    }
    void Step(int frames = 1) { kit.world.Step(frames, kStep); }
    // Records `frames` steps of a racer moving 1 m along x each step, from x = 0.
    void Ride(engine::GameObject& racer, int frames) {
        // The position is set before each step because a frame takes the pose found when the step
        // begins. That makes frame i hold x = i.
        recorder->StartRecording();
        for (int i = 0; i < frames; ++i) {
            racer.transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
            Step();
        }
        recorder->StopRecording();
    }

    // The kit has to stay ahead of the hub, which is obtained from it during initialisation.
    testing_support::KitWorld kit;
    VOXA::VOXACore& hub = kit.UseCodeHub();
    std::shared_ptr<VOXA::RecorderSettings> settings = std::make_shared<VOXA::RecorderSettings>();
    VOXA::RecorderManager* manager = nullptr;
    VOXA::ReplayRecorder* recorder = nullptr;
};

TEST_F(RecorderTest, RecordsOneFramePerPhysicsStepForEveryRecordedObject) {
    engine::GameObject& a = Racer("A");
    Racer("B");
    Ride(a, 10);
    ASSERT_EQ(recorder->RecordableObjects().size(), 2u);
    for (const auto& recorded : recorder->RecordableObjects()) {
        EXPECT_EQ(recorded->FrameData().Count(), 10);
    }
    // The total is the index of the last frame, not the number of frames: ten frames give 9. The
    // time follows from it, 9 * 0.02 = 0.18 s, the span between the first and the last frame.
    EXPECT_EQ(recorder->GetTotalFrames(), 9);
    EXPECT_FLOAT_EQ(recorder->GetTotalTime(), 9 * 0.02f);
    // The pose is the one the object had when the step began.
    EXPECT_EQ(recorder->RecordableObjects()[0]->FrameData()[3].position.x, 3.0f);
}

TEST_F(RecorderTest, AFrameCarriesTheVehicleStateAndPlaysItBack) {
    engine::GameObject& racer = Racer("A");
    auto& vehicle = *racer.GetComponent<TestVehicle>();
    vehicle.EnableControl();
    vehicle.StartEngine(0.0f);
    vehicle.SetThrottleInput(0.7f);
    vehicle.SetSteerInput(-0.25f);
    vehicle.SetEngineRPM(5400.0f);
    vehicle.SetNitrousCapacity(0.5f);
    vehicle.SetHeadlightsOn(true);
    racer.GetComponent<Body>()->SetVelocity({0.0f, 0.0f, 12.0f});
    VOXA::RecordableObject& recorded = *recorder->RecordableObjects().front();
    // Frames are made and played on the recorded object itself, so neither a running recording nor
    // a playback is needed here.
    recorded.CreateFrame();
    const VOXA::FrameData frame = recorded.FrameData()[0];
    EXPECT_FLOAT_EQ(frame.throttleInput, 0.7f);
    EXPECT_FLOAT_EQ(frame.steerInput, -0.25f);
    EXPECT_FLOAT_EQ(frame.engineRPM, 5400.0f);
    EXPECT_TRUE(frame.engineOn);
    EXPECT_TRUE(frame.headlightsOn);
    EXPECT_EQ(frame.velocity.z, 12.0f);

    // Played back onto a vehicle that lost control and stopped: control and engine come back.
    vehicle.DisableControl();
    vehicle.StopEngine();
    vehicle.SetEngineRPM(0.0f);
    // Moved away first, so that the final position check can only pass if the frame's pose was
    // applied.
    racer.transform().SetPosition({5.0f, 5.0f, 5.0f});
    recorded.PlayFrame(0);
    EXPECT_TRUE(vehicle.HasControl());
    EXPECT_TRUE(vehicle.IsEngineOn());
    EXPECT_FLOAT_EQ(vehicle.SteerInput(), -0.25f);
    EXPECT_FLOAT_EQ(vehicle.EngineRPM(), 5400.0f);
    EXPECT_EQ(racer.transform().position(), frame.position);
}

TEST_F(RecorderTest, AnObjectWithoutVehicleOrBodyRecordsItsPoseOnly) {
    engine::GameObject& prop = engine::GameObject::Create("Prop");
    prop.transform().SetPosition({1.0f, 2.0f, 3.0f});
    // The prop has no marker component, so it is added by hand.
    VOXA::RecordableObject& recorded = recorder->AddRecordableObject(prop);
    recorded.CreateFrame();
    // The whole frame is compared, so every field other than the pose must have stayed at its
    // default.
    VOXA::FrameData expected;
    expected.position = {1.0f, 2.0f, 3.0f};
    expected.rotation = prop.transform().rotation();
    EXPECT_EQ(recorded.FrameData()[0], expected);
}

TEST_F(RecorderTest, AKinematicBodyKeepsItsVelocityOnPlayback) {
    engine::GameObject& racer = Racer("A");
    VOXA::RecordableObject& recorded = *recorder->RecordableObjects().front();
    VOXA::FrameData frame;
    frame.velocity = {1.0f, 0.0f, 0.0f};
    auto& body = *racer.GetComponent<Body>();
    body.SetIsKinematic(true);
    // Playing a frame writes the velocity only to a body that is not kinematic: the first call
    // leaves it at zero, the second sets (1, 0, 0).
    recorded.PlayFrame(frame);
    EXPECT_EQ(body.velocity(), engine::Vector3(0.0f));
    body.SetIsKinematic(false);
    recorded.PlayFrame(frame);
    EXPECT_EQ(body.velocity(), frame.velocity);
}

TEST_F(RecorderTest, ARacerEnabledAgainIsRecordedOnce) {
    engine::GameObject& racer = Racer("A");
    auto& marker = *racer.GetComponent<VOXA::RecordableSceneObject>();
    // Switching the component and switching the whole object are two separate ways to be enabled
    // again, and neither may add a second entry for the same racer.
    marker.SetEnabled(false);
    marker.SetEnabled(true);
    racer.SetActive(false);
    racer.SetActive(true);
    EXPECT_EQ(recorder->RecordableObjects().size(), 1u);
}

TEST_F(RecorderTest, ADestroyedRacerLeavesTheRecordedSet) {
    engine::GameObject& a = Racer("A");
    Racer("B");
    // Destroyed at once, so the set must already be right without a step in between.
    engine::DestroyImmediate(a);
    ASSERT_EQ(recorder->RecordableObjects().size(), 1u);
    EXPECT_EQ(recorder->RecordableObjects()[0]->gameObject->name(), "B");
}

TEST_F(RecorderTest, FrameIndicesOutsideTheRecordingAreIgnored) {
    engine::GameObject& racer = Racer("A");
    Ride(racer, 5);
    // No recorded frame holds x = 100, so any pose applied by mistake would show.
    racer.transform().SetPosition({100.0f, 0.0f, 0.0f});
    // Five frames have the indices 0 to 4: one index just below, one just past the end and one far
    // out.
    for (const int frame : {-1, 5, 99}) {
        recorder->PlayFrame(frame);
        EXPECT_EQ(racer.transform().position().x, 100.0f) << frame;
    }
    recorder->GoToLastFrame();
    EXPECT_EQ(recorder->CurrentFrame, 4);
    EXPECT_EQ(racer.transform().position().x, 4.0f);
}

TEST_F(RecorderTest, OneRecordedFrameIsNothingToPlay) {
    engine::GameObject& racer = Racer("A");
    Ride(racer, 1);
    // With a single frame the last index is 0, the same total as an empty recording, and playback
    // refuses to start.
    EXPECT_EQ(recorder->GetTotalFrames(), 0);
    recorder->StartPlayback();
    EXPECT_FALSE(recorder->IsPlayback());
}

TEST_F(RecorderTest, RecordingStopsAtTheTimeLimitAndKeepsItsFrames) {
    // The message about the limit is looked for below, so logging is switched on before the ride.
    hub.GeneralSettings().enableLogs = true;
    test::LogCapture log;
    settings->recordingTimeLimit = 0.1f;  // five steps
    engine::GameObject& racer = Racer("A");
    Ride(racer, 20);
    // Seven frames span 6 * 0.02 = 0.12 s, the first span beyond the 0.1 s limit. The remaining
    // steps of the ride add nothing, and the stop at its end does no harm to the frames kept.
    EXPECT_EQ(recorder->RecordableObjects()[0]->FrameData().Count(), 7);
    EXPECT_TRUE(log.Has(engine::LogType::Log, {"Reached the recording time limit!"}));
    recorder->StartPlayback();
    EXPECT_TRUE(recorder->IsPlayback());
}

// The speed controls, each from a starting speed (and slow motion), as a list of presses.
struct SpeedCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    int maxSpeed;
    int startSpeed;
    bool slowMotion;
    std::vector<char> presses;  // 'f' fast forward, 'r' rewind, 'p' play/pause, 's' slow motion
    // Needs one entry per press, since the whole list is compared.
    std::vector<int> speeds;    // the speed after each press
    bool slowMotionAfter;
};

// Takes the recorder fixture as it is and adds only the parameter that TEST_P reads.
class RecorderSpeedTest : public RecorderTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(RecorderSpeedTest, PressesGiveTheSpeedsInTurn) {
    const SpeedCase& c = GetParam();
    settings->maxPlaybackSpeed = c.maxSpeed;
    engine::GameObject& racer = Racer("A");
    Ride(racer, 10);
    recorder->StartPlayback();
    // Speeds are ignored unless playback is running, so the starting speed can only be set after
    // StartPlayback.
    recorder->SetPlaybackSpeed(c.startSpeed);
    if (c.slowMotion) {
        recorder->ActivateSlowMotionPlayback(true);
    }
    std::vector<int> speeds;
    for (const char press : c.presses) {
        switch (press) {
            case 'f':
                recorder->FastForward();
                break;
            case 'r':
                recorder->Rewind();
                break;
            case 'p':
                recorder->TogglePlayAndPause();
                break;
            case 's':
                recorder->ToggleSlowMotion();
                break;
        }
        // Noted after each press, so a wrong step in the middle of a sequence is caught and not
        // just a wrong final speed.
        speeds.push_back(recorder->PlaybackSpeed);
    }
    EXPECT_EQ(speeds, c.speeds);
    EXPECT_EQ(recorder->IsSlowMotion, c.slowMotionAfter);
}

// Speed 0 means paused, so rewinding from 1 goes straight to -1. Changing direction does not count
// down through the old speeds: fast forward at -3 gives 1, and rewind at 4 gives -1. Play after a
// pause resumes at 1, not at the 3 held before, and slow motion also falls back to 1 and stays
// there when left. Fast forward in slow motion spends its first press on leaving it, while rewind
// leaves it and turns round in the same press. Both directions stop at the maximum.
INSTANTIATE_TEST_SUITE_P(
    Presses, RecorderSpeedTest,
    ::testing::Values(
        SpeedCase{"FastForwardToTheMaximum",
                  5,
                  1,
                  false,
                  {'f', 'f', 'f', 'f', 'f'},
                  {2, 3, 4, 5, 5},
                  false},
        SpeedCase{"RewindToTheMaximum",
                  5,
                  1,
                  false,
                  {'r', 'r', 'r', 'r', 'r', 'r'},
                  {-1, -2, -3, -4, -5, -5},
                  false},
        SpeedCase{"FastForwardWhileRewindingIsNormalSpeed", 5, -3, false, {'f'}, {1}, false},
        SpeedCase{"RewindWhileFastForwarding", 5, 4, false, {'r', 'r'}, {-1, -2}, false},
        SpeedCase{"FastForwardInSlowMotionOnlyLeavesIt", 5, 1, true, {'f', 'f'}, {1, 2}, false},
        SpeedCase{"RewindInSlowMotionLeavesItToo", 5, 1, true, {'r'}, {-1}, false},
        SpeedCase{"PauseAndPlay", 5, 3, false, {'p', 'p'}, {0, 1}, false},
        SpeedCase{"SlowMotionOnAndOff", 5, 3, false, {'s', 's'}, {1, 1}, false},
        SpeedCase{"ASmallerMaximum",
                  3,
                  1,
                  false,
                  {'f', 'f', 'f', 'r', 'r', 'r', 'r'},
                  {2, 3, 3, -1, -2, -3, -3},
                  false}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

TEST_F(RecorderTest, WithoutSettingsTheMaximumIsFive) {
    // Taken away after the recorder was made, so the fallback has to work whenever the settings
    // are read.
    hub.GeneralSettings().recorderSettings = nullptr;
    engine::GameObject& racer = Racer("A");
    Ride(racer, 10);
    recorder->StartPlayback();
    // Four presses take the speed from 1 to 5; the other four must leave it there.
    for (int i = 0; i < 8; ++i) {
        recorder->FastForward();
    }
    EXPECT_EQ(recorder->PlaybackSpeed, 5);
    recorder->ActivateSlowMotionPlayback(true);
    // Slow motion has a fallback of its own, half speed.
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(RecorderTest, SpeedChangesOnlyWhilePlaying) {
    // Nothing was recorded or started, so each of these calls must leave the speed at 1 and the
    // frame at 0.
    recorder->SetPlaybackSpeed(3);
    recorder->FastForward();
    recorder->RestartPlayback();
    recorder->FrameByFramePlayback();
    EXPECT_EQ(recorder->PlaybackSpeed, 1);
    EXPECT_EQ(recorder->CurrentFrame, 0);
}

TEST_F(RecorderTest, PauseStopsTheClockAndTheSoundSlowMotionSlowsTheClock) {
    settings->slowMotionTimeScale = 0.25f;
    engine::GameObject& racer = Racer("A");
    Ride(racer, 10);
    recorder->StartPlayback();
    recorder->TogglePlayAndPause();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(engine::AudioListener::pause());
    recorder->TogglePlayAndPause();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine::AudioListener::pause());
    recorder->FastForward();
    // Fast forward skips frames and leaves the clock alone, but it mutes the sound. Slow motion
    // works the other way round: it slows the clock and lets the sound be heard, even when entered
    // from fast forward.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(engine::AudioListener::pause());
    recorder->ActivateSlowMotionPlayback(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(RecorderTest, StoppingAPausedOrSlowedReplayGivesTheClockAndSoundBack) {
    engine::GameObject& racer = Racer("A");
    Ride(racer, 10);
    // Once from a pause and once from slow motion, the two states that change the clock.
    for (const bool slow : {false, true}) {
        recorder->StartPlayback();
        if (slow) {
            recorder->ActivateSlowMotionPlayback(true);
        } else {
            recorder->TogglePlayAndPause();
        }
        ASSERT_NE(engine::Time::timeScale(), 1.0f);
        // As a restart or a scene change stops it, without the replay screen.
        recorder->DeleteRecordedData();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << slow;
        EXPECT_FALSE(engine::AudioListener::pause()) << slow;
        EXPECT_FALSE(recorder->IsSlowMotion);
        // The frames were just deleted, and without new ones the next pass could not start
        // playback.
        Ride(racer, 10);
    }
}

TEST_F(RecorderTest, PlaybackPlaysEveryFrameThenLoopsAtNormalSpeed) {
    engine::GameObject& racer = Racer("A");
    Ride(racer, 5);
    recorder->StartPlayback();
    std::vector<float> seen;
    for (int i = 0; i < 7; ++i) {
        Step();
        seen.push_back(racer.transform().position().x);
    }
    // Each step plays the current frame and then moves on; after index 4 it wraps to 0, so seven
    // steps end on frame 1 with frame 2 next.
    EXPECT_EQ(seen, (std::vector<float>{0, 1, 2, 3, 4, 0, 1}));

    recorder->SetPlaybackSpeed(3);
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        Step();
        seen.push_back(racer.transform().position().x);
    }
    // 2, then 5 (past the end) starts again at 0 with speed 1.
    EXPECT_EQ(seen, (std::vector<float>{2, 0, 1}));
    EXPECT_EQ(recorder->PlaybackSpeed, 1);
}

TEST_F(RecorderTest, RewindingPastTheStartResumesFromFrameZero) {
    engine::GameObject& racer = Racer("A");
    Ride(racer, 10);
    recorder->StartPlayback();
    Step(3);  // frames 0, 1, 2 played
    recorder->SetPlaybackSpeed(-2);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Step();
        seen.push_back(racer.transform().position().x);
    }
    // Frame 3 is next when the rewind begins, so -2 gives 3 and 1. The following index would be
    // -1, so playback turns to frame 0 at speed 1 and goes on to 1.
    EXPECT_EQ(seen, (std::vector<float>{3, 1, 0, 1}));
    EXPECT_EQ(recorder->PlaybackSpeed, 1);
}

TEST_F(RecorderTest, FrameSteppingPausesAndMovesOneFrameAtATime) {
    engine::GameObject& racer = Racer("A");
    Ride(racer, 10);
    recorder->StartPlayback();
    Step(2);
    // Two steps have played frames 0 and 1. This call pauses and shows frame 2, the next one shows
    // 3 and leaves 4 as the current frame. No world step is involved, so it works with the clock
    // stopped.
    recorder->FrameByFramePlayback();
    EXPECT_TRUE(recorder->IsPaused());
    EXPECT_EQ(racer.transform().position().x, 2.0f);
    recorder->FrameByFramePlayback();
    EXPECT_EQ(racer.transform().position().x, 3.0f);
    EXPECT_EQ(recorder->CurrentFrame, 4);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(RecorderTest, PlaybackTakesTheInputsAndDamageAwayAndGivesThemBack) {
    engine::GameObject& racer = Racer("A");
    // Added after the racer joined the recorded set; playback still has to find it and switch it
    // off.
    auto& ai = racer.AddComponent<VOXA::AIController>();
    auto& vehicle = *racer.GetComponent<TestVehicle>();
    vehicle.SetDamageable(true);
    int starts = 0;
    int stops = 0;
    // The events are global and the listeners refer to local counters, so both must be removed
    // before the test returns. The checks in between are EXPECTs, which do not leave the test
    // early.
    VOXA::VOXAEvents::OnReplayStart.AddListener(this, [&] { ++starts; });
    VOXA::VOXAEvents::OnReplayStop.AddListener(this, [&] { ++stops; });
    Ride(racer, 10);
    // Taken after the ride, so only the repair made by starting playback is counted.
    const int repairs = vehicle.repairCalls;

    recorder->StartPlayback();
    EXPECT_FALSE(ai.enabled());
    EXPECT_FALSE(vehicle.Damageable());
    EXPECT_FALSE(vehicle.OdometerEnabled());
    EXPECT_EQ(vehicle.repairCalls, repairs + 1);
    // A second start only reopens the replay screen.
    recorder->StartPlayback();
    EXPECT_EQ(starts, 1);

    recorder->StopPlayback();
    // The second stop finds nothing playing and must not raise the event again.
    recorder->StopPlayback();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(ai.enabled());
    EXPECT_TRUE(vehicle.Damageable());
    EXPECT_TRUE(vehicle.OdometerEnabled());
    VOXA::VOXAEvents::OnReplayStart.RemoveListener(this);
    VOXA::VOXAEvents::OnReplayStop.RemoveListener(this);
}

TEST_F(RecorderTest, StartingPlaybackStopsRecording) {
    engine::GameObject& racer = Racer("A");
    Ride(racer, 5);
    recorder->StartRecording();
    // No step was made since recording started again, so the five frames of the ride are all there
    // is.
    recorder->StartPlayback();
    EXPECT_FALSE(recorder->IsRecording());
    // These steps play frames and must not record any: a count above 5 would mean that playback
    // was recording itself.
    Step(3);
    EXPECT_EQ(recorder->RecordableObjects()[0]->FrameData().Count(), 5);
}

TEST_F(RecorderTest, ClearingEmptiesTheRecorderButKeepsTheStorage) {
    engine::GameObject& racer = Racer("A");
    Ride(racer, 5);
    VOXA::RecordableObject& recorded = *recorder->RecordableObjects().front();
    const int capacity = recorded.FrameData().Capacity();
    recorder->DeleteRecordedData();
    EXPECT_EQ(recorded.FrameData().Count(), 0);
    // The storage stays reserved, so the next recording can fill it without allocating again.
    EXPECT_EQ(recorded.FrameData().Capacity(), capacity);
    // Clear drops the entry itself, so `recorded` must not be used from here on.
    manager->Clear();
    EXPECT_TRUE(recorder->RecordableObjects().empty());
}

TEST_F(RecorderTest, StorageIsReservedAMinuteAtATime) {
    engine::GameObject& racer = Racer("A");
    const int minute = VOXA::RecordableObject::FramesPerMinute();
    // 60 s at 0.02 s per step.
    EXPECT_EQ(minute, 3000);
    VOXA::RecordableObject& recorded = *recorder->RecordableObjects().front();
    // The first minute is reserved when the racer joins the set, before any frame is made.
    EXPECT_EQ(recorded.FrameData().Capacity(), minute);
    // Runs 3001 times: the first 3000 frames fill the reserve exactly, and the one after them
    // makes it grow by a further minute to 6000.
    for (int i = 0; i <= minute; ++i) {
        recorded.CreateFrame();
    }
    EXPECT_EQ(recorded.FrameData().Capacity(), 2 * minute);
    (void)racer;
}

}  // namespace
