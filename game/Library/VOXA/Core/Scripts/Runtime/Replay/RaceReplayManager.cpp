/*
 * Maps two race events to the replay recorder: state changes start and stop the recording, and a
 * restart ends playback and clears the data. Each handler fetches the recorder through
 * ActiveReplayRecorder and does nothing when that gives null.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RaceReplayManager.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXARaceSettings.h"

namespace VOXA {
namespace {

ReplayRecorder* ActiveReplayRecorder() {
    const VOXACore* core = VOXACore::Instance();
    // Read at each event, so a change of enableReplay takes effect from the next event on.
    if (core == nullptr || !core->RaceSettings().enableReplay) {
        return nullptr;
    }
    RecorderManager* manager = RecorderManager::Instance();
    return manager ? &manager->ReplayRecorder() : nullptr;
}

}  // namespace

void RaceReplayManager::OnEnable() {
    VOXAEvents::OnRaceStateChanged.AddListener(*this, &RaceReplayManager::OnRaceStateChanged);
    VOXAEvents::OnRaceRestart.AddListener(*this, &RaceReplayManager::OnRaceRestart);
}

// Has to remove exactly what OnEnable adds, otherwise a disabled manager would go on driving the
// recorder.
void RaceReplayManager::OnDisable() {
    VOXAEvents::OnRaceStateChanged.RemoveListener(*this, &RaceReplayManager::OnRaceStateChanged);
    VOXAEvents::OnRaceRestart.RemoveListener(*this, &RaceReplayManager::OnRaceRestart);
}

void RaceReplayManager::OnRaceStateChanged(RaceState state) {
    ReplayRecorder* recorder = ActiveReplayRecorder();
    if (recorder == nullptr) {
        return;
    }
    // Other states leave the recorder as it is, so a recording that is running goes on through
    // them.
    if (state == RaceState::Racing) {
        recorder->StartRecording();
    } else if (state == RaceState::PostRace) {
        recorder->StopRecording();
    }
}

void RaceReplayManager::OnRaceRestart() {
    if (ReplayRecorder* recorder = ActiveReplayRecorder()) {
        // Playback ends first, so it is not left running on frames that are about to be deleted.
        recorder->StopPlayback();
        recorder->DeleteRecordedData();
    }
}

}  // namespace VOXA
