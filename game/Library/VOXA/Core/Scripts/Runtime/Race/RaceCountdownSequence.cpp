/*
 * Starts, rewinds and stops the countdown director in answer to race events. OnEnable subscribes
 * to the state and restart events, and Awake feeds the manager's current state through the same
 * handler, so a component that appears late still catches up. A restart arrives as two events:
 * OnRaceRestart stops the timeline, then PreRace plays it again from zero. The timeline acts on
 * the race through its signals, whose receiver calls the two start components.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceCountdownSequence.h"

#include "engine/anim/SignalAsset.h"
#include "engine/anim/SignalReceiver.h"
#include "engine/anim/SignalTrack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/GameServices.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStartCountdownSignal.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStartSignal.h"

namespace VOXA {

namespace {

// One pair of signals for the run: the receivers react to these by identity.
const std::shared_ptr<const engine::SignalAsset>& CountdownSignal() {
    static const auto signal = std::make_shared<const engine::SignalAsset>("StartCountdown");
    return signal;
}

const std::shared_ptr<const engine::SignalAsset>& StartSignal() {
    static const auto signal = std::make_shared<const engine::SignalAsset>("StartRace");
    return signal;
}

}  // namespace

std::shared_ptr<engine::TimelineAsset> RaceCountdownSequence::MakeCountdownTimeline() {
    auto timeline = std::make_shared<engine::TimelineAsset>();
    auto& signals = timeline->CreateTrack<engine::SignalTrack>("Signals");
    // At 0.5 and 3.5 seconds the signals stand three seconds apart, and half a second remains
    // after the second before the fixed end at 4.0.
    signals.AddSignal(kCountdownSignalTime, CountdownSignal());
    signals.AddSignal(kStartSignalTime, StartSignal());
    timeline->SetFixedDuration(kDuration);
    return timeline;
}

engine::PlayableDirector& RaceCountdownSequence::AddCountdown(engine::GameObject& object) {
    auto& director = object.AddComponent<engine::PlayableDirector>();
    // Play is what starts the director; switching the object on must not do it.
    director.playOnAwake = false;
    director.SetPlayableAsset(MakeCountdownTimeline());
    auto& countdownSignal = object.AddComponent<RaceStartCountdownSignal>();
    auto& startSignal = object.AddComponent<RaceStartSignal>();
    auto& receiver = object.AddComponent<engine::SignalReceiver>();
    // The reactions test these references when a signal arrives, so a start component destroyed
    // before the receiver is skipped.
    const engine::Ref<RaceStartCountdownSignal> countdown(countdownSignal);
    const engine::Ref<RaceStartSignal> start(startSignal);
    receiver.AddReaction(CountdownSignal(), [countdown] {
        if (countdown) {
            countdown->Trigger();
        }
    });
    receiver.AddReaction(StartSignal(), [start] {
        if (start) {
            start->Trigger();
        }
    });
    object.SetActive(false);
    return director;
}

bool RaceCountdownSequence::IsPlaying() const {
    // A director that reports Playing on a switched-off object does not count, so a Countdown
    // event starts it again.
    const engine::PlayableDirector* timeline = director.get();
    return timeline && timeline->state() == engine::PlayState::Playing &&
           timeline->gameObject().activeInHierarchy();
}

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
    if (!director) {
        return;
    }
    switch (state) {
        case RaceState::PreRace:
            Play();
            break;
        case RaceState::Countdown:
            // A standing start normally gets here with the timeline running since PreRace, and
            // with skipPreRaceState the manager's nested call raises Countdown twice. Playing
            // again in either case would rewind the timeline and delay its start signal.
            if (!IsPlaying()) {
                Play();
            }
            break;
        case RaceState::PostRace:
        case RaceState::RollingStart:
            StopSequence();
            break;
        case RaceState::Racing:
            // Left alone, so that what follows the start signal on the timeline can run out.
            break;
    }
}

void RaceCountdownSequence::OnRaceRestart() {
    StopSequence();
}

void RaceCountdownSequence::Play() {
    engine::PlayableDirector* timeline = director.get();
    if (timeline == nullptr) {
        return;
    }
    const CameraManager* camera = CameraManager::Instance();
    // Without a helper or a camera manager only the binding is skipped; the countdown still plays,
    // as the racers wait for its start signal.
    if (IVirtualCameraHelper* binder = GameServices::VirtualCameraHelper(); binder && camera) {
        binder->SetCameraBrain(*timeline, camera->Camera());
    }
    // AddCountdown and StopSequence leave the object switched off, so it has to be active again
    // before the director plays.
    timeline->gameObject().SetActive(true);
    // From the beginning, also when it was still playing.
    timeline->Stop();
    timeline->Play();
}

void RaceCountdownSequence::StopSequence() {
    if (engine::PlayableDirector* timeline = director.get()) {
        timeline->Stop();
        timeline->gameObject().SetActive(false);
    }
}

void RaceCountdownSequence::RemapReferences(const engine::ObjectRemap& remap) {
    director = remap.Remap(director);
}

}  // namespace VOXA
