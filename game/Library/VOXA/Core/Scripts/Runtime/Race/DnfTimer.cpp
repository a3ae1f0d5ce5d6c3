/*
 * Runs the countdown that ends a race for those still riding. Start makes the timer and race
 * events then drive it: a finish may start it, while the finish that completes the field, a
 * restart or a tear-down stops it. _timerStarted guards both directions, so further finishes do
 * not begin the count afresh. When the time runs out, the timer's callback has the race manager
 * force the finish.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DnfTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Timer.h"

namespace VOXA {
namespace {

// Null when the kit's core has no instance; the callers then behave as if the countdown were
// switched off.
const VOXARaceSettings* RaceSettings() {
    const VOXACore* core = VOXACore::Instance();
    return core ? &core->RaceSettings() : nullptr;
}

}  // namespace

void DnfTimer::Start() {
    const VOXARaceSettings* settings = RaceSettings();
    if (settings == nullptr || settings->dnfTimerStartMode == DnfTimerStartMode::Off) {
        return;
    }
    // The callbacks capture nothing and look the race manager up when they run, so they hold no
    // pointer to this component.
    _timer = Helpers::GeneralHelper::CreateTimer(
        settings->dnfTimeLimit, true, false,
        [] {
            if (RaceManager* manager = RaceManager::Instance()) {
                manager->ForceFinishRace(true);
            }
        },
        [] { VOXAEvents::OnDnfTimerStart.Invoke(); }, [] { VOXAEvents::OnDnfTimerStop.Invoke(); },
        nullptr, "Timer_DNF", false);
}

void DnfTimer::OnEnable() {
    VOXAEvents::OnCompetitorFinished.AddListener(*this, &DnfTimer::OnCompetitorFinished);
    VOXAEvents::OnRaceRestart.AddListener(*this, &DnfTimer::OnRaceRestart);
    VOXAEvents::OnRaceDeInitialized.AddListener(*this, &DnfTimer::OnRaceDeInitialized);
}

void DnfTimer::OnDisable() {
    VOXAEvents::OnCompetitorFinished.RemoveListener(*this, &DnfTimer::OnCompetitorFinished);
    VOXAEvents::OnRaceRestart.RemoveListener(*this, &DnfTimer::OnRaceRestart);
    VOXAEvents::OnRaceDeInitialized.RemoveListener(*this, &DnfTimer::OnRaceDeInitialized);
}

void DnfTimer::OnDestroy() {
    // The timer sits on an object of its own, which has to be destroyed explicitly; the reference
    // is empty when no timer was made.
    if (Timer* countdown = _timer.get()) {
        engine::Destroy(countdown->gameObject());
    }
}

float DnfTimer::GetRemainingTime() const {
    const Timer* countdown = _timer.get();
    return countdown ? countdown->Value() : 0.0f;
}

bool DnfTimer::ShouldTimerStart() const {
    const VOXARaceSettings* settings = RaceSettings();
    const RaceManager* manager = RaceManager::Instance();
    if (settings == nullptr || manager == nullptr) {
        return false;
    }
    const int finished = manager->FinishedCompetitorCount();
    switch (settings->dnfTimerStartMode) {
        case DnfTimerStartMode::AfterFirstFinish:
            return finished > 0;
        case DnfTimerStartMode::AfterHalfFinish:
            // Whole-number division: with 7 active competitors, 3 finishers are enough.
            return finished >= manager->ActiveCompetitorCount() / 2;
        case DnfTimerStartMode::Off:
            break;
    }
    return false;
}

void DnfTimer::StartTimer() {
    Timer* countdown = _timer.get();
    if (countdown == nullptr || _timerStarted || !ShouldTimerStart()) {
        return;
    }
    // Stays set after the time has run out, so a late finisher cannot start a second countdown
    // until StopTimer clears it.
    _timerStarted = true;
    countdown->ResetTimer();
    countdown->StartTimer();
}

void DnfTimer::StopTimer() {
    Timer* countdown = _timer.get();
    // Without a countdown (start mode Off, or before the component started) there is nothing
    // to stop.
    if (countdown == nullptr || !_timerStarted) {
        return;
    }
    _timerStarted = false;
    countdown->StopTimer();
}

void DnfTimer::OnCompetitorFinished(Competitor& /*competitor*/) {
    const RaceManager* manager = RaceManager::Instance();
    if (manager == nullptr) {
        return;
    }
    // Tested before the start rule, so the finish that completes the field stops the countdown
    // instead of starting one.
    if (manager->AllCompetitorsFinished()) {
        StopTimer();
        return;
    }
    // A knock-out race goes straight to the settings' start mode. Others wait for the fourth
    // finisher first, so even with AfterFirstFinish their count begins at the fourth.
    if (manager->IsKnockOut() || manager->FinishedCompetitorCount() >= kCampaignFinishers) {
        StartTimer();
    }
}

void DnfTimer::OnRaceRestart() {
    StopTimer();
}

void DnfTimer::OnRaceDeInitialized() {
    StopTimer();
}

}  // namespace VOXA
