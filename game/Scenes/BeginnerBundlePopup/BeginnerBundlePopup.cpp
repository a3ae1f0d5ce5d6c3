/*
 * Builds the beginner bundle's popup scene on the shared bundle offer base and, whenever the popup
 * is enabled, pushes back the time kept in the user's ad info.
 */
#include "game/Scenes/BeginnerBundlePopup/BeginnerBundlePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Scenes/HomeScene/ScreenLayout.h"
#include "game/Scripts/Common/Constants.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/TimeUtils.h"
#include "game/Scripts/User/UserInfo.h"

BeginnerBundlePopup::BeginnerBundlePopup() : BundleOfferPopup(ScenePath::BeginnerBundlePopup) {}

void BeginnerBundlePopup::OnEnable() {
    BundleOfferPopup::OnEnable();
    // This holds the end of the pause, not the moment of showing: with a delay of 600, showing at
    // 1000 stores 1600.
    UserInfo::Instance().adInterInfo.lastShowBundlePopup =
        TimeUtils::CurrentUtcTimeInSecond() + Constants::DelayBeginnerBundlePopup;
}

void BeginnerBundlePopup::BuildScene() {
    const ScreenLayout::Screen screen = ScreenLayout::MakeScreen(ScenePath::BeginnerBundlePopup);
    // Kept inactive while it is built, so that OnEnable runs after Layout has set up the popup.
    screen.root->SetActive(false);
    auto& popup = engine::GameObject::CreateChild(*screen.root, "Controller")
                      .AddComponent<BeginnerBundlePopup>();
    Layout(popup, *screen.canvas, "BEGINNER BUNDLE", kBundleId);
    screen.root->SetActive(true);
}

void BeginnerBundlePopup::RegisterScene() {
    engine::SceneManager::RegisterScene(ScenePath::BeginnerBundlePopup,
                                        [](engine::Scene&) { BuildScene(); });
}
