/*
 * Shows a popup that ends by itself. AdsBreakCountdown sits on the same object as AdsBreakPopup,
 * counts down each frame and calls OnClose, which asks the navigation to close the popup by its
 * scene path. The registered builder puts both components on one child of the scene's root.
 */
#include "game/Scenes/AdsBreakPopup/AdsBreakPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scripts/Common/ScenePath.h"

void AdsBreakPopup::OnEnable() {
    ZebController::OnEnable();
    engine::Log::Info("AdsBreakPopup OnEnable");
}

void AdsBreakPopup::OnDisable() {
    ZebController::OnDisable();
    engine::Log::Info("AdsBreakPopup OnDisable");
}

void AdsBreakPopup::OnClose() {
    engine::Log::Info("AdsBreakPopup OnClose");
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->ClosePopUp(ScenePath::AdsBreakPopup, false, nullptr);
    }
}

void AdsBreakCountdown::OnEnable() {
    // Set on each enable, so a popup that is shown again runs its full time.
    left_ = seconds;
    closed_ = false;
}

void AdsBreakCountdown::Update() {
    if (closed_) {
        return;
    }
    // Real time: the break ends while the game is paused too.
    left_ -= engine::Time::unscaledDeltaTime();
    if (left_ <= 0.0f) {
        // Set before closing, so later frames do not ask again if the popup stays enabled for a
        // while. With 1.5 seconds and frames of 0.5, the third Update closes it.
        closed_ = true;
        // Finds the popup only because the scene builder adds both components to the same object.
        if (AdsBreakPopup* popup = GetComponent<AdsBreakPopup>()) {
            popup->OnClose();
        }
    }
}

void RegisterAdsBreakPopupScene() {
    engine::SceneManager::RegisterScene(ScenePath::AdsBreakPopup, [](engine::Scene&) {
        engine::GameObject& root = engine::GameObject::Create(ScenePath::AdsBreakPopup);
        root.AddComponent<ZebRoot>();
        engine::GameObject& controller = engine::GameObject::Create("AdsBreakPopup");
        controller.transform().SetParent(&root.transform(), false);
        controller.AddComponent<AdsBreakPopup>();
        controller.AddComponent<AdsBreakCountdown>();
    });
}
