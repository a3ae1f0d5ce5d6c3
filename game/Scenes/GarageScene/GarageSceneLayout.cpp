// The garage screen's scene and its list tile: layout and the bindings of their buttons.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/Scenes/GarageScene/BikeInfoPanel.h"
#include "game/Scenes/GarageScene/BikeItemEntry.h"
#include "game/Scenes/GarageScene/GarageScene.h"
#include "game/Scenes/GarageScene/RarityContainer.h"
#include "game/Scenes/HomeScene/ScreenLayout.h"
#include "game/Scenes/TopScene/UpBarParent.h"
#include "game/Scripts/Common/ScenePath.h"

namespace {

using engine::GameObject;

// Used for the tile's own size and for its preferred height, which is what the list column reads.
constexpr float kTileHeight = 92.0f;
constexpr int kRarityPips = 5;
// Partly transparent, so the tile stays readable under the veil.
const engine::Color kLockColor{0.0f, 0.0f, 0.0f, 0.55f};
const engine::Color kSelectedColor{1.0f, 0.62f, 0.16f, 0.9f};
const engine::Color kCurrentColor{0.35f, 0.85f, 0.45f, 1.0f};

// The screen is held by Ref and looked up at each click, so a button that outlives it does
// nothing. Handlers must be GarageScene methods without arguments.
void Bind(UIButton& button, const engine::Ref<GarageScene>& screen,
          void (GarageScene::*handler)()) {
    button.onClick.AddListener([screen, handler] {
        if (GarageScene* target = screen.get()) {
            (target->*handler)();
        }
    });
}

// A tile: rarity background, a border while on view, icon, name, rarity, a lock veil and a
// badge on the current bike.
void BuildTile(GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({220.0f, kTileHeight});
    // The column controls its children's heights, so without a preferred height the tile could not
    // keep the size set above.
    root.AddComponent<engine::LayoutElement>().preferredHeightValue = kTileHeight;
    auto& background = root.AddComponent<engine::Image>();
    background.SetColor(ScreenLayout::kButtonColor);
    auto& button = root.AddComponent<UIButton>();
    // The root's own image is the click surface and the button's target graphic; the child images
    // switch raycasts off so that they do not catch the pointer in its place.
    button.SetTargetGraphic(&background);
    button.scale = 1.04f;

    // The entry sits on the root beside the button, because InitList looks for both on the copy
    // itself and not on its children.
    auto& tile = root.AddComponent<BikeItemEntry>();
    // Children are drawn in the order they are added. This panel fills the tile and comes first,
    // so the inset rarity background covers its middle and leaves a border: 2% at the sides, 5% at
    // top and bottom.
    GameObject& selected =
        ScreenLayout::Panel(root, "Selected", {0.0f, 0.0f}, {1.0f, 1.0f}, kSelectedColor)
            .gameObject();
    selected.GetComponent<engine::Image>()->SetRaycastTarget(false);
    tile.selectedObject = selected;
    tile.rarityBg = ScreenLayout::Panel(root, "RarityBg", {0.02f, 0.05f}, {0.98f, 0.95f},
                                        {0.16f, 0.18f, 0.24f, 1.0f})
                        .gameObject()
                        .GetComponent<engine::Image>();
    tile.rarityBg->SetRaycastTarget(false);
    tile.bikeAvatar = ScreenLayout::Panel(root, "Avatar", {0.04f, 0.12f}, {0.34f, 0.88f},
                                          {0.3f, 0.32f, 0.38f, 1.0f})
                          .gameObject()
                          .GetComponent<engine::Image>();
    tile.bikeAvatar->SetRaycastTarget(false);
    tile.nameLabel = ScreenLayout::Label(root, "Name", "", {0.38f, 0.45f}, {0.98f, 0.92f}, 20,
                                         engine::TextAnchor::MiddleLeft);
    tile.nameLabel->SetFontStyle(engine::FontStyle::Bold);
    tile.rarityLabel = ScreenLayout::Label(root, "Rarity", "", {0.38f, 0.1f}, {0.98f, 0.45f}, 16,
                                           engine::TextAnchor::MiddleLeft);
    tile.rarityLabel->SetColor(ScreenLayout::kAccentColor);
    // Added after icon and texts so that the veil lies over them.
    GameObject& locked =
        ScreenLayout::Panel(root, "Locked", {0.02f, 0.05f}, {0.98f, 0.95f}, kLockColor)
            .gameObject();
    locked.GetComponent<engine::Image>()->SetRaycastTarget(false);
    // A child of the veil, so BikeItemEntry shows and hides the text together with it.
    ScreenLayout::Label(locked, "LockText", "LOCKED", {0.5f, 0.0f}, {0.97f, 0.4f}, 14,
                        engine::TextAnchor::LowerRight);
    tile.lockedObject = locked;
    // Comes after the veil, which therefore cannot dim the badge.
    GameObject& current =
        ScreenLayout::Panel(root, "Current", {0.88f, 0.66f}, {0.97f, 0.9f}, kCurrentColor)
            .gameObject();
    current.GetComponent<engine::Image>()->SetRaycastTarget(false);
    tile.currentSelectObject = current;
}

}  // namespace

