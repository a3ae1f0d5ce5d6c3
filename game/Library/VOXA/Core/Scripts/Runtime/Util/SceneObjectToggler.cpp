/*
 * Deactivates its target in Start when asked to, and inverts the target's own active flag on each
 * Toggle; with no target set, both do nothing.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/SceneObjectToggler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace VOXA {

void SceneObjectToggler::Start() {
    if (deactivateOnStart && target) {
        target->SetActive(false);
    }
}

void SceneObjectToggler::Toggle() {
    if (target) {
        target->SetActive(!target->activeSelf());
    }
}

void SceneObjectToggler::RemapReferences(const engine::ObjectRemap& remap) {
    target = remap.Remap(target);
}

}  // namespace VOXA
