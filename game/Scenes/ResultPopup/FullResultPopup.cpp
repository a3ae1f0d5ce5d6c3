/*
 * Shows the standings of the current race as a list of rows. BuildScene lays out the card, an
 * inactive row template and the controller, and gives the controller its references before
 * switching it on. Each enable then runs ReloadUI, which empties the list, sorts the race's
 * entities by position and copies the template once per entity. LeaderboardItem::SetData fills
 * each copy. The MREC ad is shown while the popup is enabled.
 */
#include "game/Scenes/ResultPopup/FullResultPopup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/QuenloSDK/Scripts/MediationManager.h"
#include "game/Scenes/ResultPopup/LeaderboardItem.h"
#include "game/Scenes/ResultPopup/PopupWidgets.h"
#include "game/Scripts/Common/GlobalFunction.h"

namespace {

void ShowMrec(bool show) {
    if (QuenloSDK::MediationManager* mediation = QuenloSDK::MediationManager::TryGetInstance()) {
        mediation->ShowMrec(show);
    }
}

}  // namespace

void FullResultPopup::OnEnable() {
    ZebController::OnEnable();
    // The rows are rebuilt on each enable, so reopening the popup shows the positions of that
    // moment; they do not follow the race while it stays open.
    ReloadUI();
    ShowMrec(true);
}

void FullResultPopup::OnDisable() {
    ZebController::OnDisable();
    ShowMrec(false);
}

void FullResultPopup::OnBack() {
    if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
        navigation->Close();
    }
}

void FullResultPopup::ReloadUI() {
    engine::Transform* list = content.get();
    if (list == nullptr) {
        return;
    }
    // Clearing comes before the checks below, so without a race or a template the list ends up
    // empty instead of keeping old rows.
    GlobalFunction::DestroyAllChild(*list, true);
    const engine::GameObject* prefab = itemPrefab.get();
    const VOXA::RaceManager* race = VOXA::RaceManager::Instance();
    VOXA::EntityRuntimeSet* entities = race ? race->Entities() : nullptr;
    if (prefab == nullptr || entities == nullptr) {
        return;
    }
    // These plain pointers serve this call only; set entries whose reference is empty are left
    // out.
    std::vector<const VOXA::VOXAEntity*> racers;
    for (const engine::Ref<VOXA::VOXAEntity>& entry : entities->Items()) {
        if (const VOXA::VOXAEntity* entity = entry.get()) {
            racers.push_back(entity);
        }
    }
    // An entity without a Competitor counts as place 0 and so sorts ahead of place 1.
    const auto positionOf = [](const VOXA::VOXAEntity* entity) {
        const VOXA::Competitor* racer = entity->Competitor();
        return racer ? racer->Position : 0;
    };
    // The sort is stable, so equal positions keep the order of the entity set: positions 3, 1, 0,
    // 1 become 0, 1, 1, 3 with the two 1s in their old order.
    std::stable_sort(racers.begin(), racers.end(),
                     [&](const auto* a, const auto* b) { return positionOf(a) < positionOf(b); });
    for (const VOXA::VOXAEntity* entity : racers) {
        engine::GameObject& row = GlobalFunction::AddChild(*list, *prefab);
        // The template is inactive, so its copy has to be switched on to be seen. This comes
        // before SetData, which styles the texts gathered in LeaderboardItem::Awake.
        row.SetActive(true);
        if (LeaderboardItem* item = row.GetComponent<LeaderboardItem>()) {
            item->SetData(*entity);
        }
    }
}

// The base class remaps its own references first, then the two held here follow. A new reference
// field has to be added to this method as well.
void FullResultPopup::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    itemPrefab = remap.Remap(itemPrefab);
    content = remap.Remap(content);
}

void FullResultPopup::BuildScene() {
    using engine::Color;
    using engine::TextAnchor;
    using PopupWidgets::Label;
    using PopupWidgets::Panel;
    engine::GameObject& canvas = PopupWidgets::SceneCanvas(kSceneName);
    engine::GameObject& card =
        Panel(canvas, "Card", {0.18f, 0.08f}, {0.82f, 0.92f}, Color{0.05f, 0.06f, 0.09f, 0.94f})
            .gameObject();
    Label(card, "Title", {0.0f, 0.9f}, {1.0f, 1.0f}, 38).SetText("STANDINGS");

    engine::GameObject& controllerObject = engine::GameObject::Create("Controller");
    // The canvas's parent is the scene root, so the controller sits beside the canvas rather than
    // inside it.
    controllerObject.transform().SetParent(canvas.transform().parent(), false);
    // OnEnable runs ReloadUI, which needs content and itemPrefab, so the controller stays off
    // until both are set.
    controllerObject.SetActive(false);
    auto& popup = controllerObject.AddComponent<FullResultPopup>();
    const engine::Ref<FullResultPopup> self(popup);

    engine::GameObject& list =
        PopupWidgets::Child(card, "Content", {0.03f, 0.14f}, {0.97f, 0.89f}).gameObject();
    // The group sets the width of the rows but leaves their height alone, so each keeps the 44
    // units of the template. Ten rows take 10 * 44 + 9 * 6 = 494 units.
    auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 6.0f;
    layout.childControlWidth = true;
    layout.childControlHeight = false;
    layout.childForceExpandHeight = false;
    popup.content = list.transform();

    // The row template, kept inactive beside the list.
    engine::Image& rowBg =
        Panel(card, "LeaderboardItem", {0.0f, 1.0f}, {1.0f, 1.0f}, Color{0.12f, 0.14f, 0.2f, 0.9f});
    // Both vertical anchors are at 1, which gives no height of its own, so the size delta supplies
    // the 44 units. The width follows the anchors from 0 to 1.
    rowBg.rectTransform().SetSizeDelta({0.0f, 44.0f});
    engine::GameObject& row = rowBg.gameObject();
    auto& item = row.AddComponent<LeaderboardItem>();
    item.bg = rowBg;
    item.posText = Label(row, "Pos", {0.0f, 0.0f}, {0.08f, 1.0f}, 24);
    item.iconFlag = Panel(row, "Flag", {0.09f, 0.2f}, {0.13f, 0.8f}, Color{1, 1, 1, 1});
    item.nameText = Label(row, "Name", {0.15f, 0.0f}, {0.5f, 1.0f}, 24, TextAnchor::MiddleLeft);
    item.powerText = Label(row, "Power", {0.5f, 0.0f}, {0.62f, 1.0f}, 24);
    // The dash stays in rows for which SetData finds no bike power.
    item.powerText->SetText("-");
    item.timeText = Label(row, "Time", {0.62f, 0.0f}, {0.8f, 1.0f}, 24);
    item.rewardText =
        Label(row, "Reward", {0.8f, 0.0f}, {0.93f, 1.0f}, 24, TextAnchor::MiddleRight);
    item.iconCurrency = Panel(row, "Currency", {0.94f, 0.25f}, {0.98f, 0.75f}, Color{1, 1, 1, 1});
    row.SetActive(false);
    popup.itemPrefab = row;

    PopupWidgets::CaptionButton(card, "Back", {0.35f, 0.02f}, {0.65f, 0.12f}, "BACK",
                                Color{0.3f, 0.34f, 0.42f, 1.0f}, [self] {
                                    if (FullResultPopup* me = self.get()) {
                                        me->OnBack();
                                    }
                                });
    controllerObject.SetActive(true);
}

void FullResultPopup::RegisterScene() {
    engine::SceneManager::RegisterScene(kSceneName, [](engine::Scene&) { BuildScene(); });
}
