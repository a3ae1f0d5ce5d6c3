#pragma once
// A race-board row of one competitor: a label per column the board can show. The board's text
// formats fill the labels a row has; a layout that leaves a column out leaves its label empty.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace VOXA {

class CompetitorUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> positionText;
    engine::Ref<engine::Text> bestLapTimeText;
    engine::Ref<engine::Text> racePercentageText;
    engine::Ref<engine::Text> distanceTravelledText;
    engine::Ref<engine::Text> totalSpeedText;
    engine::Ref<engine::Text> lapsCompletedText;
    engine::Ref<engine::Text> finishTimeText;
    engine::Ref<engine::Text> finishTimeGapText;
    engine::Ref<engine::Text> overtakesText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> averageSpeedText;
    engine::Ref<engine::Text> leaderDistanceGapText;
    engine::Ref<engine::Text> leaderTimeGapText;
    engine::Ref<engine::Text> topSpeedText;
    engine::Ref<engine::Text> bestTimeGapText;

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
