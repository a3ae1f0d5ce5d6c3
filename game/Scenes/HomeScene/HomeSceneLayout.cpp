// The home screen's scene: its layout and the bindings of its buttons.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/Scenes/HomeScene/BtnAdRewardCash.h"
#include "game/Scenes/HomeScene/HomeScene.h"
#include "game/Scenes/HomeScene/ScreenLayout.h"
#include "game/Scenes/TopScene/UpBarParent.h"
#include "game/Scripts/Common/ScenePath.h"

namespace {

using engine::GameObject;

// The listener keeps a Ref and resolves it at each click, so a click does nothing once the
// HomeScene can no longer be reached.
void Bind(UIButton& button, const engine::Ref<HomeScene>& home, void (HomeScene::*handler)()) {
    button.onClick.AddListener([home, handler] {
        if (HomeScene* target = home.get()) {
            (target->*handler)();
        }
    });
}

}  // namespace

void HomeScene::BuildScene() {
    const ScreenLayout::Screen screen = ScreenLayout::MakeScreen(ScenePath::HomeScene);
    GameObject& canvas = *screen.canvas;
    // Every field is set before anything wakes.
    screen.root->SetActive(false);
    GameObject& controllerObject = GameObject::CreateChild(*screen.root, "Controller");
    auto& home = controllerObject.AddComponent<HomeScene>();
    // The listeners outlive this function, so they copy this Ref instead of capturing the local
    // reference.
    const engine::Ref<HomeScene> self(home);
    home.playlist = engine::Resources::Load<VOXA::SoundList>(kPlaylistPath);
    home.upbarParent = UpBarParent::Build(canvas, "HOME");

    // The left column: where to go besides racing.
    GameObject& menu =
        ScreenLayout::Area(canvas, "Menu", {0.03f, 0.16f}, {0.25f, 0.8f}).gameObject();
    // The four buttons fill the column from 1.0 down to 0.0, each 0.22 high with 0.04 between
    // them. A fifth needs all these anchors changed.
    Bind(ScreenLayout::Button(menu, "BtnGarage", "GARAGE", {0.0f, 0.78f}, {1.0f, 1.0f}), self,
         &HomeScene::OnGarage);
    Bind(ScreenLayout::Button(menu, "BtnShop", "SHOP", {0.0f, 0.52f}, {1.0f, 0.74f}), self,
         &HomeScene::OnShop);
    UIButton& daily =
        ScreenLayout::Button(menu, "BtnDailyReward", "DAILY REWARD", {0.0f, 0.26f}, {1.0f, 0.48f});
    Bind(daily, self, &HomeScene::OnDailyReward);
    // HomeScene hides and shows the button through this field, depending on the player's level.
    home.btnDailyReward = daily.gameObject();
    Bind(ScreenLayout::Button(menu, "BtnNoAds", "NO ADS", {0.0f, 0.0f}, {1.0f, 0.22f}), self,
         &HomeScene::OnNoAdsBundlePopup);

    // Free cash, over one rewarded ad.
    UIButton& freeCash =
        ScreenLayout::Button(canvas, "BtnAdRewardCash", "FREE CASH", {0.72f, 0.22f}, {0.97f, 0.31f},
                             ScreenLayout::kButtonColor, 20);
    // The caption moves to the left because the amount shares the same plate on the right.
    // CaptionOf can return null, hence the test.
    if (engine::Text* caption = ScreenLayout::CaptionOf(freeCash.gameObject())) {
        caption->SetAlignment(engine::TextAnchor::MiddleLeft);
        caption->SetText("  FREE CASH");
    }
    // Left empty here, as BtnAdRewardCash writes the amount into it in Awake.
    engine::Text& amount =
        ScreenLayout::Label(freeCash.gameObject(), "CashLabel", "", {0.55f, 0.0f}, {0.95f, 1.0f},
                            22, engine::TextAnchor::MiddleRight);
    amount.SetColor(ScreenLayout::kAccentColor);
    auto& cashButton = freeCash.gameObject().AddComponent<BtnAdRewardCash>();
    cashButton.cashLb = amount;
    const engine::Ref<BtnAdRewardCash> cash(cashButton);
    freeCash.onClick.AddListener([cash] {
        if (BtnAdRewardCash* target = cash.get()) {
            target->OnClick();
        }
    });

    UIButton& race = ScreenLayout::Button(canvas, "BtnRace", "RACE", {0.72f, 0.05f}, {0.97f, 0.19f},
                                          ScreenLayout::kAccentColor, 40);
    Bind(race, self, &HomeScene::OnModeSelection);
    home.recommendObject = race.gameObject();

    // Activation has to stay last. It wakes the components, whose Awake methods read fields set
    // above, such as playlist, btnDailyReward and cashLb.
    screen.root->SetActive(true);
}

void HomeScene::RegisterScene() {
    // Registering builds nothing. The objects are created when the scene manager calls this
    // function.
    engine::SceneManager::RegisterScene(ScenePath::HomeScene, [](engine::Scene&) { BuildScene(); });
}
