/*
 * Climbs from its own object to the top of the hierarchy and reuses or adds the ZebRoot there.
 */
#include "game/Plugins/ZebSystem/Scripts/Utils/ZebAutoController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void ZebAutoController::CreateRoot(bool gameRunning) {
    if (gameRunning || Root) {
        return;
    }
    engine::Transform* top = &transform();
    // An object without a parent counts as its own top, so the loop may not run at all.
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    engine::GameObject& object = top->gameObject();
    ZebRoot* root = object.GetComponent<ZebRoot>();
    if (root == nullptr) {
        root = &object.AddComponent<ZebRoot>();
    }
    Root = *root;
}
