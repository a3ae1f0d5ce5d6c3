/*
 * Supplies the default life cycle of a controller and sends the back key to the scene manager when
 * there is one.
 */
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"

void ZebController::Awake() {
    _BgmType = Bgm::NONE;
    _BgmName.clear();
    _IsCache = true;
}

void ZebController::Start() {
    if (!ZebSceneManager::Instance()) {
        OnStartWithoutSceneManager();
    }
    OnEnableFS();
    _IsStarted = true;
}

void ZebController::OnEnable() {
    // The enable that comes before Start is skipped here; Start makes that first OnEnableFS call
    // itself, so it runs once and not twice.
    if (_IsStarted) {
        OnEnableFS();
    }
}

void ZebController::OnKeyBack() {
    if (ZebSceneManager* manager = ZebSceneManager::Instance()) {
        manager->Close(false, nullptr);
    }
}
