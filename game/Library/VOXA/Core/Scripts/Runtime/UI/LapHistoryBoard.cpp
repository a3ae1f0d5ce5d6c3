/*
 * Keeps a list of lap rows in step with the focused competitor, driven by static race events while
 * enabled. A completed lap appends one row, a new camera target clears and rebuilds the list from
 * LapTimes, and a restart empties it. Both ways of adding go through AddEntry, which takes the
 * size of _entries as the next row's slot, so rows and list must stay in step.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/LapHistoryBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/LapHistoryBoardEntry.h"

namespace VOXA {
namespace {

Competitor* FocusedCompetitor() {
    const VOXAEntity* focused = Helpers::GeneralHelper::GetFocusedEntity();
    return focused ? focused->Competitor() : nullptr;
}

}  // namespace

void LapHistoryBoard::OnEnable() {
    VOXAEvents::OnLapCompleted.AddListener(*this, &LapHistoryBoard::OnLapCompleted);
    VOXAEvents::OnRaceRestart.AddListener(*this, &LapHistoryBoard::OnRaceRestart);
    VOXAEvents::OnCameraTargetChanged.AddListener(*this, &LapHistoryBoard::OnCameraTargetChanged);
}

void LapHistoryBoard::OnDisable() {
    VOXAEvents::OnLapCompleted.RemoveListener(*this, &LapHistoryBoard::OnLapCompleted);
    VOXAEvents::OnRaceRestart.RemoveListener(*this, &LapHistoryBoard::OnRaceRestart);
    VOXAEvents::OnCameraTargetChanged.RemoveListener(*this,
                                                     &LapHistoryBoard::OnCameraTargetChanged);
}

void LapHistoryBoard::OnLapCompleted(Competitor& competitor) {
    // With no focused competitor the comparison is against null, so the lap is ignored. The empty
    // check guards back(), which needs at least one element.
    if (&competitor != FocusedCompetitor() || competitor.LapTimes.empty()) {
        return;
    }
    // The number of stored times serves as the lap number: with three times, the row is lap 3 and
    // shows the third.
    AddEntry(static_cast<int>(competitor.LapTimes.size()), competitor.LapTimes.back());
}

void LapHistoryBoard::OnCameraTargetChanged(engine::Transform* /*target*/) {
    Clear();
    if (const Competitor* competitor = FocusedCompetitor()) {
        for (std::size_t i = 0; i < competitor->LapTimes.size(); ++i) {
            AddEntry(static_cast<int>(i) + 1, competitor->LapTimes[i]);
        }
    }
}

void LapHistoryBoard::Clear() {
    for (const engine::Ref<LapHistoryBoardEntry>& entry : _entries) {
        if (LapHistoryBoardEntry* alive = entry.get()) {
            engine::Destroy(alive->gameObject());
        }
    }
    // Resets the slot count as well, so the next row starts at the top again.
    _entries.clear();
}

void LapHistoryBoard::AddEntry(int lap, float time) {
    const engine::ScrollRect* view = scrollView.get();
    engine::RectTransform* content = view ? view->content() : nullptr;
    const engine::GameObject* prefab = entryPrefab.Get();
    if (content == nullptr || prefab == nullptr) {
        return;
    }
    engine::InstantiateOptions options;
    options.parent = &content->transform();
    options.worldPositionStays = false;
    engine::GameObject& row = engine::Instantiate(*prefab, options);
    LapHistoryBoardEntry* entry = row.GetComponent<LapHistoryBoardEntry>();
    // A copy without the entry component cannot serve as a row, so it is destroyed before it takes
    // up a slot.
    if (entry == nullptr) {
        engine::Destroy(row);
        return;
    }
    if (auto* rect = row.GetComponent<engine::RectTransform>()) {
        // Top-down from the content's top-left corner.
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        const float step = rect->sizeDelta().y + rowSpacing;
        // y falls as rows go down. With a height of 40 and a spacing of 5, the third row finds two
        // entries and lands at -90.
        rect->SetAnchoredPosition({0.0f, -step * static_cast<float>(_entries.size())});
    }
    entry->Setup(lap, time);
    _entries.emplace_back(*entry);
}

void LapHistoryBoard::RemapReferences(const engine::ObjectRemap& remap) {
    scrollView = remap.Remap(scrollView);
    for (engine::Ref<LapHistoryBoardEntry>& entry : _entries) {
        entry = remap.Remap(entry);
    }
}

}  // namespace VOXA
