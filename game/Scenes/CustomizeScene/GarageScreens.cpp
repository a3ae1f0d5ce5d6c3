/*
 * Goes through the garage scenes by name, skipping any name already taken, and then registers the
 * tile templates, which the skin list needs before it can make tiles.
 */
#include "game/Scenes/CustomizeScene/GarageScreens.h"

#include "engine/core/SceneManager.h"
#include "game/Scenes/CustomizeScene/CustomizeScene.h"
#include "game/Scenes/NotEnoughCashPopup/NotEnoughCashPopup.h"
#include "game/Scenes/NotEnoughPRPopup/NotEnoughPRPopup.h"
#include "game/Scenes/RacerScene/RacerScene.h"
#include "game/Scenes/RacerScene/RiderPartItem.h"
#include "game/Scenes/UpgradeScene/UpgradeScene.h"
#include "game/Scripts/Common/ScenePath.h"

void RegisterGarageScreens() {
    // A scene something registered first (a test's own) is kept.
    const auto registerOne = [](const char* name, void (*registerScene)()) {
        if (!engine::SceneManager::HasScene(name)) {
            registerScene();
        }
    };
    // The name tested and the function passed must belong to the same scene; otherwise the check
    // would look at one scene and register another.
    registerOne(ScenePath::NotEnoughCashPopup, &NotEnoughCashPopup::RegisterScene);
    registerOne(ScenePath::NotEnoughPRPopup, &NotEnoughPRPopup::RegisterScene);
    registerOne(ScenePath::UpgradeScene, &UpgradeScene::RegisterScene);
    registerOne(ScenePath::CustomizeScene, &CustomizeScene::RegisterScene);
    registerOne(ScenePath::RacerScene, &RacerScene::RegisterScene);
    // The list tiles' templates, which the lists make their tiles from.
    SkinItem::RegisterTemplate();
    // Templates have no such check, so each call registers them again.
    RiderPartItem::RegisterTemplate();
}
