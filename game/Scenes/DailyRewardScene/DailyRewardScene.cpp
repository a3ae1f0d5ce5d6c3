/*
 * Builds the daily-reward screen and feeds its list. Start takes the rows from the data manager,
 * hooks BindCell into the list and scrolls to the day that matters; each later enable refreshes
 * the cells and scrolls again, since the day or the received rows may have changed meanwhile. The
 * list asks for cells by index, and BindCell hands the matching row to the cell's DailyItem, which
 * does the rest. BuildScene creates the objects and must connect the list to the controller before
 * the root is switched on.
 */
#include "game/Scenes/DailyRewardScene/DailyRewardScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"
#include "game/Scenes/DailyRewardScene/DailyItem.h"
#include "game/Scenes/DailyRewardScene/DailyRewardCalendar.h"
#include "game/Scenes/HomeScene/ScreenLayout.h"
#include "game/Scripts/Common/ScenePath.h"
#include "game/Scripts/Manager/DataManager.h"

namespace {

// The pointers are borrowed from the shared rows, so the result is valid only while the source
// vector keeps them.
std::vector<const Data::Model::DailyReward*> Plain(
    const std::vector<std::shared_ptr<const Data::Model::DailyReward>>& rows) {
    std::vector<const Data::Model::DailyReward*> plain;
    plain.reserve(rows.size());
    for (const auto& row : rows) {
        plain.push_back(row.get());
    }
    return plain;
}

}  // namespace

// Computed afresh on each call from the profile and today's index, so it moves on after a claim or
// a change of day.
int DailyRewardScene::JumpIndex() const {
    return DailyRewardCalendar::JumpIndex(Plain(_data), DailyRewardCalendar::ProfileInfo(),
                                          DailyRewardCalendar::TodayIndex());
}

void DailyRewardScene::Start() {
    // Not the controller's own start: the list is set up here.
    if (const DataManager* data = DataManager::Instance()) {
        // Copies the vector of shared pointers, not the rows, so the screen keeps its rows alive
        // by itself.
        _data = data->DailyReward;
    }
    if (engine::RecyclingListView* list = listView.get()) {
        const engine::Ref<DailyRewardScene> self(*this);
        // Set before SetItemCount, so the callback is in place whenever the list first asks for a
        // cell. It goes through an engine reference because the list could call it after the
        // controller is gone.
        list->onBindCell = [self](engine::GameObject& cell, int index) {
            if (DailyRewardScene* screen = self.get()) {
                screen->BindCell(cell, index);
            }
        };
        list->SetItemCount(static_cast<int>(_data.size()));
        list->JumpTo(JumpIndex());
    }
    // Raised only once the list is set up; until then OnEnable leaves the list alone.
    _isFirstLoad = true;
}

// The first enable comes before Start, when there are no rows or callback yet, and is skipped.
// From the second one on, the cells are refreshed and the list returns to the claimable day.
void DailyRewardScene::OnEnable() {
    ZebController::OnEnable();
    if (!_isFirstLoad) {
        return;
    }
    if (engine::RecyclingListView* list = listView.get()) {
        list->Refresh();
        list->JumpTo(JumpIndex());
    }
}

// Runs again whenever the list reuses a cell for another index. An index outside the rows is
// ignored, which leaves the cell as it was.
void DailyRewardScene::BindCell(engine::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(_data.size())) {
        return;
    }
    cell.SetName("Cell " + std::to_string(index));
    if (DailyItem* item = cell.GetComponent<DailyItem>()) {
        item->SetData(_data[static_cast<std::size_t>(index)]);
    }
}

void DailyRewardScene::RemapReferences(const engine::ObjectRemap& remap) {
    ZebController::RemapReferences(remap);
    listView = remap.Remap(listView);
}

