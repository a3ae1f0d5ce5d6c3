/*
 * Stores the clear flags of the listed cameras, then reports the load if a manager exists and the
 * callback is not prevented.
 */
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"

#include "game/Plugins/ZebSystem/Scripts/ZebApplication.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"

void ZebRoot::Awake() {
    for (const auto& camera : m_Cameras) {
        if (camera) {
            AllCameraClearFlags[camera.get()] = camera->clearFlags();
        }
    }
    if (!m_PreventLoadCallBack && ZebSceneManager::Instance()) {
        ZebApplication::ReportLoaded(gameObject());
    }
}
