// The upgrade screen's scene: four stat tabs on the left (value and level pips), the upgrade
// panel on the right, and the next button that leads to the mode selection. The bike stands
// on the garage stage behind it.
#include <array>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/Scenes/CustomizeScene/GearLayout.h"
#include "game/Scenes/UpgradeScene/UpgradeScene.h"
#include "game/Scenes/UpgradeScene/UpgradeStatEntry.h"
#include "game/Scenes/UpgradeScene/UpgradeStatLevel.h"
#include "game/Scenes/UpgradeScene/UpgradeStatNames.h"
#include "game/Scenes/UpgradeScene/UpgradeStatTab.h"
#include "game/Scripts/Common/ScenePath.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace GearLayout;

// The position in this array is the tab index, which MakeTab casts to UpgradeBikeType and
// BuildScene's switch maps to a handler, so captions, enum values and cases must keep one order.
const std::array<const char*, 4> kCaptions = {"TOP SPEED", "ACCELERATION", "HANDLING", "BRAKE"};

// Builds one tab from its index and hands back its UpgradeStatTab for BuildScene to wire. Each tab
// is 0.18 high on a 0.2 step, which leaves a gap of 0.02: index 0 spans 0.78 to 0.96 of the
// parent's height and index 3 spans 0.18 to 0.36.
UpgradeStatTab& MakeTab(GameObject& parent, engine::ToggleGroup& group, int index) {
    const float top = 0.96f - 0.2f * static_cast<float>(index);
    engine::RectTransform& rect =
        Box(parent, std::string("Tab") + kCaptions[static_cast<std::size_t>(index)],
            {0.0f, top - 0.18f}, {1.0f, top}, kPanel);
    GameObject& tab = rect.gameObject();
    auto* face = tab.GetComponent<engine::Image>();
    // The tab is clicked through its face, so the face has to take raycasts.
    face->SetRaycastTarget(true);
    // The frame that shows while the tab is the one on view.
    auto* mark = Box(tab, "Selected", {0.0f, 0.0f}, {0.025f, 1.0f}, kGold)
                     .gameObject()
                     .GetComponent<engine::Image>();
    Label(tab, "Caption", {0.06f, 0.55f}, {0.7f, 0.95f}, 22, engine::TextAnchor::MiddleLeft,
          kCaptions[static_cast<std::size_t>(index)]);
    engine::Text& amount =
        Label(tab, "Amount", {0.7f, 0.5f}, {0.96f, 0.95f}, 28, engine::TextAnchor::MiddleRight);
    GameObject& pips = Box(tab, "Levels", {0.06f, 0.12f}, {0.96f, 0.42f}).gameObject();
    auto& level = pips.AddComponent<UpgradeStatLevel>();
    // The 0.2 step fits exactly five pips: the last, i = 4, runs from 0.81 to 0.99. A higher
    // kMaxUpgradeLevel needs a smaller step, since a sixth pip would start at 1.01, outside the
    // row.
    for (int i = 0; i < kMaxUpgradeLevel; ++i) {
        const float left = 0.2f * static_cast<float>(i);
        Box(pips, "Slot" + std::to_string(i), {left + 0.01f, 0.0f}, {left + 0.19f, 1.0f},
            Color{0.12f, 0.15f, 0.22f, 1.0f});
        // The pip covers its slot exactly. inactiveColor has an alpha of 0, so an unlit pip lets
        // the dark slot show through.
        engine::Image* pip = Box(pips, "Pip" + std::to_string(i), {left + 0.01f, 0.0f},
                                 {left + 0.19f, 1.0f}, level.inactiveColor)
                                 .gameObject()
                                 .GetComponent<engine::Image>();
        // Added from left to right, because UpgradeStatLevel lights pips by their position in this
        // list.
        level.levelImages.emplace_back(pip);
    }
    auto& toggle = tab.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(face);
    toggle.SetGraphic(mark);
    toggle.SetGroup(&group);
    auto& statTab = tab.AddComponent<UpgradeStatTab>();
    statTab.statType = static_cast<UpgradeBikeType>(index);
    statTab.amountLabel = amount;
    statTab.levelComponent = level;
    return statTab;
}

