/*
 * Builds the rating popup's scene in code and runs it. RegisterScene hands BuildScene to the scene
 * manager under ScenePath::RatingPopup. While the popup is enabled it asks the mediation manager
 * to show the MREC ad, and disabling it withdraws the ad. Both buttons go through OnClose, and the
 * rate button then opens the store link.
 */
#include "game/Scenes/RatingPopup/RatingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scenes/HomeScene/ScreenLayout.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"
#include "game/Scripts/Manager/StoreLink.h"

namespace {

void Mrec(bool show) {
    if (QuenloSDK::MediationManager* mediation = QuenloSDK::MediationManager::TryGetInstance()) {
        mediation->ShowMrec(show);
    }
}

}  // namespace

void RatingPopup::OnEnable() {
    ZebController::OnEnable();
    Mrec(true);
}

void RatingPopup::OnDisable() {
    ZebController::OnDisable();
    UISounds::PlaySound("hide_popup");
    Mrec(false);
}

void RatingPopup::OnClose() {
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->ClosePopUp(ScenePath::RatingPopup);
    }
}

void RatingPopup::OnRate() {
    // OnClose does nothing when there is no navigation, so the store opens in either case.
    OnClose();
    StoreLink::Open();
}

void RatingPopup::BuildScene() {
    const ScreenLayout::Screen screen = ScreenLayout::MakeScreen(ScenePath::RatingPopup);
    // The root is off while it is being filled and goes on again at the end, so OnEnable meets a
    // finished popup.
    screen.root->SetActive(false);
    auto& popup =
        engine::GameObject::CreateChild(*screen.root, "Controller").AddComponent<RatingPopup>();
    // The click handlers keep this reference and check it on each press, so a press that arrives
    // after the popup has gone does nothing.
    const engine::Ref<RatingPopup> self(popup);
    // The anchors are fractions of the canvas: 0.3 to 0.7 gives the panel 40% of the width, 0.28
    // to 0.75 gives it 47% of the height.
    engine::GameObject& panel =
        ScreenLayout::Panel(*screen.canvas, "Panel", {0.3f, 0.28f}, {0.7f, 0.75f}).gameObject();
    ScreenLayout::Label(panel, "Title", "ENJOYING THE RIDE?", {0.0f, 0.72f}, {1.0f, 0.95f}, 34)
        .SetFontStyle(engine::FontStyle::Bold);
    ScreenLayout::Label(panel, "Message", "Rate us in the store: it helps a lot!", {0.05f, 0.42f},
                        {0.95f, 0.7f}, 24);
    ScreenLayout::Button(panel, "BtnRate", "RATE", {0.55f, 0.08f}, {0.92f, 0.34f},
                         ScreenLayout::kAccentColor)
        .onClick.AddListener([self] {
            if (RatingPopup* target = self.get()) {
                target->OnRate();
            }
        });
    ScreenLayout::Button(panel, "BtnLater", "LATER", {0.08f, 0.08f}, {0.45f, 0.34f})
        .onClick.AddListener([self] {
            if (RatingPopup* target = self.get()) {
                target->OnClose();
            }
        });
    screen.root->SetActive(true);
}

void RatingPopup::RegisterScene() {
    engine::SceneManager::RegisterScene(ScenePath::RatingPopup,
                                        [](engine::Scene&) { BuildScene(); });
}
