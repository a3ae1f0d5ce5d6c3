/*
 * Registers a scene builder that puts the popup's controller on a fresh screen and has Layout fill
 * it with the offer for kBundleId.
 */
#include "game/Scenes/NoAdsBundlePopup/NoAdsBundlePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Scenes/HomeScene/ScreenLayout.h"
#include "game/Scripts/Common/ScenePath.h"

NoAdsBundlePopup::NoAdsBundlePopup() : BundleOfferPopup(ScenePath::NoAdsBundlePopup) {}

void NoAdsBundlePopup::BuildScene() {
    const ScreenLayout::Screen screen = ScreenLayout::MakeScreen(ScenePath::NoAdsBundlePopup);
    // The root stays inactive until Layout is done, so the popup becomes active with its widgets
    // in place.
    screen.root->SetActive(false);
    auto& popup = engine::GameObject::CreateChild(*screen.root, "Controller")
                      .AddComponent<NoAdsBundlePopup>();
    Layout(popup, *screen.canvas, "NO ADS BUNDLE", kBundleId);
    screen.root->SetActive(true);
}

void NoAdsBundlePopup::RegisterScene() {
    engine::SceneManager::RegisterScene(ScenePath::NoAdsBundlePopup,
                                        [](engine::Scene&) { BuildScene(); });
}
