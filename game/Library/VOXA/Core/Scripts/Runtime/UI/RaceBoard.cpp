/*
 * Keeps a list of racer and row pairs in step with entity events and lays the rows out by hand.
 * Initialize takes the layout and builds the header, Start adds the racers already in the entity
 * set, and later arrivals come through the events. Every change of order, finish or camera target
 * ends in Refresh, which sorts the rows, updates their contents, chooses the visible ones and then
 * places them. The list itself stays in the order of adding; the sorted order lives in the sibling
 * indices of the rows.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ComponentExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/CompetitorUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DriftUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ProfileUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/RaceBoardEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/VehicleUI.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"

namespace VOXA {
namespace {

using Extensions::ComponentExtensions;

// A cell at `x` from its parent's left edge, the column's preferred size.
engine::Text* MakeCell(const PrefabReference& prefab, engine::Transform& parent,
                       const BoardItem& item, float x) {
    const engine::GameObject* made = prefab.Get();
    if (made == nullptr) {
        return nullptr;
    }
    engine::InstantiateOptions options;
    options.parent = &parent;
    // The cell takes its prefab's local placement under the new parent instead of keeping a world
    // position.
    options.worldPositionStays = false;
    engine::GameObject& cell = engine::Instantiate(*made, options);
    engine::Text* text = cell.GetComponent<engine::Text>();
    if (text != nullptr) {
        text->SetAlignment(static_cast<engine::TextAnchor>(item.alignment));
        // An empty font or a size of 0 or less leaves the prefab's own setting in place.
        if (!item.font.empty()) {
            text->SetFont(item.font);
        }
        if (item.fontSize > 0.0f) {
            text->SetFontSize(static_cast<int>(item.fontSize));
        }
    }
    if (auto* element = cell.GetComponent<engine::LayoutElement>()) {
        element->preferredWidthValue = item.preferredWidth;
        element->preferredHeightValue = item.preferredHeight;
        element->flexibleWidthValue = item.flexibleWidth;
        element->flexibleHeightValue = item.flexibleHeight;
    }
    if (auto* rect = cell.GetComponent<engine::RectTransform>()) {
        // Anchor and pivot both sit at the left edge, halfway up, so x is the distance from the
        // parent's left edge to the cell's left edge.
        rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        rect->SetPivot({0.0f, 0.5f});
        rect->SetAnchoredPosition({x, 0.0f});
        rect->SetSizeDelta({item.preferredWidth, item.preferredHeight});
    }
    return text;
}

}  // namespace

void RaceBoard::Awake() {
    Initialize(layout);
}

void RaceBoard::Initialize(std::shared_ptr<RaceBoardLayout> boardLayout) {
    // A null layout changes nothing, so a board without one can be given it later through
    // Initialize.
    if (!boardLayout) {
        return;
    }
    layout = std::move(boardLayout);
    if (engine::Text* title = titleText.get()) {
        title->SetText(layout->title);
    }
    BuildHeader();
    // Without a screen above it the reference stays empty, and Refresh then runs unconditionally.
    if (UIScreen* screen = GetComponentInParent<UIScreen>(true)) {
        _parentScreen = *screen;
    }
}

void RaceBoard::BuildHeader() {
    engine::Transform* header = headerLayoutGroup.get();
    // The flag keeps a second Initialize from adding another set of header cells under the same
    // parent.
    if (header == nullptr || _headerBuilt) {
        return;
    }
    _headerBuilt = true;
    float x = 0.0f;
    for (const BoardItem& item : layout->items) {
        engine::Text* cell = MakeCell(headerTextPrefab, *header, item, x);
        // Advances even when no cell was made, so later columns keep their place. With widths 40
        // and 120 and a spacing of 10, the cells start at 0, 50 and 180.
        x += item.preferredWidth + cellSpacing;
        if (cell != nullptr) {
            if (item.cellType == BoardCellType::Text) {
                cell->SetText(item.header);
            } else {
                // An image column's header only holds the column's width.
                cell->SetText("");
            }
        }
    }
}

void RaceBoard::Start() {
    const VOXACore* core = VOXACore::Instance();
    if (core != nullptr && core->GeneralSettings().entitySet) {
        for (const engine::Ref<VOXAEntity>& each : core->GeneralSettings().entitySet->Items()) {
            // A racer may already have a row from the added event, which the board hears from
            // OnEnable on.
            if (VOXAEntity* entity = each.get(); entity && EntryOf(*entity) == nullptr) {
                AddEntry(*entity);
            }
        }
    }
    // Covers the case where the loop added nothing; AddEntry refreshes by itself.
    Refresh();
}

void RaceBoard::OnEnable() {
    // Each listener added here has its match in OnDisable; the two lists must change together.
    VOXAEvents::OnEntityAdded.AddListener(*this, &RaceBoard::OnEntityAdded);
    VOXAEvents::OnEntityRemoved.AddListener(*this, &RaceBoard::OnEntityRemoved);
    VOXAEvents::OnRacePositionsChanged.AddListener(*this, &RaceBoard::OnPositionsChanged);
    VOXAEvents::OnCompetitorFinished.AddListener(*this, &RaceBoard::OnCompetitorFinished);
    VOXAEvents::OnCameraTargetChanged.AddListener(*this, &RaceBoard::OnCameraTargetChanged);
}

void RaceBoard::OnDisable() {
    VOXAEvents::OnEntityAdded.RemoveListener(*this, &RaceBoard::OnEntityAdded);
    VOXAEvents::OnEntityRemoved.RemoveListener(*this, &RaceBoard::OnEntityRemoved);
    VOXAEvents::OnRacePositionsChanged.RemoveListener(*this, &RaceBoard::OnPositionsChanged);
    VOXAEvents::OnCompetitorFinished.RemoveListener(*this, &RaceBoard::OnCompetitorFinished);
    VOXAEvents::OnCameraTargetChanged.RemoveListener(*this, &RaceBoard::OnCameraTargetChanged);
}

RaceBoardEntry* RaceBoard::EntryOf(const VOXAEntity& entity) const {
    for (const auto& [racer, row] : _entries) {
        if (racer.get() == &entity) {
            return row.get();
        }
    }
    return nullptr;
}

void RaceBoard::AddEntry(VOXAEntity& entity) {
    engine::Transform* container = entryContainer.get();
    const engine::GameObject* prefab = entryPrefab.Get();
    // Virtual racers get no row, a racer never gets two, and without a layout, prefab or container
    // there is nothing to build.
    if (entity.IsVirtual() || !layout || prefab == nullptr || container == nullptr ||
        EntryOf(entity) != nullptr) {
        return;
    }
    engine::InstantiateOptions options;
    options.parent = container;
    options.worldPositionStays = false;
    engine::GameObject& rowObject = engine::Instantiate(*prefab, options);
    RaceBoardEntry& row = ComponentExtensions::GetOrAddComponent<RaceBoardEntry>(rowObject);
    // The row belongs to one racer and is bound to it below, so it must not follow the focused
    // one.
    row.autoBindToFocusedEntity = false;

    const VOXACore* core = VOXACore::Instance();
    // Stands in when there is no core, so that the display formats are still set.
    const VOXAUISettings defaults;
    const VOXAUISettings& ui = core ? core->UISettings() : defaults;
    auto& competitor = ComponentExtensions::GetOrAddComponent<CompetitorUI>(rowObject);
    competitor.positionDisplayMode = ui.raceBoardPositionFormat;
    competitor.lapDisplayMode = ui.raceBoardlapFormat;
    auto& drift = ComponentExtensions::GetOrAddComponent<DriftUI>(rowObject);
    auto& vehicle = ComponentExtensions::GetOrAddComponent<VehicleUI>(rowObject);
    vehicle.vehicleDefinitionUI.nameFormat = ui.raceBoardVehicleNameFormat;
    auto& profile = ComponentExtensions::GetOrAddComponent<ProfileUI>(rowObject);
    profile.profileDefinitionUI.nameFormat = ui.raceBoardNameFormat;

    // `items` picks the columns and `size` picks the visible rows, so the two can be set
    // independently.
    const std::vector<BoardItem>& columns =
        items == BoardSize::Mini ? layout->miniItems : layout->items;
    float x = 0.0f;
    for (const BoardItem& item : columns) {
        // The start is taken before x moves on, so a skipped image column still leaves its width
        // free.
        const float at = x;
        x += item.preferredWidth + cellSpacing;
        // Image cells (flags, logos) wait for picture assets; their column stays empty.
        if (item.cellType != BoardCellType::Text) {
            continue;
        }
        engine::Text* cell = MakeCell(entryTextPrefab, rowObject.transform(), item, at);
        if (cell == nullptr) {
            continue;
        }
        const engine::Ref<engine::Text> text(*cell);
        // Each cell is offered to all four widgets together with the column's cellValue; the board
        // itself does not decide which of them fills it.
        Helpers::UIHelper::Assign(competitor, item.cellValue, text);
        Helpers::UIHelper::Assign(drift, item.cellValue, text);
        Helpers::UIHelper::Assign(vehicle, item.cellValue, text);
        Helpers::UIHelper::Assign(profile, item.cellValue, text);
    }
    // Binding comes after the formats and labels are set, because ProfileUI writes its texts only
    // in Bind and would miss any label assigned later.
    row.BindElements(&entity);
    // The pair must be in the list before Refresh, or the new row would be neither sorted nor
    // placed.
    _entries.emplace_back(entity, row);
    Refresh();
}

void RaceBoard::RemoveEntry(VOXAEntity& entity) {
    const auto found = std::find_if(_entries.begin(), _entries.end(), [&entity](const auto& each) {
        return each.first.get() == &entity;
    });
    if (found == _entries.end()) {
        return;
    }
    // The row may be gone or already on its way out; the pair is erased in either case.
    if (RaceBoardEntry* row = found->second.get(); row && !row->gameObject().IsDestroyPending()) {
        engine::Destroy(row->gameObject());
    }
    _entries.erase(found);
}

void RaceBoard::Refresh() {
    if (const UIScreen* screen = _parentScreen.get(); screen && !screen->IsOpen()) {
        return;
    }
    // Sorted by position first, then placed in that order: every row lands on its place.
    std::vector<std::pair<int, RaceBoardEntry*>> rows;
    for (const auto& [racer, rowRef] : _entries) {
        RaceBoardEntry* row = rowRef.get();
        const VOXAEntity* entity = racer.get();
        if (row != nullptr) {
            // A racer without a competitor counts as position 0 and so sorts ahead of the leader's
            // 1.
            const Competitor* c = entity ? entity->Competitor() : nullptr;
            rows.emplace_back(c ? c->Position : 0, row);
        }
    }
    // Stable, so rows with equal positions stay in the order they were added instead of swapping
    // between refreshes.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Going up from 0, each move leaves the rows already placed where they are. Other children of
    // the container end up behind the rows.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].second->transform().SetSiblingIndex(static_cast<int>(i));
    }
    for (const auto& [position, row] : rows) {
        row->UpdateEntry();
    }
    // Resize reads the sibling indices set above, and PlaceRows skips what Resize has hidden, so
    // this order matters.
    Resize();
    PlaceRows();
}

void RaceBoard::PlaceRows() {
    engine::Transform* container = entryContainer.get();
    if (container == nullptr) {
        return;
    }
    float y = 0.0f;
    // Walks the children in sibling order, which Refresh has just made the order of positions.
    // Hidden rows and children that are not rows do not advance y.
    for (int i = 0; i < container->childCount(); ++i) {
        engine::GameObject& child = container->GetChild(i).gameObject();
        auto* rect = child.GetComponent<engine::RectTransform>();
        const RaceBoardEntry* row = child.GetComponent<RaceBoardEntry>();
        if (rect == nullptr || row == nullptr || !row->IsVisible()) {
            continue;
        }
        // Anchored along the container's whole top edge, so a width delta of 0 below means the
        // full width, and a negative y moves down. Rows 40 high with a spacing of 5 land at 0, -45
        // and -90.
        rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchoredPosition({0.0f, -y});
        const float height = rect->sizeDelta().y;
        rect->SetSizeDelta({0.0f, height});
        y += height + rowSpacing;
    }
}

// Compares a 0-based index s with a 1-based position p, so the focused row is s == p - 1. The
// leader is always in, and the other branches choose three more rows when the board has at least
// four.
bool RaceBoard::MiniRowVisible(int s, int p, int n) {
    if (s == 0) {
        return true;
    }
    // Near the top the window would overlap the leader's row, so the first four rows show instead.
    if (p == 1 || p == 2) {
        return s < 4;
    }
    // In last place nobody follows, so the last three show: with n = 8 and p = 8, rows 5, 6 and 7
    // join row 0.
    if (p == n) {
        return s > n - 4;
    }
    // One row ahead, the focused one and one behind: p = 5 of 8 shows rows 3, 4 and 5 besides row
    // 0.
    return s == p - 2 || s == p - 1 || s == p;
}

void RaceBoard::Resize() {
    if (size == BoardSize::Full) {
        for (const auto& each : _entries) {
            if (RaceBoardEntry* row = each.second.get()) {
                row->ToggleVisible(true);
            }
        }
        return;
    }
    const VOXAEntity* focused = Helpers::GeneralHelper::GetFocusedEntity();
    const Competitor* competitor = focused ? focused->Competitor() : nullptr;
    // With nobody to centre on, the rows keep the visibility they had.
    if (competitor == nullptr) {
        return;
    }
    const int n = static_cast<int>(_entries.size());
    for (const auto& each : _entries) {
        if (RaceBoardEntry* row = each.second.get()) {
            row->ToggleVisible(
                MiniRowVisible(row->transform().GetSiblingIndex(), competitor->Position, n));
        }
    }
}

void RaceBoard::RemapReferences(const engine::ObjectRemap& remap) {
    titleText = remap.Remap(titleText);
    headerLayoutGroup = remap.Remap(headerLayoutGroup);
    entryContainer = remap.Remap(entryContainer);
    // Both halves of a pair are replaced in place, so the order of adding survives.
    for (auto& [racer, row] : _entries) {
        racer = remap.Remap(racer);
        row = remap.Remap(row);
    }
    _parentScreen = remap.Remap(_parentScreen);
}

}  // namespace VOXA
