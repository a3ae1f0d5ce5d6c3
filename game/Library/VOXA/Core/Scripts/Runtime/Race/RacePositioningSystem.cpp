/*
 * Turns each entity in the shared set into a single number, sorts by it and writes the resulting
 * places back to the competitors. Update limits how often this happens, while UpdatePositions can
 * also be called directly for an immediate ranking. PositioningMode picks the number and Sort
 * picks which end leads, so the two have to be chosen together: lap times need the smallest first,
 * distance the largest.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RacePositioningSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/DriftController.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"

namespace VOXA {

void RacePositioningSystem::Update() {
    const float now = engine::Time::time();
    if (now > _lastUpdate) {
        // Holds the time the next ranking is due, not the time of the last one. At 10 updates per
        // second, a pass at 2.0 blocks further ones until the clock is past 2.1.
        _lastUpdate = now + 1.0f / kUpdatesPerSecond;
        UpdatePositions();
    }
}

float RacePositioningSystem::GetRankableValue(const VOXAEntity& entity) const {
    const Competitor* competitor = entity.Competitor();
    if (competitor == nullptr) {
        return 0.0f;
    }
    switch (PositioningMode) {
        case RacePositioningMode::DriftPoints: {
            const DriftController* drift = entity.DriftController();
            return drift ? static_cast<float>(drift->TotalPoints) : 0.0f;
        }
        case RacePositioningMode::TotalTime:
            return competitor->TotalRaceTime;
        case RacePositioningMode::BestLapTime:
            return competitor->GetBestLapTime();
        case RacePositioningMode::TotalSpeed:
            return competitor->TotalSpeedtrapSpeed;
        case RacePositioningMode::AverageSpeed:
            return competitor->AverageSpeed;
        case RacePositioningMode::Score:
            return competitor->Score;
        case RacePositioningMode::Distance:
            // Distance alone leaves the switch; the disqualified, finisher and grid rules below
            // apply to no other mode.
            break;
    }
    // Tested before the finish, so a disqualified competitor who already has a final position
    // still gets the lowered value.
    if (competitor->IsDisqualified) {
        return competitor->DistanceTravelled - kDisqualifiedOffset;
    }
    if (competitor->FinalPosition >= 1 && competitor->TotalLaps >= 1) {
        // Finishers stay ahead of everyone on track, in their finishing order.
        const float total = competitor->TotalRaceDistance();
        // With a total of 3000, first place scores 9,000,000 and second 4,500,000, against at most
        // a few thousand for a rider still on track.
        return total * (total / static_cast<float>(competitor->FinalPosition));
    }
    const CheckpointNode* next = competitor->NextCheckpoint();
    if (competitor->TotalCheckpointsPassed > 0 || next == nullptr) {
        return competitor->DistanceTravelled;
    }
    // On the grid before the first checkpoint the rider nearest to it ranks first.
    return -engine::Vec3::Distance(entity.transform().position(), next->transform().position());
}

void RacePositioningSystem::UpdatePositions() {
    _ranking.clear();
    if (const VOXACore* core = VOXACore::Instance()) {
        if (EntityRuntimeSet* set = core->GeneralSettings().entitySet.get()) {
            for (const engine::Ref<VOXAEntity>& entry : set->Items()) {
                if (const VOXAEntity* entity = entry.get()) {
                    // Entities without a competitor are listed too, with value 0, and take up a
                    // place.
                    _ranking.emplace_back(GetRankableValue(*entity), entry);
                }
            }
        }
    }
    std::stable_sort(_ranking.begin(), _ranking.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Reversing the stable ascending sort also reverses ties: equal values end up in the opposite
    // of set order.
    if (Sort == SortOrder::Descending) {
        std::reverse(_ranking.begin(), _ranking.end());
    }
    _sortedList.clear();
    for (const auto& ranked : _ranking) {
        _sortedList.push_back(ranked.second);
    }
    // Positions are written after the list is complete; by index, since a position handler
    // may rank again.
    for (std::size_t i = 0; i < _sortedList.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        if (VOXAEntity* entity = _sortedList[i].get()) {
            Competitor* competitor = entity->Competitor();
            // SetPosition runs only on a change, so an unchanged order triggers no position
            // handling.
            if (competitor != nullptr && competitor->Position != position) {
                competitor->SetPosition(position);
            }
        }
    }
}

}  // namespace VOXA