void GarageScene::BuildScene() {
    const ScreenLayout::Screen screen = ScreenLayout::MakeScreen(ScenePath::GarageScene);
    // The root stays inactive while the screen is put together, so that Awake and OnEnable do not
    // run on components whose references are still unset.
    screen.root->SetActive(false);
    GameObject& canvas = *screen.canvas;
    GameObject& controllerObject = GameObject::CreateChild(*screen.root, "Controller");
    auto& garage = controllerObject.AddComponent<GarageScene>();
    const engine::Ref<GarageScene> self(garage);
    garage.upbarParent = UpBarParent::Build(canvas, "GARAGE");

    // The bike list down the left side.
    engine::RectTransform& list =
        ScreenLayout::Panel(canvas, "BikeList", {0.015f, 0.04f}, {0.215f, 0.86f});
    // Cuts off tiles that scroll beyond the panel.
    list.gameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = list.gameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    // Both vertical anchors lie on the top edge and the pivot is at the top too, so the content
    // grows downwards from there as tiles are added.
    engine::RectTransform& content =
        ScreenLayout::Area(list.gameObject(), "Content", {0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    // Three tiles make a content height of 8 + 3 * 92 + 2 * 8 + 8 = 308.
    auto& column = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 8.0f;
    column.padding = {8, 8, 8, 8};
    column.childControlWidth = true;
    column.childControlHeight = true;
    column.childForceExpandHeight = false;
    // Takes the content height from the column, which gives the scroll view its range; without it
    // the height would not follow the number of tiles.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetViewport(&list);
    scroll.SetContent(&content);
    garage.shopBikeScrollRect = scroll;
    // InitList destroys all children of this object on each rebuild, so nothing but tiles belongs
    // under it.
    garage.listBikeParent = content.transform();

    // The bike on view.
    GameObject& info =
        ScreenLayout::Panel(canvas, "BikeInfo", {0.74f, 0.5f}, {0.985f, 0.86f}).gameObject();
    auto& panel = info.AddComponent<BikeInfoPanel>();
    panel.bikeName = ScreenLayout::Label(info, "Name", "", {0.05f, 0.68f}, {0.95f, 0.95f}, 30,
                                         engine::TextAnchor::MiddleLeft);
    panel.bikeName->SetFontStyle(engine::FontStyle::Bold);
    panel.rarityLabel = ScreenLayout::Label(info, "Rarity", "", {0.05f, 0.5f}, {0.6f, 0.68f}, 20,
                                            engine::TextAnchor::MiddleLeft);
    panel.rarityLabel->SetColor(ScreenLayout::kAccentColor);
    GameObject& pips =
        ScreenLayout::Area(info, "RarityPips", {0.6f, 0.53f}, {0.95f, 0.65f}).gameObject();
    auto& rarity = pips.AddComponent<RarityContainer>();
    for (int i = 0; i < kRarityPips; ++i) {
        // Each pip gets a fifth of the width, less a margin of 0.02 on both sides. Pip 2 starts at
        // 0.4 and spans 0.42 to 0.58.
        const float left = static_cast<float>(i) / kRarityPips;
        // Pips enter the list from left to right and start in the container's inactive colour.
        rarity.rarityList.emplace_back(
            ScreenLayout::Panel(pips, "Pip" + std::to_string(i), {left + 0.02f, 0.0f},
                                {left + 0.18f, 1.0f}, rarity.inactiveColor)
                .gameObject()
                .GetComponent<engine::Image>());
    }
    panel.rarityContainer = rarity;
    ScreenLayout::Label(info, "PowerTitle", "POWER", {0.05f, 0.28f}, {0.5f, 0.46f}, 18,
                        engine::TextAnchor::MiddleLeft);
    panel.powerRateLabel = ScreenLayout::Label(info, "PowerRate", "", {0.05f, 0.05f}, {0.95f, 0.3f},
                                               32, engine::TextAnchor::MiddleLeft);

    // Where to go with the bike on view.
    GameObject& tools =
        ScreenLayout::Area(canvas, "Tools", {0.25f, 0.04f}, {0.7f, 0.14f}).gameObject();
    // The three buttons split the row almost evenly, with gaps of 0.02 between them.
    Bind(ScreenLayout::Button(tools, "BtnUpgrade", "UPGRADE", {0.0f, 0.0f}, {0.32f, 1.0f}), self,
         &GarageScene::OnUpgrade);
    Bind(ScreenLayout::Button(tools, "BtnCustomize", "SKINS", {0.34f, 0.0f}, {0.66f, 1.0f}), self,
         &GarageScene::OnCustomize);
    Bind(ScreenLayout::Button(tools, "BtnRacer", "RIDER", {0.68f, 0.0f}, {1.0f, 1.0f}), self,
         &GarageScene::OnRacer);

    // Getting the bike, or racing it.
    GameObject& actions =
        ScreenLayout::Area(canvas, "Actions", {0.74f, 0.04f}, {0.985f, 0.3f}).gameObject();
    // Race, buy, bundle and the locked notice share this lower rectangle, so just one of them may
    // be active at a time; CheckBuyButton and the checks it calls see to that. The ad button has
    // the upper part to itself and can stand beside the buy button.
    UIButton& race = ScreenLayout::Button(actions, "BtnRace", "RACE", {0.0f, 0.0f}, {1.0f, 0.46f},
                                          ScreenLayout::kAccentColor, 36);
    Bind(race, self, &GarageScene::OnModeSelection);
    garage.raceButtonGO = race.gameObject();
    UIButton& buy = ScreenLayout::Button(actions, "BtnBuy", "", {0.0f, 0.0f}, {1.0f, 0.46f},
                                         ScreenLayout::kAccentColor, 30);
    Bind(buy, self, &GarageScene::BuyBike);
    garage.buyButtonGO = buy.gameObject();
    // The price is written into the button's own caption, which is why the button is made with an
    // empty one.
    garage.buyPriceLabel = ScreenLayout::CaptionOf(buy.gameObject());
    UIButton& ad = ScreenLayout::Button(actions, "BtnWatchAd", "WATCH AD", {0.0f, 0.54f},
                                        {1.0f, 1.0f}, ScreenLayout::kButtonColor, 22);
    if (engine::Text* caption = ScreenLayout::CaptionOf(ad.gameObject())) {
        // The caption moves to the left to make room for the ad counter, which starts at 0.55 of
        // the width.
        caption->SetAlignment(engine::TextAnchor::MiddleLeft);
        caption->SetText("  WATCH AD");
    }
    garage.adNumLabel = ScreenLayout::Label(ad.gameObject(), "AdCount", "", {0.55f, 0.0f},
                                            {0.94f, 1.0f}, 24, engine::TextAnchor::MiddleRight);
    Bind(ad, self, &GarageScene::WatchAdToUnlock);
    garage.watchAdButtonGO = ad.gameObject();
    UIButton& bundle = ScreenLayout::Button(actions, "BtnBundle", "GET IN BUNDLE", {0.0f, 0.0f},
                                            {1.0f, 0.46f}, ScreenLayout::kAccentColor, 26);
    Bind(bundle, self, &GarageScene::OnBuyBundle);
    garage.buyBundleButtonGO = bundle.gameObject();
    UIButton& locked =
        ScreenLayout::Button(actions, "BtnSequenceLocked", "UPGRADE THE BIKE BEFORE", {0.0f, 0.0f},
                             {1.0f, 0.46f}, {0.3f, 0.3f, 0.34f, 0.95f}, 20);
    // A notice in the shape of a button: it gets no handler and does not react to clicks.
    locked.SetInteractable(false);
    garage.sequenceLockedButtonGO = locked.gameObject();
    // Just the race button is left active until CheckBuyButton has judged the selected bike.
    for (const auto& hidden : {garage.buyButtonGO, garage.watchAdButtonGO, garage.buyBundleButtonGO,
                               garage.sequenceLockedButtonGO}) {
        hidden->SetActive(false);
    }

    // Activation comes last: Awake needs the scroll view and the list parent to build the tiles,
    // and the button checks need the buttons assigned above.
    screen.root->SetActive(true);
}

// Must run before the scene is loaded. The tile template is registered along with the scene,
// because InitList loads it by path and leaves the list empty when it is not found. The scene
// itself is built in the callback, not here.
void GarageScene::RegisterScene() {
    engine::Resources::RegisterTemplate(BikeItemEntry::kTemplatePath, BuildTile);
    engine::SceneManager::RegisterScene(ScenePath::GarageScene,
                                        [](engine::Scene&) { BuildScene(); });
}
