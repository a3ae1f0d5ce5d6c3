/*
 * Shows one race session in the widgets that are assigned and starts that session when its button
 * is clicked. Setup stores the session, hooks the button once and calls Refresh, which can be
 * repeated to read the session again. A click goes to Select, which checks the lock and then calls
 * Load directly or leaves that to the confirm action of a modal window. Load records the choice in
 * VOXACore::runtimeData before anything is started.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceEventEntry.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneLoadManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ModalWindowManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceSettingsScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreIcon.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

void RaceEventEntry::Start() {
    // A session already handed over through Setup wins; raceEvent serves only an entry that has
    // none by the time it starts.
    if (raceEvent && !_event) {
        Setup(raceEvent);
    }
}

void RaceEventEntry::Setup(std::shared_ptr<RaceSession> event) {
    _event = std::move(event);
    // Setup may run again with another session. The _bound flag keeps the button at one listener,
    // since a second would run Select twice for each click.
    if (engine::Button* button = gameObject().GetComponent<engine::Button>(); button && !_bound) {
        _bound = true;
        // The listener holds a reference that is looked up at click time, so a click that finds no
        // entry does nothing.
        const engine::Ref<RaceEventEntry> self(*this);
        button->onClick.AddListener([self] {
            if (RaceEventEntry* entry = self.get()) {
                entry->Select();
            }
        });
    }
    Refresh();
}

void RaceEventEntry::Refresh() {
    const RaceSession* event = _event.get();
    if (event == nullptr) {
        return;
    }
    if (engine::Image* image = photo.get()) {
        image->SetSprite(event->previewPhoto);
    }
    if (engine::Image* image = icon.get()) {
        image->SetSprite(event->icon);
        image->gameObject().SetActive(!event->icon.empty());
    }
    if (engine::GameObject* lock = locked.get()) {
        lock->SetActive(!event->IsUnlocked());
    }
    if (engine::Text* text = nameText.get()) {
        text->SetText(event->objectName);
    }
    if (engine::Text* text = descriptionText.get()) {
        text->SetText(event->description);
    }
    const int best = event->LoadBestPosition();
    if (engine::Text* text = bestPositionText.get()) {
        // A best place of 0 or less means there is no result and clears the label; 2 gives "2"
        // followed by what Ordinal returns for 2.
        text->SetText(best > 0 ? std::to_string(best) + Helpers::UIHelper::Ordinal(best)
                               : std::string());
    }
    // Places count from 1 and icons from 0, so a best place of 1 asks for icon 0. Without a
    // result, or without an icon for the place, the image is disabled, which keeps a sprite from
    // an earlier Refresh from showing.
    if (engine::Image* image = trophy.get()) {
        // The trophy of the best place: the target-score icon of that place.
        const TargetScoreIcon* icon = best > 0 ? TargetScoreIcon::GetIcon(best - 1) : nullptr;
        image->SetEnabled(icon != nullptr && !icon->icon.empty());
        if (icon != nullptr && !icon->icon.empty()) {
            image->SetSprite(icon->icon);
            image->SetColor(icon->color);
        }
    }
}

void RaceEventEntry::Select() {
    if (!_event || !_event->IsUnlocked()) {
        return;
    }
    ModalWindowManager* modal = ModalWindowManager::Instance();
    if (!showModalWindow || modal == nullptr) {
        Load();
        return;
    }
    // The actions are set on a local copy, so the entry's own modalProperties stay as configured
    // and can be used for the next click.
    ModalWindowProperties properties = modalProperties;
    const engine::Ref<RaceEventEntry> self(*this);
    properties.confirmAction = [self] {
        if (RaceEventEntry* entry = self.get()) {
            entry->Load();
        }
    };
    properties.declineAction = [] {};
    modal->Show(properties, 0);
}

// Needs only a session: the lock is checked in Select, before this is reached.
void RaceEventEntry::Load() {
    if (!_event) {
        return;
    }
    // Both selections are written first, so the session callback or the loaded scene can already
    // read them. The track may be null here, and then no scene is loaded.
    VOXACore::runtimeData.SelectedSession = _event;
    VOXACore::runtimeData.SelectedTrack = _event->track;
    // Whoever races prepared sessions races this one too; else the track's scene is loaded.
    if (RaceSettingsScreen::onSessionStarted) {
        RaceSettingsScreen::onSessionStarted(_event);
    } else if (_event->track && !_event->track->scene.scenePath.empty()) {
        SceneLoadManager::LoadScene(_event->track->scene);
    }
}

void RaceEventEntry::RemapReferences(const engine::ObjectRemap& remap) {
    photo = remap.Remap(photo);
    icon = remap.Remap(icon);
    nameText = remap.Remap(nameText);
    descriptionText = remap.Remap(descriptionText);
    bestPositionText = remap.Remap(bestPositionText);
    trophy = remap.Remap(trophy);
    locked = remap.Remap(locked);
}

}  // namespace VOXA
