#pragma once
// The race's toasts: final lap, a racer finishing or disqualified, time extensions, score, speed
// traps, a new best lap, sector splits and the rolling start, turned from kit events into
// toast records for three displays (each optional: a toast without its display is dropped).
// Only the focused racer's own events count, except finishes and best laps, which any racer's do.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/NotificationDisplay.h"

namespace VOXA {

class Competitor;

class RaceNotification : public engine::Behaviour {
public:
    engine::Ref<NotificationDisplay> primaryDisplay;
    engine::Ref<NotificationDisplay> secondaryDisplay;
    engine::Ref<NotificationDisplay> sectorDisplay;
    std::string competitorFinishMessage = "{0} finished {1}";
    std::string competitorDisqualifiedMessage = "{0} has been disqualified";
    std::string timeExtendedMessage = "{0}";
    std::string scoreMessage = "{0}";
    std::string speedtrapMessage = "+ {0}";
    std::string finalLapMessage = "Final Lap!";
    std::string bestLapMessage = "Best Lap {0}";
    std::string rollingStartMessage = "Get ready to race";
    engine::Color fastColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color slowColor{1.0f, 0.0f, 0.0f, 1.0f};
    std::string timeExtendIcon;
    std::string speedtrapIcon;
    std::string scoreIcon;
    std::string finalLapSound;
    std::string newBestLapSound;
    std::string timecheckpointSound;
    std::string scoreSound;
    std::string speedtrapSound;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    void OnLapCompleted(Competitor& c);
    void OnCompetitorFinished(Competitor& c);
    void OnTimerExtended(Competitor& c, float seconds);
    void OnScoreAdded(Competitor& c, float score);
    void OnHitSpeedtrap(Competitor& c, float speed);
    void OnSetNewBestLapTime(Competitor& c);
    void OnHitSector(Competitor& c, float time);
    void OnRaceStateChanged(RaceState state);
};

}  // namespace VOXA