// Builds the upgrade panel, fills the references of its UpgradeStatEntry and returns it still
// inactive; the caller switches it on.
UpgradeStatEntry& MakePanel(GameObject& parent) {
    GameObject& panel =
        Box(parent, "UpgradePanel", {0.72f, 0.2f}, {0.97f, 0.8f}, kPanel).gameObject();
    // Off while the references are being filled: OnEnable redraws at once and skips empty
    // references, so an earlier start would leave the labels without text.
    panel.SetActive(false);
    auto& entry = panel.AddComponent<UpgradeStatEntry>();
    entry.upgradeIcon = Box(panel, "Icon", {0.35f, 0.68f}, {0.65f, 0.95f}, Color{1, 1, 1, 1})
                            .gameObject()
                            .GetComponent<engine::Image>();
    GameObject& power = Box(panel, "PowerRate", {0.05f, 0.42f}, {0.95f, 0.66f}).gameObject();
    Label(power, "Caption", {0.0f, 0.6f}, {1.0f, 1.0f}, 20, engine::TextAnchor::MiddleCenter,
          "POWER RATE");
    entry.currentPRLabel =
        Label(power, "Current", {0.0f, 0.0f}, {0.42f, 0.6f}, 34, engine::TextAnchor::MiddleCenter);
    Label(power, "Arrow", {0.42f, 0.0f}, {0.58f, 0.6f}, 30, engine::TextAnchor::MiddleCenter, ">");
    engine::Text& next =
        Label(power, "Next", {0.58f, 0.0f}, {1.0f, 0.6f}, 34, engine::TextAnchor::MiddleCenter);
    next.SetColor(kGreen);
    entry.nextPRLabel = next;
    // The caption, both figures and the arrow sit under this one object, so UpdateUpgradeStatus
    // can hide them together at the top level.
    entry.powerRateGO = power;
    GameObject& badge = Box(panel, "MaxStatus", {0.1f, 0.22f}, {0.9f, 0.4f}, kGold).gameObject();
    Label(badge, "Text", {0.0f, 0.0f}, {1.0f, 1.0f}, 30, engine::TextAnchor::MiddleCenter, "MAX")
        .SetColor(Color{0.1f, 0.1f, 0.1f, 1.0f});
    badge.SetActive(false);
    entry.upgradeMaxStatus = badge;
    UIButton& upgrade =
        Button(panel, "UpgradeButton", "UPGRADE", {0.08f, 0.04f}, {0.92f, 0.2f}, kGreen);
    // The price is a child of the button and so disappears with it once the stat is full.
    entry.upgradePrice = Label(upgrade.gameObject(), "Price", {0.0f, 0.0f}, {1.0f, 0.42f}, 22,
                               engine::TextAnchor::MiddleCenter);
    entry.upgradeButton = upgrade;
    // Shares the band from 0.22 to 0.4 with the MAX badge. That works because UpdateUpgradeStatus
    // shows the badge only when this button is not offered.
    UIButton& buyNew =
        Button(panel, "BuyNewBikeButton", "GET NEXT BIKE", {0.08f, 0.22f}, {0.92f, 0.4f}, kBlue);
    buyNew.gameObject().SetActive(false);
    entry.buyNewBikeButton = buyNew;
    // The listeners hold a Ref and test it on each click, so a click that comes after the
    // component is gone does nothing.
    const engine::Ref<UpgradeStatEntry> self(entry);
    upgrade.onClick.AddListener([self] {
        if (self) {
            self->OnUpgradeStat();
        }
    });
    buyNew.onClick.AddListener([self] {
        if (self) {
            self->OnBuyNewBike();
        }
    });
    return entry;
}

// Builds the whole screen in a fixed order: tabs, inactive panel, controller, listeners, and only
// then the starting tab and the panel's activation.
void BuildScene() {
    const SceneRoot scene = MakeSceneRoot(ScenePath::UpgradeScene);
    GameObject& tabs = Box(*scene.canvas, "Tabs", {0.03f, 0.16f}, {0.3f, 0.86f}).gameObject();
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    std::array<UpgradeStatTab*, 4> made{};
    for (int i = 0; i < 4; ++i) {
        made[static_cast<std::size_t>(i)] = &MakeTab(tabs, group, i);
    }
    UpgradeStatEntry& panel = MakePanel(*scene.canvas);
    UIButton& next =
        Button(*scene.canvas, "NextButton", "NEXT", {0.78f, 0.04f}, {0.97f, 0.15f}, kGreen);
    GameObject& controllerObject = GameObject::Create("UpgradeScene");
    controllerObject.transform().SetParent(&scene.root->transform(), false);
    auto& screen = controllerObject.AddComponent<UpgradeScene>();
    screen.upbarParent = UpBarParent::Build(*scene.canvas, "Upgrade");
    screen.recomendObject = next.gameObject();
    const engine::Ref<UpgradeScene> self(screen);
    for (std::size_t i = 0; i < made.size(); ++i) {
        // toggle() finds the component by itself when the tab's Start has not run yet, so it can
        // be used during building.
        engine::Toggle* toggle = made[i]->toggle();
        screen.tabToggles[i] = toggle;
        // Each listener keeps its own copy of i, so it still knows its tab after the loop has
        // ended.
        toggle->onValueChanged.AddListener([self, i](bool on) {
            if (!self) {
                return;
            }
            switch (i) {
                case 0:
                    self->OnUpgradeSpeed(on);
                    break;
                case 1:
                    self->OnUpgradeAcceleration(on);
                    break;
                case 2:
                    self->OnUpgradeHandling(on);
                    break;
                // Index 3, the brake tab, lands here, as made has just four entries.
                default:
                    self->OnUpgradeBrake(on);
                    break;
            }
        });
    }
    // Top speed starts on, as the panel's starting stat.
    made[0]->toggle()->SetIsOnWithoutNotify(true);
    // Comes after MakePanel has set all the references, so the redraw in OnEnable fills the
    // finished panel for its default stat, MaxSpeed.
    panel.gameObject().SetActive(true);
    next.onClick.AddListener([self] {
        if (self) {
            self->OnModeSelection();
        }
    });
}

}  // namespace

// Only stores the builder under the scene's path; BuildScene runs when the scene manager calls it,
// and it makes its own root instead of using the Scene passed in.
void UpgradeScene::RegisterScene() {
    engine::SceneManager::RegisterScene(ScenePath::UpgradeScene,
                                        [](engine::Scene&) { BuildScene(); });
}