namespace {

// The day cell: a plate with the day, what it gives and the state objects over its buttons.
engine::GameObject& BuildCellTemplate() {
    using engine::GameObject;
    // The references stored in the item below point into this template; DailyItem::RemapReferences
    // is what turns them to a copy's own objects.
    GameObject& cell = GameObject::CreateTemplate("Cell");
    auto& cellRect = cell.AddComponent<engine::RectTransform>();
    cellRect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    cellRect.SetPivot({0.0f, 0.5f});
    // With a cell step of 280 the plate is 260 wide, which leaves a gap of 20 between neighbours;
    // the height follows the list through the anchors.
    cellRect.SetSizeDelta({DailyRewardScene::kCellSize - 20.0f, 0.0f});
    auto& item = cell.AddComponent<DailyItem>();
    engine::RectTransform& body = ScreenLayout::Panel(cell, "Body", {0.0f, 0.0f}, {1.0f, 1.0f});
    GameObject& plate = body.gameObject();
    item.animObj = &plate.transform();
    item.bg = *plate.GetComponent<engine::Image>();
    item.titleLb = ScreenLayout::Label(plate, "Title", "", {0.0f, 0.84f}, {1.0f, 0.98f}, 30);
    item.descLb = ScreenLayout::Label(plate, "Desc", "", {0.05f, 0.42f}, {0.95f, 0.72f}, 26);
    GameObject& rarity =
        ScreenLayout::Panel(plate, "Rarity", {0.2f, 0.74f}, {0.8f, 0.83f}).gameObject();
    item.rarityLb = ScreenLayout::Label(rarity, "RarityLb", "", {0.0f, 0.0f}, {1.0f, 1.0f}, 18);
    item.iconCash =
        ScreenLayout::Label(plate, "IconCash", "$", {0.02f, 0.42f}, {0.14f, 0.6f}, 26).gameObject();
    // LOCKED, RECEIVED and the claim area share the lower part of the plate and would overlap;
    // this works because ReloadUI shows only one of them at a time.
    item.lockObj =
        ScreenLayout::Label(plate, "Lock", "LOCKED", {0.0f, 0.06f}, {1.0f, 0.3f}, 24).gameObject();
    item.receivedObj =
        ScreenLayout::Label(plate, "Received", "RECEIVED", {0.0f, 0.3f}, {1.0f, 0.42f}, 22)
            .gameObject();
    // The two buttons are placed relative to this area, not the plate: 0.55 to 0.95 of its 0.4
    // height puts CLAIM at 0.22 to 0.38 of the plate. Switching this one object hides both
    // buttons.
    GameObject& claim = ScreenLayout::Area(plate, "Claim", {0.0f, 0.0f}, {1.0f, 0.4f}).gameObject();
    item.claimObj = claim;
    item.claimButton = ScreenLayout::Button(claim, "BtnClaim", "CLAIM", {0.06f, 0.55f},
                                            {0.94f, 0.95f}, ScreenLayout::kAccentColor, 24);
    item.x2Button =
        ScreenLayout::Button(claim, "BtnX2Claim", "AD x2", {0.06f, 0.06f}, {0.94f, 0.46f});
    item.completedObj =
        ScreenLayout::Area(plate, "Completed", {0.0f, 0.0f}, {1.0f, 0.05f}).gameObject();
    return cell;
}

}  // namespace

void DailyRewardScene::BuildScene() {
    const ScreenLayout::Screen screen = ScreenLayout::MakeScreen(ScenePath::DailyRewardScene);
    engine::GameObject& canvas = *screen.canvas;
    // Kept off while the scene is put together, so the controller does not wake or start before
    // its list reference is set.
    screen.root->SetActive(false);
    engine::GameObject& controllerObject =
        engine::GameObject::CreateChild(*screen.root, "Controller");
    auto& controller = controllerObject.AddComponent<DailyRewardScene>();

    ScreenLayout::Panel(canvas, "Background", {0.0f, 0.0f}, {1.0f, 1.0f});
    ScreenLayout::Label(canvas, "Title", "DAILY REWARDS", {0.0f, 0.84f}, {1.0f, 0.96f}, 44)
        .SetFontStyle(engine::FontStyle::Bold);
    engine::RectTransform& view = ScreenLayout::Area(canvas, "List", {0.04f, 0.16f}, {0.96f, 0.8f});
    view.gameObject().AddComponent<engine::RectMask2D>();
    // Both horizontal anchors are at the left edge and so is the pivot, so the content grows to
    // the right from the first cell as its width is set.
    engine::RectTransform& content =
        ScreenLayout::Area(view.gameObject(), "Content", {0.0f, 0.0f}, {0.0f, 1.0f});
    content.SetPivot({0.0f, 0.5f});
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&view);
    scroll.vertical = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    auto& list = view.gameObject().AddComponent<engine::RecyclingListView>();
    list.orientation = engine::RecyclingListView::Orientation::Horizontal;
    // The same constant sizes the template, so the step between cells and the plate width change
    // together.
    list.cellSize = kCellSize;
    list.SetCellTemplate(&BuildCellTemplate());
    controller.listView = list;

    ScreenLayout::Button(canvas, "BtnBack", "BACK", {0.03f, 0.03f}, {0.17f, 0.12f})
        .onClick.AddListener([] {
            if (ZebSceneManager* navigation = ZebSceneManager::Instance()) {
                navigation->Close();
            }
        });
    // Switched on last: the controller now finds its list, with the template and cell size already
    // given.
    screen.root->SetActive(true);
}

void DailyRewardScene::RegisterScene() {
    engine::SceneManager::RegisterScene(ScenePath::DailyRewardScene,
                                        [](engine::Scene&) { BuildScene(); });
}
