/*
 * Builds and runs a minimal home screen: a top bar and a single race button. The bar is set up
 * again whenever the screen is shown or regains focus, and the button adds mode selection through
 * the navigation manager. RegisterScene supplies the builder, which creates the bar and hands it
 * to the controller.
 */
#include "game/Scenes/EntryScene/StandInHome.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/TopScene/MenuLayout.h"
#include "game/Scenes/TopScene/UpBarParent.h"
#include "game/Scripts/Common/Constants.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UISounds.h"

void StandInHome::OnShow() {
    if (UpBarParent* bar = upBar.get()) {
        bar->Init("Home");
    }
}

void StandInHome::OnFocus(bool isFocus) {
    // Back from a screen above: the bar's buttons follow the stack again.
    if (UpBarParent* bar = upBar.get(); bar && isFocus) {
        bar->Init("Home");
    }
}

// The screen is added over home instead of replacing it, so home is still there to get the focus
// back. Without a navigation manager only the sound plays.
void StandInHome::OnPlay() {
    UISounds::PlaySound(Constants::SwitchSceneSound);
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->AddScreen(ScenePath::ModeSelectionScene);
    }
}

void StandInHome::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    upBar = remap.Remap(upBar);
}

void StandInHome::BuildScene() {
    engine::GameObject& root = engine::GameObject::Create(ScenePath::HomeScene);
    root.AddComponent<ZebRoot>();
    engine::GameObject& canvas = MenuLayout::MakeCanvas(root, "Canvas", 0).gameObject();
    MenuLayout::MakePanel(canvas, "Background", {}, engine::Color{0.1f, 0.14f, 0.22f, 1.0f});
    engine::GameObject& controllerObject = engine::GameObject::Create("HomeScene");
    controllerObject.transform().SetParent(&root.transform(), false);
    auto& home = controllerObject.AddComponent<StandInHome>();
    home.upBar = UpBarParent::Build(canvas, "HOME");
    // The button may outlive the controller, so its callback resolves a reference at each press
    // and does nothing once the screen is gone.
    const engine::Ref<StandInHome> self(home);
    MenuLayout::MakeButton(canvas, "Race", {{0.38f, 0.3f}, {0.62f, 0.45f}}, "RACE", [self] {
        if (StandInHome* open = self.get()) {
            open->OnPlay();
        }
    });
}

void StandInHome::RegisterScene() {
    // Checked first so that a home screen registered earlier keeps its builder; calling this twice
    // is harmless for the same reason.
    if (!engine::SceneManager::HasScene(ScenePath::HomeScene)) {
        engine::SceneManager::RegisterScene(ScenePath::HomeScene,
                                            [](engine::Scene&) { BuildScene(); });
    }
}
