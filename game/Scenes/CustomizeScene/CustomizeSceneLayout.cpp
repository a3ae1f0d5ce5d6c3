// The customise screen's scene: the skin list along the bottom and, beside it, the buy button
// with its price and the watch-ad button. The bike stands on the garage stage above.
#include "engine/core/SceneManager.h"
#include "game/Scenes/CustomizeScene/CustomizeScene.h"
#include "game/Scenes/CustomizeScene/GearLayout.h"
#include "game/Scripts/Common/ScenePath.h"

namespace {

using engine::GameObject;
using namespace GearLayout;

// The list spans 0.03 to 0.72 of the width and the buttons 0.75 to 0.97, so on a canvas 1000 wide
// they take 30 to 720 and 750 to 970.
void BuildScene() {
    const SceneRoot scene = MakeSceneRoot(ScenePath::CustomizeScene);
    engine::ScrollRect& list =
        HorizontalList(*scene.canvas, "SkinList", {0.03f, 0.03f}, {0.72f, 0.25f});
    UIButton& buy =
        Button(*scene.canvas, "BuyButton", "BUY", {0.75f, 0.14f}, {0.97f, 0.25f}, kGreen);
    // The price is a child of the buy button, so it is hidden and shown along with it.
    engine::Text& price = Label(buy.gameObject(), "Price", {0.0f, 0.0f}, {1.0f, 0.4f}, 20,
                                engine::TextAnchor::MiddleCenter);
    price.SetColor(kGold);
    UIButton& ads = Button(*scene.canvas, "WatchAdButton", "FREE: WATCH AD", {0.75f, 0.03f},
                           {0.97f, 0.12f}, kBlue);
    // Both buttons start hidden; ReloadUI shows them once it knows whether the skin on view is
    // owned.
    buy.gameObject().SetActive(false);
    ads.gameObject().SetActive(false);
    GameObject& controllerObject = GameObject::Create("CustomizeScene");
    // The controller stays inactive until its references and the button listeners are set, so that
    // Awake and OnEnable do not run against empty fields. Activating it must remain the last step.
    controllerObject.SetActive(false);
    controllerObject.transform().SetParent(&scene.root->transform(), false);
    auto& screen = controllerObject.AddComponent<CustomizeScene>();
    screen.upbarParent = UpBarParent::Build(*scene.canvas, "Skin");
    screen.skinScrollRect = list;
    screen.buyButton = buy.gameObject();
    screen.watchAdBtn = ads.gameObject();
    screen.priceLabel = price;
    const engine::Ref<CustomizeScene> self(screen);
    buy.onClick.AddListener([self] {
        if (self) {
            self->OnBuySkin();
        }
    });
    ads.onClick.AddListener([self] {
        if (self) {
            self->OnAdsBuy();
        }
    });
    controllerObject.SetActive(true);
}

}  // namespace

// Hands over a builder rather than a finished scene, so each run of it makes its own objects.
void CustomizeScene::RegisterScene() {
    engine::SceneManager::RegisterScene(ScenePath::CustomizeScene,
                                        [](engine::Scene&) { BuildScene(); });
}
