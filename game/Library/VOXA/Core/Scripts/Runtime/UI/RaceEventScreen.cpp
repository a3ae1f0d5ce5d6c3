/*
 * Builds one entry object per event definition inside the scroll view's content and keeps
 * references to those entries. Initialize creates them from the template, and each later Open only
 * refreshes what was built. Definitions added after the entries exist therefore get no entry of
 * their own.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceEventScreen.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"

namespace VOXA {

void RaceEventScreen::Initialize() {
    engine::ScrollRect* list = scrollView.get();
    const engine::GameObject* entryTemplate = entryPrefab.get();
    // The check for an empty _entries keeps a repeated Initialize from adding the whole list a
    // second time.
    if (list != nullptr && list->content() != nullptr && entryTemplate != nullptr &&
        _entries.empty()) {
        for (const auto& event : eventDefinitions) {
            engine::GameObject& made =
                engine::Instantiate(*entryTemplate, &list->content()->transform());
            // A copy of an inactive template would start inactive too, so each one is switched on
            // explicitly.
            made.SetActive(true);
            if (auto* entry = made.GetComponent<RaceEventEntry>()) {
                entry->Setup(event);
                _entries.emplace_back(*entry);
            }
        }
    }
    UIScreen::Initialize();
}

void RaceEventScreen::Open() {
    UIScreen::Open();
    for (const engine::Ref<RaceEventEntry>& entry : _entries) {
        if (RaceEventEntry* e = entry.get()) {
            e->Refresh();
        }
    }
    if (scrollView) {
        StartCoroutine(Extensions::UIExtensions::SelectChild(scrollView, 0));
    }
}

void RaceEventScreen::RemapReferences(const engine::ObjectRemap& remap) {
    UIScreen::RemapReferences(remap);
    entryPrefab = remap.Remap(entryPrefab);
    scrollView = remap.Remap(scrollView);
    for (engine::Ref<RaceEventEntry>& entry : _entries) {
        entry = remap.Remap(entry);
    }
}

}  // namespace VOXA
