/*
 * Shows and hides a page through the alpha of its canvas group, which also serves as the open
 * state.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Tab.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"

namespace VOXA {

void Tab::Awake() {
    engine::CanvasGroup* group = gameObject().GetComponent<engine::CanvasGroup>();
    // A page without a canvas group gets one, as opening and closing have nothing else to act on.
    _group = group ? group : &gameObject().AddComponent<engine::CanvasGroup>();
}

void Tab::Open() {
    Extensions::UIExtensions::SetAlpha(_group.get(), 1.0f);
    if (engine::GameObject* start = startSelectable.get()) {
        if (engine::EventSystem* events = engine::EventSystem::current()) {
            events->SetSelectedGameObject(start);
        }
    }
    // Raised last, so listeners find the page already shown and its start object selected.
    onOpen.Invoke();
}

void Tab::Close() {
    Extensions::UIExtensions::SetAlpha(_group.get(), 0.0f);
    onClose.Invoke();
}

bool Tab::IsOpen() const {
    const engine::CanvasGroup* group = _group.get();
    // Any alpha above 0 counts as open, even 0.01; before Awake there is no group and the page
    // reads as closed.
    return group != nullptr && group->alpha() > 0.0f;
}

void Tab::RemapReferences(const engine::ObjectRemap& remap) {
    startSelectable = remap.Remap(startSelectable);
    _group = remap.Remap(_group);
}

}  // namespace VOXA
