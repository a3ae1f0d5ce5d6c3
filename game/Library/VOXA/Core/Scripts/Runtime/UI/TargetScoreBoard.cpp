/*
 * Builds one row per target score from a prefab, then keeps the row for the focused racer's place
 * highlighted. Initialize fills _entries in target order and Refresh reads that list by index, so
 * a row's index plus one is its place. Race events drive Refresh while the board is enabled;
 * Initialize also calls it once so that the board is right before the first event.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreEntry.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/TargetScoreIcon.h"

namespace VOXA {

void TargetScoreBoard::OnEnable() {
    VOXAEvents::OnRacePositionsChanged.AddListener(*this, &TargetScoreBoard::Refresh);
    VOXAEvents::OnCompetitorFinished.AddListener(*this, &TargetScoreBoard::OnCompetitorFinished);
}

// Removes the same two listeners that OnEnable adds, so a disabled board no longer refreshes on
// race events.
void TargetScoreBoard::OnDisable() {
    VOXAEvents::OnRacePositionsChanged.RemoveListener(*this, &TargetScoreBoard::Refresh);
    VOXAEvents::OnCompetitorFinished.RemoveListener(*this, &TargetScoreBoard::OnCompetitorFinished);
}

void TargetScoreBoard::Initialize() {
    const RaceManager* race = RaceManager::Instance();
    const RaceSession* session = race ? race->Session() : nullptr;
    const engine::GameObject* prefab = entryPrefab.Get();
    engine::Transform* group = entryLayoutGroup.get();
    // Without a session, prefab or layout group no rows are made, yet the Refresh at the end still
    // runs and can fill in scoreText.
    if (session != nullptr && prefab != nullptr && group != nullptr) {
        for (std::size_t i = 0; i < session->targetScores.size(); ++i) {
            engine::InstantiateOptions options;
            options.parent = group;
            options.worldPositionStays = false;
            engine::GameObject& row = engine::Instantiate(*prefab, options);
            TargetScoreEntry* entry = row.GetComponent<TargetScoreEntry>();
            if (entry == nullptr) {
                continue;
            }
            const int index = static_cast<int>(i);
            // Icon and text are both looked up by the zero-based index, so row 0 stands for first
            // place.
            entry->Setup(TargetScoreIcon::GetIcon(index),
                         Helpers::UIHelper::FormatTargetScoreText(index));
            _entries.emplace_back(*entry);
        }
    }
    Refresh();
}

void TargetScoreBoard::Refresh() {
    VOXAEntity* focused = Helpers::GeneralHelper::GetFocusedEntity();
    const Competitor* competitor = focused ? focused->Competitor() : nullptr;
    // With no focused entity, or one without a competitor, the board keeps what it last showed.
    if (competitor == nullptr) {
        return;
    }
    if (engine::Text* label = scoreText.get()) {
        label->SetText(Helpers::UIHelper::FormatFinishText(*focused));
    }
    // Position counts from 1. With three rows, place 2 highlights index 1; place 4 passes the
    // check below because 3 > 3 is false, and matches no row; place 5 returns early.
    const int place = competitor->Position;
    // One past the last target clears every highlight; further down the last ones stay.
    if (!highlight || place - 1 > static_cast<int>(_entries.size())) {
        return;
    }
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // A row whose object is gone is skipped but still takes up its index, so the other rows
        // keep their places.
        if (TargetScoreEntry* entry = _entries[i].get()) {
            entry->Highlight(static_cast<int>(i) == place - 1);
        }
    }
}

void TargetScoreBoard::RemapReferences(const engine::ObjectRemap& remap) {
    entryLayoutGroup = remap.Remap(entryLayoutGroup);
    scoreText = remap.Remap(scoreText);
    for (engine::Ref<TargetScoreEntry>& entry : _entries) {
        entry = remap.Remap(entry);
    }
}

}  // namespace VOXA
