/*
 * Fills two scroll lists with one entry per demo and gives each tab a first element to select.
 * Initialize walks the demo manager's list, and CreateEntry clones the template into the matching
 * list and hands the demo's id to the loader button on the clone. Missing references are tolerated
 * throughout: the step that needs one is skipped and the rest still runs.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Demo/DemoHubScreen.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Demo/DemoLoaderButton.h"

namespace VOXA {
namespace {

// Null when either the scroll view or its content is unset, so callers need a single check.
engine::Transform* Content(const engine::Ref<engine::ScrollRect>& list) {
    const engine::ScrollRect* scroll = list.get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    return content ? &content->transform() : nullptr;
}

engine::GameObject* FirstChild(const engine::Ref<engine::ScrollRect>& list) {
    const engine::Transform* content = Content(list);
    return content && content->childCount() > 0 ? &content->GetChild(0).gameObject() : nullptr;
}

}  // namespace

void DemoHubScreen::Initialize() {
    if (const DemoManager* manager = DemoManager::Instance()) {
        for (const DemoManager::DemoDefinition& demo : manager->demos) {
            CreateEntry(demo, demo.isShowcase);
        }
    }
    // Comes after the loop, so the placeholder ends up behind the real entries; in an otherwise
    // empty list it becomes the first child, and so the tab's start element.
    if (const engine::GameObject* dummy = entryPrefabDummy.get()) {
        if (engine::Transform* content = Content(demoScrollView)) {
            engine::Instantiate(*dummy, content).SetActive(true);
        }
    }
    // Needs the filled list, since the first child is what gets selected. An empty list leaves the
    // tab's existing start element in place.
    if (Tab* tab = demoTab.get()) {
        if (engine::GameObject* first = FirstChild(demoScrollView)) {
            tab->startSelectable = *first;
        }
    }
    if (Tab* tab = showcaseTab.get()) {
        if (engine::GameObject* first = FirstChild(showcaseScrollView)) {
            tab->startSelectable = *first;
        }
    }
    // The base runs last, when the entries and start elements are already in place.
    UIScreen::Initialize();
}

// Returns null, creating nothing, without a template or a target list. A clone lacking the name or
// preview child is still returned, just without that part filled in.
engine::GameObject* DemoHubScreen::CreateEntry(const DemoManager::DemoDefinition& demo,
                                               bool isShowcase) {
    const engine::GameObject* entryTemplate = entryPrefab.get();
    engine::Transform* content = Content(isShowcase ? showcaseScrollView : demoScrollView);
    if (entryTemplate == nullptr || content == nullptr) {
        return nullptr;
    }
    engine::GameObject& entry = engine::Instantiate(*entryTemplate, content);
    entry.SetActive(true);
    entry.SetName(demo.id);
    auto* loader = entry.GetComponent<DemoLoaderButton>();
    // A template without a loader gets one here, so each entry can carry its id.
    if (loader == nullptr) {
        loader = &entry.AddComponent<DemoLoaderButton>();
    }
    loader->id = demo.id;
    if (engine::Transform* name = entry.transform().Find("Bottom/Name_Text")) {
        if (auto* text = name->gameObject().GetComponent<engine::Text>()) {
            text->SetText(demo.name);
        }
    }
    if (engine::Transform* preview = entry.transform().Find("Preview/Preview_Image")) {
        if (auto* image = preview->gameObject().GetComponent<engine::Image>()) {
            image->SetSprite(demo.preview);
        }
    }
    return &entry;
}

void DemoHubScreen::RemapReferences(const engine::ObjectRemap& remap) {
    UIScreen::RemapReferences(remap);
    entryPrefab = remap.Remap(entryPrefab);
    entryPrefabDummy = remap.Remap(entryPrefabDummy);
    demoScrollView = remap.Remap(demoScrollView);
    showcaseScrollView = remap.Remap(showcaseScrollView);
    demoTab = remap.Remap(demoTab);
    showcaseTab = remap.Remap(showcaseTab);
}

}  // namespace VOXA
