/*
 * Runs the base wake step first so the load is reported, then drops the registration and destroys
 * the object.
 */
#include "game/Plugins/ZebSystem/Scripts/ZebRootAutoDestroy.h"

#include "engine/core/Instantiate.h"
#include "game/Plugins/ZebSystem/Scripts/ZebApplication.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"

void ZebRootAutoDestroy::Awake() {
    ZebRoot::Awake();
    if (ZebSceneManager::Instance()) {
        ZebApplication::OnUnloaded(gameObject());
    }
    engine::Destroy(gameObject());
}
