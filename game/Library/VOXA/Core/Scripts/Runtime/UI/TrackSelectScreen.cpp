/*
 * Lists the tracks of the content settings and keeps the one being shown apart from the one
 * chosen. Entry callbacks pass a track to UpdateTrack, which sets _selected and redraws the panel;
 * Select then copies _selected to the runtime data and raises OnSelected. Initialize builds the
 * entries and hooks up the button, Open picks the starting track and Close drops it. On mobile a
 * tap on an entry only shows its track and the select button confirms; elsewhere clicking the
 * entry confirms.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TrackSelectScreen.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountryDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SelectionItemEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

// A null definition leaves the panel as it was. Widgets that aren't assigned are skipped one by
// one, so a panel may have just some of them.
void TrackDefinitionUI::UpdateUI(const TrackDefinition* definition) const {
    if (definition == nullptr) {
        return;
    }
    using Helpers::UIHelper;
    auto set = [](const engine::Ref<engine::Text>& text, const std::string& value) {
        if (engine::Text* label = text.get()) {
            label->SetText(value);
        }
    };
    set(nameText, definition->objectName);
    set(descriptionText, definition->description);
    set(lengthText, UIHelper::FormatDistanceText(definition->length, false, true));
    // A best lap of zero or less is shown as a time of zero, so a negative value doesn't reach the
    // formatter.
    const float best = definition->LoadBestLap();
    set(bestLapText,
        UIHelper::FormatTimeText(best > 0.0f ? best : 0.0f, TimeFormat::MinSecMs, false));
    set(countryText, definition->country ? definition->country->name : std::string());
    if (engine::Image* image = photo.get()) {
        image->SetSprite(definition->previewPhoto);
        // The image's whole object is hidden when the track has no preview, and shown again for
        // the next track that has one.
        image->gameObject().SetActive(!definition->previewPhoto.empty());
    }
    if (engine::GameObject* lock = locked.get()) {
        lock->SetActive(!definition->IsUnlocked());
    }
}

void TrackDefinitionUI::RemapReferences(const engine::ObjectRemap& remap) {
    photo = remap.Remap(photo);
    nameText = remap.Remap(nameText);
    countryText = remap.Remap(countryText);
    descriptionText = remap.Remap(descriptionText);
    lengthText = remap.Remap(lengthText);
    bestLapText = remap.Remap(bestLapText);
    locked = remap.Remap(locked);
}

void TrackSelectScreen::Initialize() {
    const VOXACore* core = VOXACore::Instance();
    engine::ScrollRect* list = scrollView.get();
    const engine::GameObject* entryTemplate = entryPrefab.get();
    if (core != nullptr && list != nullptr && list->content() != nullptr &&
        entryTemplate != nullptr) {
        // The callbacks hold a Ref and test it on each call instead of capturing this, so a call
        // after the screen is gone does nothing.
        const engine::Ref<TrackSelectScreen> self(*this);
        const bool mobile = Helpers::GeneralHelper::IsMobilePlatform();
        for (const auto& track : core->ContentSettings().tracks) {
            // Null slots get no entry. A locked track that does get one can be shown in the panel,
            // but Select refuses it.
            if (!track || (!track->IsUnlocked() && !createLockedItemEntries)) {
                continue;
            }
            engine::GameObject& made =
                engine::Instantiate(*entryTemplate, &list->content()->transform());
            made.SetActive(true);
            auto* entry = made.GetComponent<SelectionItemEntry>();
            if (entry == nullptr) {
                continue;
            }
            auto show = [self, track] {
                if (TrackSelectScreen* screen = self.get()) {
                    screen->UpdateTrack(track);
                }
            };
            auto click = [self, track, mobile] {
                if (TrackSelectScreen* screen = self.get()) {
                    if (mobile) {
                        screen->UpdateTrack(track);
                    } else {
                        // Select takes _selected, not the captured track, so this relies on the
                        // entry's show callback having run first.
                        screen->Select();
                    }
                }
            };
            // On mobile the show callback is empty, which leaves the tap as the entry's only way
            // to update the panel.
            entry->Setup(track->objectName, track->previewPhoto, engine::Color::white,
                         !track->IsUnlocked(), mobile ? std::function<void()>() : show, click);
        }
    }
    if (engine::Button* button = selectButton.get()) {
        const engine::Ref<TrackSelectScreen> self(*this);
        button->onClick.AddListener([self] {
            if (TrackSelectScreen* screen = self.get()) {
                screen->Select();
            }
        });
    }
    UIScreen::Initialize();
}

void TrackSelectScreen::Open() {
    UIScreen::Open();
    const VOXACore* core = VOXACore::Instance();
    if (core == nullptr || core->ContentSettings().tracks.empty()) {
        return;
    }
    const auto& tracks = core->ContentSettings().tracks;
    // The search compares pointers, so the stored choice must be the very object in the list; if
    // it isn't found, index 0 is used.
    const auto found = std::find(tracks.begin(), tracks.end(), VOXACore::runtimeData.SelectedTrack);
    const int index = found == tracks.end() ? 0 : static_cast<int>(found - tracks.begin());
    UpdateTrack(tracks[static_cast<std::size_t>(index)]);
    if (scrollView) {
        StartCoroutine(Extensions::UIExtensions::SelectChild(scrollView, index));
    }
}

void TrackSelectScreen::Close() {
    UIScreen::Close();
    // Dropping the track makes the next Open redraw the panel even for the same track, as
    // UpdateTrack returns early when the track is unchanged. A best lap set in between shows up
    // that way.
    _selected = nullptr;
}

void TrackSelectScreen::UpdateTrack(std::shared_ptr<TrackDefinition> definition) {
    if (definition == _selected) {
        return;
    }
    // A null definition ends up here too: the panel keeps its old contents, but Select then does
    // nothing.
    _selected = std::move(definition);
    trackDefinitionUI.UpdateUI(_selected.get());
}

void TrackSelectScreen::Select() {
    if (!_selected || !_selected->IsUnlocked()) {
        return;
    }
    // Stored before the event is raised, so that listeners of OnSelected already read the new
    // choice.
    VOXACore::runtimeData.SelectedTrack = _selected;
    OnSelected.Invoke();
}

void TrackSelectScreen::RemapReferences(const engine::ObjectRemap& remap) {
    UIScreen::RemapReferences(remap);
    entryPrefab = remap.Remap(entryPrefab);
    scrollView = remap.Remap(scrollView);
    trackDefinitionUI.RemapReferences(remap);
    selectButton = remap.Remap(selectButton);
}

}  // namespace VOXA
