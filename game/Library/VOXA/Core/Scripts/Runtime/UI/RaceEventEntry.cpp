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
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

void RaceEventEntry::Start() {
    if (raceEvent && !_event) {
        Setup(raceEvent);
    }
}

void RaceEventEntry::Setup(std::shared_ptr<RaceSession> event) {
    _event = std::move(event);
    if (engine::Button* button = gameObject().GetComponent<engine::Button>(); button && !_bound) {
        _bound = true;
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
        text->SetText(best > 0 ? std::to_string(best) + Helpers::UIHelper::Ordinal(best)
                               : std::string());
    }
    if (engine::Image* image = trophy.get()) {
        const VOXACore* core = VOXACore::Instance();
        const auto* icons = core ? &core->UISettings().targetScoreIcons : nullptr;
        const engine::GameObject* marker =
            icons && best > 0 && best <= static_cast<int>(icons->size())
                ? (*icons)[static_cast<std::size_t>(best - 1)].Get()
                : nullptr;
        const engine::Image* picture = marker ? marker->GetComponent<engine::Image>() : nullptr;
        image->SetEnabled(picture != nullptr);
        if (picture != nullptr) {
            image->SetSprite(picture->sprite());
            image->SetColor(picture->color());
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

void RaceEventEntry::Load() {
    if (!_event) {
        return;
    }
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
