/*
 * Writes one time value, picked by type, into a text. The running clocks are polled in Update,
 * while the lap records are recomputed when a lap or restart event arrives. Both paths end in
 * SetText, which formats the seconds and touches the label only on a change.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SessionTimerUI.h"

#include "engine/core/Instantiate.h"

#include <cmath>

#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/Track.h"

namespace VOXA {

void SessionTimerUI::Start() {
    SetText(0.0f);
    // The events only report later changes, so a record that already exists has to be fetched here
    // or it would not show until the next lap or restart.
    UpdateLapRecords();
}

void SessionTimerUI::OnEnable() {
    VOXAEvents::OnLapCompleted.AddListener(*this, &SessionTimerUI::OnLapCompleted);
    VOXAEvents::OnRaceRestart.AddListener(*this, &SessionTimerUI::UpdateLapRecords);
}

void SessionTimerUI::OnDisable() {
    VOXAEvents::OnLapCompleted.RemoveListener(*this, &SessionTimerUI::OnLapCompleted);
    VOXAEvents::OnRaceRestart.RemoveListener(*this, &SessionTimerUI::UpdateLapRecords);
}

void SessionTimerUI::Update() {
    const RaceManager* race = RaceManager::Instance();
    // Until the race is initialised the text keeps what it last showed, at first the zero written
    // by Start.
    if (race == nullptr || !race->Initialized()) {
        return;
    }
    if (type == SessionTimerType::SessionTime) {
        SetText(race->GetSessionTime());
    } else if (type == SessionTimerType::RaceTime) {
        SetText(race->GetRaceTime());
    }
}

void SessionTimerUI::UpdateLapRecords() {
    const RaceManager* race = RaceManager::Instance();
    // For the two running clock types neither branch matches, so the shared event handlers leave
    // their text alone.
    if (type == SessionTimerType::FastestLapInSession) {
        const Competitor* best = race ? race->GetCompetitorWithBestLap() : nullptr;
        const float lap = best ? best->GetBestLapTime() : 0.0f;
        // No complete lap yet reads as infinite: the placeholder, as for 0.
        SetText(std::isfinite(lap) ? lap : 0.0f);
    } else if (type == SessionTimerType::PersonalBestLapTime) {
        const Track* track = race ? race->Track() : nullptr;
        // Without a race or a track the record reads as 0.
        SetText(track ? track->GetBestLap() : 0.0f);
    }
}

void SessionTimerUI::SetText(float seconds) {
    if (engine::Text* label = text.get()) {
        const std::string shown = Helpers::UIHelper::FormatTimeText(seconds, format, false);
        // Update comes through here every frame, and many frames can give the same formatted text;
        // the comparison saves setting it again.
        if (shown != label->text()) {
            label->SetText(shown);
        }
    }
}

void SessionTimerUI::RemapReferences(const engine::ObjectRemap& remap) {
    text = remap.Remap(text);
}

}  // namespace VOXA
