#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCountdownSequence.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountdownTimeline.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"

namespace VOXA {

void RaceCountdownSequence::Awake() {
    if (const RaceManager* manager = RaceManager::Instance()) {
        OnRaceStateChanged(manager->CurrentState());
    }
}

void RaceCountdownSequence::OnEnable() {
    VOXAEvents::OnRaceStateChanged.AddListener(*this, &RaceCountdownSequence::OnRaceStateChanged);
    VOXAEvents::OnRaceRestart.AddListener(*this, &RaceCountdownSequence::OnRaceRestart);
}

void RaceCountdownSequence::OnDisable() {
    VOXAEvents::OnRaceStateChanged.RemoveListener(*this,
                                                  &RaceCountdownSequence::OnRaceStateChanged);
    VOXAEvents::OnRaceRestart.RemoveListener(*this, &RaceCountdownSequence::OnRaceRestart);
}

void RaceCountdownSequence::OnRaceStateChanged(RaceState state) {
    CountdownTimeline* timeline = sequence.get();
    if (timeline == nullptr && !director) {
        return;
    }
    switch (state) {
        case RaceState::PreRace:
            Play();
            break;
        case RaceState::Countdown:
            if (timeline &&
                (!timeline->IsPlaying() || !timeline->gameObject().activeInHierarchy())) {
                Play();
            }
            break;
        case RaceState::PostRace:
        case RaceState::RollingStart:
            StopSequence();
            break;
        case RaceState::Racing:
            break;
    }
}

void RaceCountdownSequence::OnRaceRestart() {
    StopSequence();
}

void RaceCountdownSequence::Play() {
    if (CountdownTimeline* timeline = sequence.get()) {
        timeline->gameObject().SetActive(true);
        timeline->Play();
    }
    if (engine::PlayableDirector* shots = director.get()) {
        const CameraManager* camera = CameraManager::Instance();
        if (IVirtualCameraHelper* binder = GameServices::VirtualCameraHelper(); binder && camera) {
            binder->SetCameraBrain(*shots, camera->Camera());
        }
        shots->gameObject().SetActive(true);
        shots->Play();
    }
}

void RaceCountdownSequence::StopSequence() {
    if (CountdownTimeline* timeline = sequence.get()) {
        timeline->gameObject().SetActive(false);
        timeline->Stop();
    }
    if (engine::PlayableDirector* shots = director.get()) {
        shots->Stop();
        shots->gameObject().SetActive(false);
    }
}

void RaceCountdownSequence::RemapReferences(const engine::ObjectRemap& remap) {
    sequence = remap.Remap(sequence);
    director = remap.Remap(director);
}

}  // namespace VOXA
