/*
 * Builds one option entry per race setting and turns the chosen options into a race ready to
 * start. Initialize spawns the entries and wires the start button; Open then installs a fresh
 * session in VOXACore::runtimeData, hands it to those entries and resets them. The button leads,
 * directly or through a confirmation window, to StartSession, which adds the player and track, has
 * CalculateRewards fill the podium and passes the session on. Open and StartSession share the
 * session only through runtimeData.SelectedSession, so a start uses whatever is selected there at
 * that moment.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceSettingsScreen.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneLoadManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"

namespace VOXA {

void RaceSettingsScreen::Initialize() {
    engine::ScrollRect* list = scrollView.get();
    const engine::GameObject* entryTemplate = entryPrefab.get();
    // The check for an empty _entries keeps a repeated Initialize from spawning the list a second
    // time.
    if (list != nullptr && list->content() != nullptr && entryTemplate != nullptr &&
        _entries.empty()) {
        for (const RaceSettingUIType type : kRaceSettingUITypes) {
            engine::GameObject& made =
                engine::Instantiate(*entryTemplate, &list->content()->transform());
            made.SetActive(true);
            made.SetName(RaceSettingName(type));
            if (auto* entry = made.GetComponent<RaceSettingsEntryUI>()) {
                entry->Setup(*this, type);
                _entries.emplace_back(*entry);
            }
        }
    }
    if (engine::Button* button = startButton.get()) {
        // The listener keeps a Ref instead of a raw this and resolves it at click time, so a click
        // that arrives after the screen is gone does nothing.
        const engine::Ref<RaceSettingsScreen> self(*this);
        button->onClick.AddListener([self] {
            RaceSettingsScreen* screen = self.get();
            if (screen == nullptr) {
                return;
            }
            ModalWindowManager* modal = ModalWindowManager::Instance();
            if (screen->showModalWindow && modal != nullptr) {
                // Working on a copy keeps the two callbacks set here out of the screen's own
                // modalProperties.
                ModalWindowProperties properties = screen->modalProperties;
                properties.confirmAction = [self] {
                    if (RaceSettingsScreen* confirmed = self.get()) {
                        confirmed->StartSession();
                    }
                };
                properties.declineAction = [] {};
                modal->Show(properties, 0);
            } else {
                screen->StartSession();
            }
        });
    }
    UIScreen::Initialize();
}

void RaceSettingsScreen::Open() {
    UIScreen::Open();
    // A session of this screen's own: the shared session assets are never edited here.
    auto session = std::make_shared<RaceSession>();
    session->startMode = RaceStartMode::StandingStart;
    session->saveRecords = false;
    VOXACore::runtimeData.SelectedSession = session;
    // The entries need the new session before RefreshEntries selects options on them, otherwise
    // they would still hold the one from the previous opening.
    for (const engine::Ref<RaceSettingsEntryUI>& entry : _entries) {
        if (RaceSettingsEntryUI* e = entry.get()) {
            e->UpdateSession(session);
        }
    }
    RefreshEntries();
    if (scrollView) {
        StartCoroutine(Extensions::UIExtensions::SelectChild(scrollView, 0));
    }
}

// Puts each live entry back on option 0, so choices made in an earlier opening do not carry over.
void RaceSettingsScreen::RefreshEntries() {
    for (const engine::Ref<RaceSettingsEntryUI>& entry : _entries) {
        if (RaceSettingsEntryUI* e = entry.get()) {
            e->SelectOption(0);
            e->ToggleActive();
        }
    }
}

// Linear search by type; the result is null when no live entry of that type was spawned.
RaceSettingsEntryUI* RaceSettingsScreen::Entry(RaceSettingUIType type) const {
    for (const engine::Ref<RaceSettingsEntryUI>& entry : _entries) {
        if (entry && entry->Type() == type) {
            return entry.get();
        }
    }
    return nullptr;
}

void RaceSettingsScreen::StartSession() {
    RuntimeData& selection = VOXACore::runtimeData;
    // Holding a shared_ptr of its own keeps the session alive to the end of the call, even if the
    // started race replaces the selection.
    const std::shared_ptr<RaceSession> session = selection.SelectedSession;
    if (!session || !selection.SelectedTrack || !selection.SelectedVehicle) {
        return;
    }
    // Clearing first means a repeated start still yields exactly one player entrant.
    session->entrants.clear();
    RaceEntrant player;
    player.prefab = selection.SelectedVehicle->prefab;
    // A livery takes precedence over a colour. With an empty livery the mode is Color, and white
    // stands in when no colour was picked.
    player.colorSelectMode = selection.SelectedVehicleLivery.empty() ? ColorSelectionMode::Color
                                                                     : ColorSelectionMode::Livery;
    player.color = selection.SelectedVehicleColor.value_or(engine::Color::white);
    player.livery = selection.SelectedVehicleLivery;
    player.isPlayer = true;
    session->entrants.push_back(player);
    session->opponentClass = OpponentClassOptions::SameAsPlayer;
    session->opponentVehicleClass = selection.SelectedVehicle->vehicleClass;
    session->autoPopulateOpponents = true;
    session->track = selection.SelectedTrack;
    CalculateRewards(*session);
    if (onSessionStarted) {
        onSessionStarted(session);
    } else {
        SceneLoadManager::LoadScene(selection.SelectedTrack->scene);
    }
}

void RaceSettingsScreen::CalculateRewards(RaceSession& session) const {
    // A second start from the same screen must not pay the podium twice over.
    session.raceRewards.clear();
    if (!autoCalculateRewards || session.opponentCount < 1) {
        return;
    }
    const float multipliers[] = {1.0f, 0.75f, 0.5f};
    // With 3 opponents, 2 laps and the default bases, base is 6: currency comes to 1200, 900 and
    // 600, and xp to 600, 450 and 300. The casts drop any fraction.
    const int base = session.opponentCount * session.lapCount;
    for (const float multiplier : multipliers) {
        RaceReward reward;
        reward.currency =
            static_cast<int>(multiplier * static_cast<float>(base * baseCurrencyReward));
        reward.xp = static_cast<int>(multiplier * static_cast<float>(base * baseXpReward));
        session.raceRewards.push_back(reward);
    }
}

void RaceSettingsScreen::RemapReferences(const engine::ObjectRemap& remap) {
    UIScreen::RemapReferences(remap);
    entryPrefab = remap.Remap(entryPrefab);
    scrollView = remap.Remap(scrollView);
    startButton = remap.Remap(startButton);
    for (engine::Ref<RaceSettingsEntryUI>& entry : _entries) {
        entry = remap.Remap(entry);
    }
}

}  // namespace VOXA
