/*
 * Formats one racer's record into whichever labels are wired. The racer is looked up through the
 * entity at each use. Events that carry a competitor may concern another racer, so their handlers
 * compare it with the widget's own before writing; a position change carries none and simply
 * rewrites the own row. UpdateUI writes the running values and, on a timer, the gaps, while
 * Refresh writes all the event-driven texts in one go. The static text functions use no widget
 * state: they work from the competitor passed in, the focused entity, the leader and the settings.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/CompetitorUI.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {
namespace {

using Helpers::GeneralHelper;
using Helpers::UIHelper;

// Without a core object a default-constructed settings object serves instead. It is static, so the
// returned reference stays valid after the call.
const VOXAUISettings& Settings() {
    static const VOXAUISettings defaults;
    const VOXACore* core = VOXACore::Instance();
    return core ? core->UISettings() : defaults;
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.get()) {
        shown->SetText(text);
    }
}

// Ordinal suffixes at half the label's size.
float SuffixSize(const engine::Ref<engine::Text>& label) {
    // The callers below check their label first, so the -1 for a missing label is only a fallback.
    return label ? static_cast<float>(label->fontSize()) * 0.5f : -1.0f;
}

std::string RaceTime(float seconds) {
    return UIHelper::FormatTimeText(seconds, Settings().raceTimerFormat, false);
}

// Positions count from 1. There is no leader without a race manager, so callers have to check for
// none.
const Competitor* Leader() {
    const RaceManager* race = RaceManager::Instance();
    return race ? race->GetCompetitorInPosition(1) : nullptr;
}

}  // namespace

// Looked up at each call and not kept, so the widget follows its entity; none when there is no
// entity or the entity has no competitor.
Competitor* CompetitorUI::Own() const {
    VOXAEntity* entity = Entity();
    return entity ? entity->Competitor() : nullptr;
}

void CompetitorUI::OnEnable() {
    // Each listener added here has its counterpart in OnDisable, with the same object and method.
    // A new event needs a line in both, or the widget would still be called after being disabled.
    VOXAEvents::OnRacePositionsChanged.AddListener(*this, &CompetitorUI::OnPositionsChanged);
    VOXAEvents::OnLapCompleted.AddListener(*this, &CompetitorUI::OnLapCompleted);
    VOXAEvents::OnHitCheckpoint.AddListener(*this, &CompetitorUI::OnHitCheckpoint);
    VOXAEvents::OnHitSpeedtrap.AddListener(*this, &CompetitorUI::OnHitSpeedtrap);
    VOXAEvents::OnScoreAdded.AddListener(*this, &CompetitorUI::OnScoreAdded);
    VOXAEvents::OnRaceRestart.AddListener(*this, &CompetitorUI::OnRaceRestart);
}

void CompetitorUI::OnDisable() {
    VOXAEvents::OnRacePositionsChanged.RemoveListener(*this, &CompetitorUI::OnPositionsChanged);
    VOXAEvents::OnLapCompleted.RemoveListener(*this, &CompetitorUI::OnLapCompleted);
    VOXAEvents::OnHitCheckpoint.RemoveListener(*this, &CompetitorUI::OnHitCheckpoint);
    VOXAEvents::OnHitSpeedtrap.RemoveListener(*this, &CompetitorUI::OnHitSpeedtrap);
    VOXAEvents::OnScoreAdded.RemoveListener(*this, &CompetitorUI::OnScoreAdded);
    VOXAEvents::OnRaceRestart.RemoveListener(*this, &CompetitorUI::OnRaceRestart);
}

void CompetitorUI::UpdateUI() {
    const Competitor* c = Own();
    // Without a competitor the labels keep what they last showed; they are not cleared.
    if (c == nullptr) {
        return;
    }
    const VOXAUISettings& ui = Settings();
    // Formatting costs more than the check: a row without the label formats nothing.
    if (lapTimeText) {
        Write(lapTimeText, RaceTime(c->GetLapTime()));
    }
    if (totalTimeText) {
        Write(totalTimeText, RaceTime(c->TotalRaceTime));
    }
    if (racePercentageText) {
        Write(racePercentageText, UIHelper::FormatPercentageText(c->RacePercentage));
    }
    if (lapPercentageText) {
        Write(lapPercentageText, UIHelper::FormatPercentageText(c->LapPercentage));
    }
    // A disqualified racer shows the DNF string in place of a distance, and a negative distance
    // reads as 0.
    if (distanceTravelledText) {
        Write(distanceTravelledText, c->IsDisqualified
                                         ? ui.dnfString
                                         : UIHelper::FormatDistanceText(
                                               std::max(0.0f, c->DistanceTravelled), false, true));
    }
    if (distanceRemainingText) {
        Write(distanceRemainingText,
              UIHelper::FormatDistanceText(c->GetRemainingDistance(), false, true));
    }
    if (averageSpeedText) {
        Write(averageSpeedText, UIHelper::FormatSpeedText(c->AverageSpeed, true));
    }
    if (topSpeedText) {
        Write(topSpeedText, UIHelper::FormatSpeedText(c->TopSpeed, true));
    }

    // Keyed on the clock, not on calls, so a second step in the same frame changes nothing.
    const float now = engine::Time::time();
    // The next update is counted from this call, not from the time that was due: a call at 3.2
    // sets 4.2, and if the next frame comes at 4.3 the one after is due at 5.3. The three gap
    // labels share this one deadline.
    if (now >= _nextGapUpdate) {
        _nextGapUpdate = now + 1.0f;
        if (leaderDistanceGapText) {
            Write(leaderDistanceGapText, RealtimeGapText(*c, true));
        }
        if (leaderTimeGapText) {
            Write(leaderTimeGapText, RealtimeGapText(*c, false));
        }
        if (bestTimeGapText) {
            Write(bestTimeGapText, BestLapGapText(*c));
        }
    }
}

// Writes only the texts that otherwise wait for an event, so a widget shown in mid-race need not
// wait for the next lap or checkpoint. Running values and gaps are left to UpdateUI.
void CompetitorUI::Refresh() {
    const Competitor* c = Own();
    if (c == nullptr) {
        return;
    }
    UpdatePosition(*c);
    UpdateLap(*c);
    UpdateCheckpoint(*c);
    UpdateSpeedtrap(*c);
    UpdateScore(*c);
}

void CompetitorUI::OnPositionsChanged() {
    if (const Competitor* c = Own()) {
        UpdatePosition(*c);
    }
}

void CompetitorUI::OnLapCompleted(Competitor& c) {
    // Compares addresses, so it is the same object that counts and not equal values. Without an
    // own competitor the right side is null, which no reference's address equals, and nothing is
    // written.
    if (&c == Own()) {
        UpdateLap(c);
    }
}

void CompetitorUI::OnHitCheckpoint(CheckpointNode&, Competitor& c) {
    if (&c == Own()) {
        UpdateCheckpoint(c);
    }
}

// The speed sent with the event is ignored. The label shows the record's total, so the record has
// to include this trap before the event is raised.
void CompetitorUI::OnHitSpeedtrap(Competitor& c, float) {
    if (&c == Own()) {
        UpdateSpeedtrap(c);
    }
}

// As with speedtraps, the amount is ignored and the score is read from the record, which has to be
// updated before the event.
void CompetitorUI::OnScoreAdded(Competitor& c, float) {
    if (&c == Own()) {
        UpdateScore(c);
    }
}

void CompetitorUI::UpdatePosition(const Competitor& c) {
    if (positionText) {
        Write(positionText, UIHelper::FormatPositionText(c.Position, positionDisplayMode,
                                                         SuffixSize(positionText)));
    }
    if (overtakesText) {
        Write(overtakesText, std::to_string(c.Overtakes));
    }
}

// Also writes the finish time and finish gap, which therefore change only when a lap is completed
// or on a refresh. The record has to be up to date by the time the lap event is raised.
void CompetitorUI::UpdateLap(const Competitor& c) {
    if (lapText) {
        Write(lapText, UIHelper::FormatLapText(c.CurrentLap, lapDisplayMode, SuffixSize(lapText)));
    }
    if (lapsCompletedText) {
        // Before the start line the current lap is 0; no racer has completed fewer than none.
        Write(lapsCompletedText,
              UIHelper::FormatLapText(std::max(0, c.CurrentLap - 1), lapDisplayMode,
                                      SuffixSize(lapsCompletedText)));
    }
    if (finishTimeText) {
        Write(finishTimeText, FinishTimeText(c));
    }
    if (bestLapTimeText) {
        Write(bestLapTimeText, RaceTime(c.GetBestLapTime()));
    }
    if (lastLapTimeText) {
        Write(lastLapTimeText, RaceTime(c.GetLastLapTime()));
    }
    if (finishTimeGapText) {
        Write(finishTimeGapText, FinishGapText(c));
    }
}

void CompetitorUI::UpdateCheckpoint(const Competitor& c) {
    if (!checkpointText) {
        return;
    }
    // A total of 0 or less is shown as a dash: 3 passed reads "3/12" with a total of 12 and "3/-"
    // without one.
    const int total = c.TotalRaceCheckpoints();
    Write(checkpointText, std::to_string(c.TotalCheckpointsPassed) + "/" +
                              (total > 0 ? std::to_string(total) : std::string("-")));
}

void CompetitorUI::UpdateSpeedtrap(const Competitor& c) {
    if (totalSpeedText) {
        Write(totalSpeedText, UIHelper::FormatSpeedText(c.TotalSpeedtrapSpeed, true));
    }
}

void CompetitorUI::UpdateScore(const Competitor& c) {
    if (scoreText) {
        Write(scoreText, UIHelper::FormatPointsText(c.Score, false));
    }
}

// The order of the cases matters. The focused racer's own row is tested first, so it stays blank
// even after that racer finishes. A finished racer comes next and shows its finish time in both
// the distance and the time column, even when nobody is focused. Only then is a focused competitor
// required, and the gap is given in whole laps or, within the same lap, in distance or time.
std::string CompetitorUI::RealtimeGapText(const Competitor& own, bool asDistance) {
    const VOXAEntity* focused = GeneralHelper::GetFocusedEntity();
    // The entity and the competitor are different components, so they are matched through the game
    // object they share.
    if (focused != nullptr && &focused->gameObject() == &own.gameObject()) {
        return "";
    }
    if (own.IsFinished()) {
        return FinishTimeText(own);
    }
    const Competitor* focus = focused ? focused->Competitor() : nullptr;
    if (focus == nullptr) {
        return "";
    }
    // Whole laps apart read the same whether ahead or behind.
    if (const int laps = std::abs(GeneralHelper::GetLapsAhead(focus, &own)); laps != 0) {
        // 2 laps ahead and 2 laps behind both give "2 Lap"; a difference of 0 falls through to the
        // finer gap below.
        return std::to_string(laps) + " Lap";
    }
    if (asDistance) {
        return UIHelper::FormatDistanceText(GeneralHelper::GetDistanceGapBetween(&own, focus), true,
                                            true);
    }
    return UIHelper::FormatTimeText(GeneralHelper::GetTimeGapBetween(focus, &own),
                                    Settings().realtimeGapTimerFormat, true);
}

// The leader is whoever holds position 1, not the racer with the fastest lap, so the difference
// can be negative. An own best of 62.5 s against the leader's 61.0 s gives 1.5; 60.0 s gives -1.0.
// The leader's own row shows the lap time itself.
std::string CompetitorUI::BestLapGapText(const Competitor& own) {
    const Competitor* leader = Leader();
    if (leader == nullptr) {
        // No one to compare with: the own best lap alone.
        return RaceTime(own.GetBestLapTime());
    }
    if (leader == &own) {
        return RaceTime(own.GetBestLapTime());
    }
    return UIHelper::FormatTimeText(own.GetBestLapTime() - leader->GetBestLapTime(),
                                    Settings().raceTimerFormat, true);
}

std::string CompetitorUI::FinishTimeText(const Competitor& own) {
    // Tested before the finish, so a disqualified racer shows the DNF string whether or not it has
    // finished. A racer still on the way gets a time of 0 in the race timer's format.
    if (own.IsDisqualified) {
        return Settings().dnfString;
    }
    return RaceTime(own.IsFinished() ? own.TotalRaceTime : 0.0f);
}

// Blank until the racer has finished, and for a disqualified one. A total of 185.0 s against the
// leader's 180.0 s gives 5.0; a leader that has finished gets a gap of 0.
std::string CompetitorUI::FinishGapText(const Competitor& own) {
    const Competitor* leader = Leader();
    if (leader == nullptr || !own.IsFinished() || own.IsDisqualified) {
        return "";
    }
    return UIHelper::FormatTimeText(own.TotalRaceTime - leader->TotalRaceTime,
                                    Settings().raceTimerFormat, true);
}

void CompetitorUI::RemapReferences(const engine::ObjectRemap& remap) {
    EntityUIComponent::RemapReferences(remap);
    // The list holds addresses so that the loop replaces the members themselves and not copies. A
    // label added to the class has to be added here too, or it is left out of the remapping.
    for (engine::Ref<engine::Text>* label : {&positionText,          &lapText,
                                             &lapTimeText,           &lastLapTimeText,
                                             &bestLapTimeText,       &totalTimeText,
                                             &racePercentageText,    &lapPercentageText,
                                             &distanceTravelledText, &distanceRemainingText,
                                             &checkpointText,        &lapsCompletedText,
                                             &totalSpeedText,        &finishTimeText,
                                             &finishTimeGapText,     &leaderDistanceGapText,
                                             &leaderTimeGapText,     &bestTimeGapText,
                                             &overtakesText,         &averageSpeedText,
                                             &topSpeedText,          &scoreText}) {
        *label = remap.Remap(*label);
    }
}

}  // namespace VOXA
