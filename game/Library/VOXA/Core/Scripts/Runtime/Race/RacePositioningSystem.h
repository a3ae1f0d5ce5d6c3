#pragma once
// Ranks every entity of the race ten times a second of game time (so not while paused) and
// writes each competitor's position. The race manager adds it to its own object at race
// initialisation, sets its mode and order, enables it in PreRace, asks for an immediate ranking
// at every finish and disables it when everyone has finished. The sorted list is what the
// manager consults for "who is in position n" and for counting competitors. Ties keep the
// entity set's registration order (reversed under Descending).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceEnums.h"

namespace VOXA {

class VOXAEntity;

class RacePositioningSystem : public engine::Behaviour {
public:
    static constexpr float kUpdatesPerSecond = 10.0f;
    // Subtracted from a disqualified rider's distance so that it ranks below everyone else.
    static constexpr float kDisqualifiedOffset = 2147483648.0f;

    RacePositioningMode PositioningMode = RacePositioningMode::Distance;
    SortOrder Sort = SortOrder::Descending;

    // Every entity of the set in rank order at the last ranking. Entries of racers destroyed
    // since then read empty.
    const std::vector<engine::Ref<VOXAEntity>>& SortedList() const { return _sortedList; }

    void UpdatePositions();
    float GetRankableValue(const VOXAEntity& entity) const;

    void Update() override;

private:
    std::vector<engine::Ref<VOXAEntity>> _sortedList;
    // Reused between rankings, so a ranking allocates nothing once the field is known.
    std::vector<std::pair<float, engine::Ref<VOXAEntity>>> _ranking;
    float _lastUpdate = 0.0f;
};

}  // namespace VOXA
