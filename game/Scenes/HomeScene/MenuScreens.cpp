#include "game/Scenes/HomeScene/MenuScreens.h"

#include "game/Scenes/GarageManager/GarageStage.h"
#include "game/Scenes/GarageScene/GarageScene.h"
#include "game/Scenes/HomeScene/HomeScene.h"
#include "game/Scenes/MetaScreens.h"

namespace MenuScreens {

void Register() {
    GarageStage::RegisterTemplate();
    HomeScene::RegisterScene();
    GarageScene::RegisterScene();
    MetaScreens::Register();
}

}  // namespace MenuScreens
