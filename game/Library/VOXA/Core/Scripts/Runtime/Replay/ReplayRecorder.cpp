/*
 * Drives the looping replay. Starting sets the playback state, switches the inputs to match and
 * prepares the vehicles; each physics step then plays the frame at the cursor and moves the cursor
 * by the speed; stopping gives inputs, damage and odometers back. SetPlaybackSpeed matches the
 * clock, sound and camera to the speed and the slow motion flag, so a speed change during playback
 * must pass through it.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"

#include "engine/audio/AudioListener.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/AI/AIController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/PlayerVehicleInput.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RecorderSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {

std::shared_ptr<UIScreenID> ReplayRecorder::replayScreeen() const {
    const VOXACore* core = VOXACore::Instance();
    return core ? core->UISettings().replayScreeen : nullptr;
}

void ReplayRecorder::Playback() {
    const int total = GetTotalFrames();
    if (total <= 0) {
        return;
    }
    if (CurrentFrame > total) {
        // The replay loops, at normal speed.
        RestartPlayback();
    }
    if (CurrentFrame < 0) {
        // Rewound past the start.
        CurrentFrame = 0;
        SetPlaybackSpeed(1);
    }
    // The cursor moves after the frame is shown, and its range is checked on the next step. With a
    // total of 10 at speed 3, frame 9 plays, the cursor becomes 12, and the next step starts again
    // from 0. At speed -3, frame 2 leads to -1, then to frame 0 at speed 1.
    PlayFrame(CurrentFrame);
    CurrentFrame += PlaybackSpeed;
}

void ReplayRecorder::SetPlaybackSpeed(int speed) {
    // The base goes first: it may clear the slow motion flag or ignore the request, and what
    // follows reads the resulting state, not the argument.
    Recorder::SetPlaybackSpeed(speed);
    if (IsSlowMotion) {
        const RecorderSettings* settings = Settings();
        engine::AudioListener::SetPause(false);
        engine::Time::SetTimeScale(settings ? settings->slowMotionTimeScale
                                            : kDefaultSlowMotionTimeScale);
    } else {
        // Fast forward and rewind pause the sound too, but leave the clock at normal scale.
        engine::AudioListener::SetPause(PlaybackSpeed != 1);
        engine::Time::SetTimeScale(IsPaused() ? 0.0f : 1.0f);
    }
    if (CameraManager* cameras = CameraManager::Instance()) {
        // Paused, no physics step runs, so the camera moves after every frame instead.
        cameras->SetUpdateMethod(IsPaused() ? engine::BrainUpdateMethod::LateUpdate
                                            : engine::BrainUpdateMethod::FixedUpdate);
    }
}

void ReplayRecorder::OpenReplayScreen() {
    UIManager* ui = UIManager::Instance();
    const std::shared_ptr<UIScreenID> screen = replayScreeen();
    if (ui != nullptr && screen) {
        ui->OpenScreen(screen, true);
    }
}

void ReplayRecorder::StartPlayback() {
    if (GetTotalFrames() <= 0) {
        return;
    }
    // A second start only reopens the screen; going on would save the damage flag after it was
    // turned off.
    if (IsPlayback()) {
        OpenReplayScreen();
        return;
    }
    Recorder::StartPlayback();
    ToggleInput();
    OpenReplayScreen();
    for (const auto& recorded : recordableObjects) {
        if (engine::GameObject* object = recorded->gameObject.get()) {
            Helpers::RaceHelper::ToggleGhostedMesh(*object, false);
        }
        if (IVehicle* vehicle = recorded->vehicle.get()) {
            _damageEnabled = vehicle->Damageable();
            vehicle->Repair();
            vehicle->SetDamageable(false);
            vehicle->SetOdometerEnabled(false);
        }
    }
    VOXAEvents::OnReplayStart.Invoke();
}

void ReplayRecorder::StopPlayback() {
    // DeleteRecordedData calls this even when nothing plays; without the check, the vehicles would
    // get a damage flag that no start had saved.
    if (!IsPlayback()) {
        return;
    }
    // Whoever stops it (the replay screen, a restart, a scene change), the clock and the sound
    // must not stay paused or slowed after the replay.
    if (IsSlowMotion || PlaybackSpeed != 1) {
        IsSlowMotion = false;
        SetPlaybackSpeed(1);
    }
    // Cleared after the speed reset, which the base ignores outside playback, and before
    // ToggleInput, which reads this state to turn the inputs on again.
    _playback = false;
    ToggleInput();
    for (const auto& recorded : recordableObjects) {
        if (IVehicle* vehicle = recorded->vehicle.get()) {
            vehicle->SetDamageable(_damageEnabled);
            vehicle->SetOdometerEnabled(true);
        }
    }
    VOXAEvents::OnReplayStop.Invoke();
}

void ReplayRecorder::ToggleInput() {
    // Taken from the playback state rather than flipped, so a repeated call changes nothing.
    const bool live = !IsPlayback();
    if (PlayerVehicleInput* player = PlayerVehicleInput::Instance()) {
        player->SetEnabled(live);
    }
    for (const auto& recorded : recordableObjects) {
        if (engine::GameObject* object = recorded->gameObject.get()) {
            if (AIController* ai = object->GetComponent<AIController>()) {
                ai->SetEnabled(live);
            }
        }
    }
}

}  // namespace VOXA
