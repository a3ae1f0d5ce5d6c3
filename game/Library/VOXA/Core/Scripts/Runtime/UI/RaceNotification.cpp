/*
 * Turns race events into notification records and passes them to one of three displays. OnEnable
 * and OnDisable add and remove the same eight listeners, so a handler added to one needs its
 * counterpart in the other. Each handler first filters the event, then formats its text through
 * the shared format helpers and hands a record to Send. No handler keeps state, so every toast
 * depends only on the event, the racer's current values and the configured messages, icons, sounds
 * and colours.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceNotification.h"

#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/NumberFormat.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/DisplayFormats.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceNotificationFormat.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXARaceSettings.h"

namespace VOXA {
namespace {

using Helpers::UIHelper;
namespace Format = RaceNotificationFormat;

// Callers need not check their display: an unassigned one ends here, after the text has been
// built.
void Send(const engine::Ref<NotificationDisplay>& display, const NotificationProperties& props) {
    if (NotificationDisplay* shown = display.get()) {
        shown->Show(props);
    }
}

// A number in its shortest text (5, 2.5), as the toasts show seconds and points.
std::string Plain(float value) {
    return engine::FormatShortest(value);
}

}  // namespace

void RaceNotification::OnEnable() {
    VOXAEvents::OnLapCompleted.AddListener(*this, &RaceNotification::OnLapCompleted);
    VOXAEvents::OnCompetitorFinished.AddListener(*this, &RaceNotification::OnCompetitorFinished);
    VOXAEvents::OnTimerExtended.AddListener(*this, &RaceNotification::OnTimerExtended);
    VOXAEvents::OnScoreAdded.AddListener(*this, &RaceNotification::OnScoreAdded);
    VOXAEvents::OnHitSpeedtrap.AddListener(*this, &RaceNotification::OnHitSpeedtrap);
    VOXAEvents::OnSetNewBestLapTime.AddListener(*this, &RaceNotification::OnSetNewBestLapTime);
    VOXAEvents::OnHitSector.AddListener(*this, &RaceNotification::OnHitSector);
    VOXAEvents::OnRaceStateChanged.AddListener(*this, &RaceNotification::OnRaceStateChanged);
}

void RaceNotification::OnDisable() {
    VOXAEvents::OnLapCompleted.RemoveListener(*this, &RaceNotification::OnLapCompleted);
    VOXAEvents::OnCompetitorFinished.RemoveListener(*this, &RaceNotification::OnCompetitorFinished);
    VOXAEvents::OnTimerExtended.RemoveListener(*this, &RaceNotification::OnTimerExtended);
    VOXAEvents::OnScoreAdded.RemoveListener(*this, &RaceNotification::OnScoreAdded);
    VOXAEvents::OnHitSpeedtrap.RemoveListener(*this, &RaceNotification::OnHitSpeedtrap);
    VOXAEvents::OnSetNewBestLapTime.RemoveListener(*this, &RaceNotification::OnSetNewBestLapTime);
    VOXAEvents::OnHitSector.RemoveListener(*this, &RaceNotification::OnHitSector);
    VOXAEvents::OnRaceStateChanged.RemoveListener(*this, &RaceNotification::OnRaceStateChanged);
}

void RaceNotification::OnLapCompleted(Competitor& c) {
    // The toast appears on the lap event at which CurrentLap equals TotalLaps: in a race of 3
    // laps, the event that finds CurrentLap at 3.
    if (!Format::IsFocused(c) || c.CurrentLap != c.TotalLaps) {
        return;
    }
    // Only the fields that differ are named in these records; the rest keep the defaults of
    // NotificationProperties.
    Send(primaryDisplay, {.message = finalLapMessage, .sound = finalLapSound});
}

// There is no focus test here, so each finisher is announced, on the secondary display, which
// leaves the primary one to the other messages. The disqualified text receives only the name, so a
// "{1}" in that pattern would come out empty.
void RaceNotification::OnCompetitorFinished(Competitor& c) {
    const std::string name = Format::FullName(c);
    const std::string message =
        c.IsDisqualified ? Format::Fill(competitorDisqualifiedMessage, name)
                         : Format::Fill(competitorFinishMessage, name,
                                        UIHelper::FormatPositionText(
                                            c.Position, NumberDisplayMode::Ordinal, -1.0f));
    Send(secondaryDisplay, {.message = message});
}

// The sign is written separately so that gains carry a plus: 5 becomes "+5" and -2.5 becomes
// "-2.5". Taking the absolute value first prevents a doubled minus. The record is marked
// prioritize, as the score toast is, while the other toasts leave that field alone.
void RaceNotification::OnTimerExtended(Competitor& c, float seconds) {
    if (!Format::IsFocused(c)) {
        return;
    }
    Send(primaryDisplay,
         {.message =
              Format::Fill(timeExtendedMessage, Format::Sign(seconds) + Plain(std::fabs(seconds))),
          .sprite = timeExtendIcon,
          .sound = timecheckpointSound,
          .prioritize = true});
}

// Uses the same sign and absolute value pairing as the time extension, so a penalty of -100 reads
// "-100".
void RaceNotification::OnScoreAdded(Competitor& c, float score) {
    if (!Format::IsFocused(c)) {
        return;
    }
    Send(primaryDisplay,
         {.message = Format::Fill(scoreMessage, Format::Sign(score) + Plain(std::fabs(score))),
          .sprite = scoreIcon,
          .sound = scoreSound,
          .prioritize = true});
}

void RaceNotification::OnHitSpeedtrap(Competitor& c, float speed) {
    if (!Format::IsFocused(c)) {
        return;
    }
    Send(primaryDisplay,
         {.message = Format::Fill(speedtrapMessage, UIHelper::FormatSpeedText(speed, true)),
          .sprite = speedtrapIcon,
          .sound = speedtrapSound});
}

void RaceNotification::OnSetNewBestLapTime(Competitor& c) {
    // The test is whether the racer is still racing, not whether it is focused, so a rival's best
    // lap is shown as well.
    if (!c.IsRacing()) {
        return;
    }
    Send(primaryDisplay, {.message = Format::Fill(
                              bestLapMessage, UIHelper::FormatTimeText(
                                                  c.GetBestLapTime(), TimeFormat::MinSecMs, false)),
                          .sound = newBestLapSound});
}

void RaceNotification::OnHitSector(Competitor& c, float time) {
    // Sector times on lap 1 are dropped; the first ones shown belong to lap 2.
    if (!Format::IsFocused(c) || c.CurrentLap < 2) {
        return;
    }
    // The time is a signed value: -0.35 takes fastColor, while 0.35 and exactly 0 take slowColor.
    Send(sectorDisplay, {.message = UIHelper::FormatTimeText(time, TimeFormat::MinSecMs, true),
                         .messageColor = time < 0.0f ? fastColor : slowColor});
}

void RaceNotification::OnRaceStateChanged(RaceState state) {
    // A message that is empty or only whitespace turns this toast off.
    if (state != RaceState::RollingStart || Format::Blank(rollingStartMessage)) {
        return;
    }
    const VOXACore* core = VOXACore::Instance();
    const float wait = core ? core->RaceSettings().rollingStartCountdownWait : 0.0f;
    // The toast is set 1 shorter than the configured countdown wait, so a wait of 4 gives a
    // duration of 3.
    Send(primaryDisplay, {.message = rollingStartMessage, .duration = wait - 1.0f});
}

void RaceNotification::RemapReferences(const engine::ObjectRemap& remap) {
    primaryDisplay = remap.Remap(primaryDisplay);
    secondaryDisplay = remap.Remap(secondaryDisplay);
    sectorDisplay = remap.Remap(sectorDisplay);
}

}  // namespace VOXA
