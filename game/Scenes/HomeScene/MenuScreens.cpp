/*
 * Registers the garage stage template and the two menu scenes by calling each one's own
 * registration method.
 */
#include "game/Scenes/HomeScene/MenuScreens.h"

#include "game/Scenes/GarageManager/GarageStage.h"
#include "game/Scenes/GarageScene/GarageScene.h"
#include "game/Scenes/HomeScene/HomeScene.h"

namespace MenuScreens {

void Register() {
    GarageStage::RegisterTemplate();
    HomeScene::RegisterScene();
    GarageScene::RegisterScene();
}

}  // namespace MenuScreens
