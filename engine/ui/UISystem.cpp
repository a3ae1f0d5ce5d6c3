/*
 * Keeps a list of registered components for each kind and runs the layout over them.
 * UpdateCanvases first brings the rectangles of root canvases up to date, since the layout
 * controllers work on those, then collects the active controllers, sorts them by depth and calls
 * them once per axis. The lists hold Refs, so a component destroyed while registered leaves an
 * empty entry that later calls remove.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

int DepthOf(const Component& component) {
    int depth = 0;
    for (const Transform* at = component.transform().parent(); at; at = at->parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

UISystem* UISystem::Find() {
    return Engine::Exists() ? Engine::Instance().GetSystem<UISystem>() : nullptr;
}

UISystem& UISystem::Get() {
    return Engine::Instance().GetOrAddSystem<UISystem>();
}

// Registering twice is harmless: a component already in the list keeps its place, even when
// atFront is set.
void UISystem::Register(Kind kind, Component& component, bool atFront) {
    auto& list = lists_[static_cast<int>(kind)];
    for (const Ref<Component>& entry : list) {
        if (entry.get() == &component) {
            return;
        }
    }
    if (atFront) {
        list.emplace(list.begin(), component);
    } else {
        list.emplace_back(component);
    }
}

void UISystem::Unregister(Kind kind, const Component& component) {
    auto& list = lists_[static_cast<int>(kind)];
    std::erase_if(list,
                  [&](const Ref<Component>& entry) { return !entry || entry.get() == &component; });
}

// Returns a separate vector, so callers may register or unregister components while going through
// it. The pointers are plain ones and do not tell when a component is destroyed later.
std::vector<Component*> UISystem::Registered(Kind kind) {
    auto& list = lists_[static_cast<int>(kind)];
    std::erase_if(list, [](const Ref<Component>& entry) { return !entry; });
    std::vector<Component*> live;
    live.reserve(list.size());
    for (const Ref<Component>& entry : list) {
        live.push_back(entry.get());
    }
    return live;
}

void UISystem::UpdateCanvases() {
    // A layout step may enable a canvas, which would ask for an update inside this one.
    if (updating_) {
        return;
    }
    updating_ = true;
    for (Component* component : Registered(Kind::Canvas)) {
        auto* canvas = dynamic_cast<Canvas*>(component);
        if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            canvas->UpdateRootRect();
            if (const RectTransform* rect = RectTransform::Of(canvas->gameObject())) {
                rect->SyncSubtree();
            }
        }
    }

    // component guards controller: the raw interface pointer may be used only while the Ref is
    // still set, because a SetLayout call can destroy or disable a controller that is yet to run.
    struct Entry {
        Ref<Component> component;
        ILayoutController* controller;
        int depth;
    };
    std::vector<Entry> fitters;
    std::vector<Entry> groups;
    for (Component* component : Registered(Kind::LayoutController)) {
        auto* controller = dynamic_cast<ILayoutController*>(component);
        if (!controller || !component->isActiveAndEnabled()) {
            continue;
        }
        Entry entry{Ref<Component>(component), controller, DepthOf(*component)};
        (controller->isSelfController() ? fitters : groups).push_back(entry);
    }
    // Fitters size themselves from their content, so the deepest go first; groups size and
    // place their children, so parents go before the children they contain.
    std::stable_sort(fitters.begin(), fitters.end(),
                     [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    // Both lists finish one axis before the other begins. With fitters at depths 1 and 4 and
    // groups at 1 and 3, each axis runs fitter 4, fitter 1, group 1, group 3. A controller enabled
    // during this pass is not in the lists and waits for the next update.
    for (int axis = 0; axis < 2; ++axis) {
        for (const auto* list : {&fitters, &groups}) {
            for (const Entry& entry : *list) {
                if (entry.component && entry.component->isActiveAndEnabled()) {
                    entry.controller->SetLayout(axis);
                }
            }
        }
    }
    updating_ = false;
}

}  // namespace engine
