/*
 * Turns race events into calls on the ghost recorder, which is looked up for each event rather
 * than stored, so without a recorder manager the handlers do nothing. Entering the racing state
 * starts the recording, and each lap the player completes caches, replays and records in that
 * order. Leaving the racing state is noticed by polling in Update, not through the state event.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RaceGhostManager.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/GhostRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"

namespace VOXA {
namespace {

GhostRecorder* ActiveGhostRecorder() {
    RecorderManager* manager = RecorderManager::Instance();
    return manager ? &manager->GhostRecorder() : nullptr;
}

}  // namespace

// Both session conditions must hold; without a race manager or a session the answer is false.
bool RaceGhostManager::GhostEnabled() {
    const RaceManager* race = RaceManager::Instance();
    const RaceSession* session = race ? race->Session() : nullptr;
    return session != nullptr && session->UseGhostVehicle() && session->enableGhost;
}

void RaceGhostManager::OnEnable() {
    VOXAEvents::OnRaceStateChanged.AddListener(*this, &RaceGhostManager::OnRaceStateChanged);
    VOXAEvents::OnLapCompleted.AddListener(*this, &RaceGhostManager::OnLapCompleted);
    VOXAEvents::OnRaceRestart.AddListener(*this, &RaceGhostManager::OnRaceRestart);
}

// Mirrors OnEnable: a listener added there needs its removal here, or it would stay registered
// while the component is disabled.
void RaceGhostManager::OnDisable() {
    VOXAEvents::OnRaceStateChanged.RemoveListener(*this, &RaceGhostManager::OnRaceStateChanged);
    VOXAEvents::OnLapCompleted.RemoveListener(*this, &RaceGhostManager::OnLapCompleted);
    VOXAEvents::OnRaceRestart.RemoveListener(*this, &RaceGhostManager::OnRaceRestart);
}

void RaceGhostManager::OnRaceStateChanged(RaceState state) {
    if (state != RaceState::Racing || !GhostEnabled()) {
        return;
    }
    if (GhostRecorder* recorder = ActiveGhostRecorder()) {
        recorder->StartRecording();
    }
}

void RaceGhostManager::OnLapCompleted(Competitor& competitor) {
    if (!competitor.IsPlayer() || !GhostEnabled()) {
        return;
    }
    GhostRecorder* recorder = ActiveGhostRecorder();
    if (recorder == nullptr) {
        return;
    }
    // An equal time counts as best: a lap of 61.2 s against a best of 61.2 s is cached, while one
    // of 63.0 s leaves the ghost's lap as it was.
    if (competitor.GetLastLapTime() <= competitor.GetBestLapTime()) {
        recorder->CacheReplayData();
    }
    // Deletes the lap just recorded, so it must follow the caching above and precede the new
    // recording below.
    recorder->StartPlayback();
    recorder->StartRecording();
}

// Runs each frame but acts only while the ghost plays; StopGhost ends playback, so the work is
// done once. GhostEnabled is not asked, so a running ghost is stopped whatever the session's
// settings say by then.
void RaceGhostManager::Update() {
    const RaceManager* race = RaceManager::Instance();
    if (race == nullptr || !race->Initialized() || race->CurrentState() == RaceState::Racing) {
        return;
    }
    RecorderManager* manager = RecorderManager::Instance();
    if (manager == nullptr) {
        return;
    }
    GhostRecorder& recorder = manager->GhostRecorder();
    if (recorder.IsPlayback()) {
        StopGhost(recorder);
    }
}

void RaceGhostManager::OnRaceRestart() {
    if (!GhostEnabled()) {
        return;
    }
    if (GhostRecorder* recorder = ActiveGhostRecorder()) {
        StopGhost(*recorder);
    }
}

// Recording and playback end before the frames are deleted, so neither is still working on the
// data when it goes.
void RaceGhostManager::StopGhost(GhostRecorder& recorder) {
    recorder.StopRecording();
    recorder.StopPlayback();
    recorder.DeleteRecordedData();
}

}  // namespace VOXA
