// The rider screen's scene: two tabs (helmets, suits), each a list of its parts along the
// bottom, and the buy and watch-ad buttons beside them. The rider stands on the garage stage.
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/Scenes/CustomizeScene/GearLayout.h"
#include "game/Scenes/RacerScene/RacerScene.h"
#include "game/Scenes/RacerScene/RiderPartEntry.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Common/UITabBtn.h"

namespace {

using engine::GameObject;
using namespace GearLayout;

// The left edge is a fraction of the bar's width and each tab takes 0.48 of it: starts of 0 and
// 0.52 give 0 to 0.48 and 0.52 to 1, with a gap of 0.04 between them. The viewName has to match
// the name given to MakeView, since that text is what ties a tab to its list.
void MakeTabButton(GameObject& bar, const std::string& name, const std::string& caption,
                   const std::string& viewName, float left) {
    engine::RectTransform& rect = Box(bar, name, {left, 0.0f}, {left + 0.48f, 1.0f}, kPanel);
    auto* face = rect.gameObject().GetComponent<engine::Image>();
    // The face has to take raycasts for a tap to land on the tab.
    face->SetRaycastTarget(true);
    auto* mark = Box(rect.gameObject(), "Selected", {0.0f, 0.0f}, {1.0f, 0.08f}, kGold)
                     .gameObject()
                     .GetComponent<engine::Image>();
    Label(rect.gameObject(), "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}, 24,
          engine::TextAnchor::MiddleCenter, caption)
        .SetFontStyle(engine::FontStyle::Bold);
    auto& toggle = rect.gameObject().AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(face);
    // The gold strip along the lowest 8 percent is the toggle's own graphic, so the toggle shows
    // it while the tab is on.
    toggle.SetGraphic(mark);
    rect.gameObject().AddComponent<GameSDK::UI::UITabBtn>().viewName = viewName;
}

// Both lists stretch over the whole container and so lie on top of each other, and both are given
// the same watch-ad button.
void MakeView(GameObject& container, const std::string& name, Data::Model::RiderType type,
              GameObject& watchAd) {
    engine::ScrollRect& list = HorizontalList(container, name, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& entry = list.gameObject().AddComponent<RiderPartEntry>();
    entry.partType = type;
    entry.watchAdBtn = watchAd;
}

void BuildScene() {
    const SceneRoot scene = MakeSceneRoot(ScenePath::RacerScene);
    UIButton& buy =
        Button(*scene.canvas, "BuyButton", "BUY", {0.75f, 0.14f}, {0.97f, 0.25f}, kGreen);
    engine::Text& price = Label(buy.gameObject(), "Price", {0.0f, 0.0f}, {1.0f, 0.4f}, 20,
                                engine::TextAnchor::MiddleCenter);
    price.SetColor(kGold);
    UIButton& ads = Button(*scene.canvas, "WatchAdButton", "FREE: WATCH AD", {0.75f, 0.03f},
                           {0.97f, 0.12f}, kBlue);
    // Both buttons start hidden; RacerScene::ReloadUI shows them once a part is on view and its
    // ownership is known.
    buy.gameObject().SetActive(false);
    ads.gameObject().SetActive(false);

    // The lists end at 0.72 across and the buttons start at 0.75, so they do not overlap; the tabs
    // begin at 0.26, just above the lists' top edge at 0.25.
    GameObject& container =
        Box(*scene.canvas, "Views", {0.03f, 0.03f}, {0.72f, 0.25f}).gameObject();
    MakeView(container, "HelmetView", Data::Model::RiderType::Helmet, ads.gameObject());
    MakeView(container, "SuitView", Data::Model::RiderType::Suit, ads.gameObject());
    GameObject& bar = Box(*scene.canvas, "Tabs", {0.03f, 0.26f}, {0.45f, 0.33f}).gameObject();
    bar.SetActive(false);
    MakeTabButton(bar, "HelmetTab", "HELMETS", "HelmetView", 0.0f);
    MakeTabButton(bar, "SuitTab", "SUITS", "SuitView", 0.52f);
    auto& tabs = bar.AddComponent<GameSDK::UI::UITabController>();
    tabs.containView = container.GetComponent<engine::RectTransform>();

    GameObject& controllerObject = GameObject::Create("RacerScene");
    // Kept inactive until the references below are filled in, because RacerScene's Awake and
    // OnEnable already use the tab controller, the buttons and the price label.
    controllerObject.SetActive(false);
    controllerObject.transform().SetParent(&scene.root->transform(), false);
    auto& screen = controllerObject.AddComponent<RacerScene>();
    screen.upbarParent = UpBarParent::Build(*scene.canvas, "Racer");
    screen.buyButton = buy.gameObject();
    screen.watchAdBtn = ads.gameObject();
    screen.priceLabel = price;
    screen.tabControler = tabs;
    const engine::Ref<RacerScene> self(screen);
    buy.onClick.AddListener([self] {
        if (self) {
            self->OnBuyRiderPart();
        }
    });
    ads.onClick.AddListener([self] {
        if (self) {
            self->OnAdsBuy();
        }
    });
    // The order matters: the screen wakes first and adds its OnTabChanged listener, and only then
    // does the tab bar come up, so the screen can hear the first tab being chosen.
    controllerObject.SetActive(true);
    bar.SetActive(true);
}

}  // namespace

void RacerScene::RegisterScene() {
    engine::SceneManager::RegisterScene(ScenePath::RacerScene,
                                        [](engine::Scene&) { BuildScene(); });
}
