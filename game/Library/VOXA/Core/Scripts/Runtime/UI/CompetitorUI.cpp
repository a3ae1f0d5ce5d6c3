#include "game/Library/VOXA/Core/Scripts/Runtime/UI/CompetitorUI.h"

#include "engine/core/Instantiate.h"

namespace VOXA {

void CompetitorUI::RemapReferences(const engine::ObjectRemap& remap) {
    for (engine::Ref<engine::Text>* label :
         {&positionText, &bestLapTimeText, &racePercentageText, &distanceTravelledText,
          &totalSpeedText, &lapsCompletedText, &finishTimeText, &finishTimeGapText, &overtakesText,
          &scoreText, &averageSpeedText, &leaderDistanceGapText, &leaderTimeGapText, &topSpeedText,
          &bestTimeGapText}) {
        *label = remap.Remap(*label);
    }
}

}  // namespace VOXA
