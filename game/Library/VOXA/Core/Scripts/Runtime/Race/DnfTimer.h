#pragma once
// The did-not-finish countdown: once enough competitors have finished (the race settings' start
// mode, and in a campaign race at least four finishers), the riders still on track get
// dnfTimeLimit seconds; when it runs out everyone still racing is disqualified. The race
// manager adds it at race initialisation and removes it at tear-down; the countdown is a kit
// timer "Timer_DNF" under the run-time objects, made when the component starts (none with the
// start mode Off) and destroyed with it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace VOXA {

class Competitor;
class Timer;

class DnfTimer : public engine::Behaviour {
public:
    // Finishers a campaign race waits for before the countdown may start.
    static constexpr int kCampaignFinishers = 4;

    // The countdown's value; 0 without a countdown.
    float GetRemainingTime() const;
    void StartTimer();
    void StopTimer();
    bool ShouldTimerStart() const;
    bool IsStarted() const { return _timerStarted; }
    Timer* Countdown() const { return _timer.get(); }

    void OnCompetitorFinished(Competitor& competitor);
    void OnRaceRestart();
    void OnRaceDeInitialized();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<Timer> _timer;
    bool _timerStarted = false;
};

}  // namespace VOXA
