/*
 * Passes the pick-up's value to the race manager, which is given the competitor to credit. Without
 * a manager, or for an entity that is no competitor, collecting changes no score.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ScoreCollectible.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"

namespace VOXA {

void ScoreCollectible::Collect(VOXAEntity& entity) {
    RaceManager* manager = RaceManager::Instance();
    if (Competitor* competitor = entity.Competitor(); manager != nullptr && competitor != nullptr) {
        manager->AddCompetitorScore(*competitor, value);
    }
}

}  // namespace VOXA
