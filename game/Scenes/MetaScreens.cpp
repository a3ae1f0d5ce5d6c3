/*
 * Gathers the set-up of the menu scenes in one call; each class supplies its own RegisterScene, so
 * another screen needs its include here and a line in Register.
 */
#include "game/Scenes/MetaScreens.h"

#include <memory>

#include "game/Scenes/BeginnerBundlePopup/BeginnerBundlePopup.h"
#include "game/Scenes/ConfirmPopup/ConfirmPopup.h"
#include "game/Scenes/DailyRewardScene/DailyRewardScene.h"
#include "game/Scenes/NoAdsBundlePopup/NoAdsBundlePopup.h"
#include "game/Scenes/RatingPopup/RatingPopup.h"
#include "game/Scenes/SettingsPopup/SettingsPopup.h"
#include "game/Scenes/ShopScene/ShopScene.h"
#include "game/Scenes/SurveyScene/SurveyScene.h"
#include "game/Scripts/Manager/Purchases.h"

namespace MetaScreens {

void Register() {
    ConfirmPopup::RegisterScene();
    DailyRewardScene::RegisterScene();
    ShopScene::RegisterScene();
    BeginnerBundlePopup::RegisterScene();
    NoAdsBundlePopup::RegisterScene();
    SurveyScene::RegisterScene();
    SettingsPopup::RegisterScene();
    RatingPopup::RegisterScene();
    // The service gets ConfirmPopup::Ask as its way to put a question, and the unique pointer
    // hands its ownership to Purchases.
    Purchases::Install(std::make_unique<LocalPurchaseService>(ConfirmPopup::Ask));
}

}  // namespace MetaScreens
