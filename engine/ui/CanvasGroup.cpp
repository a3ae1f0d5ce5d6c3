/*
 * Combines the canvas groups from an object upward and tells listeners below when a group's gating
 * changes. Combined walks the parents on each call and caches nothing. Of the setters, only those
 * for interactable and for ignoring parents notify; a new alpha or raycast flag is seen at the
 * next Combined call.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable_ != interactable) {
        interactable_ = interactable;
        NotifyBelow();
    }
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    blocksRaycasts_ = blocks;
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignoreParentGroups_ != ignore) {
        ignoreParentGroups_ = ignore;
        NotifyBelow();
    }
}

CanvasGroupState CanvasGroup::Combined(const GameObject& object) {
    CanvasGroupState state;
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            state.alpha *= group->alpha_;
            state.interactable = state.interactable && group->interactable_;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts_;
            // The stop takes effect after the inner loop, so other groups on the same object still
            // count whatever their order. Alphas of 0.5 here and 0.8 on the parent give 0.4, or
            // 0.5 if this group ignores its parents.
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop) {
            break;
        }
    }
    return state;
}

void CanvasGroup::NotifyBelow() const {
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    for (ICanvasGroupListener* listener :
         gameObject().GetComponentsInChildren<ICanvasGroupListener>()) {
        listener->OnCanvasGroupChanged();
    }
}

}  // namespace engine
