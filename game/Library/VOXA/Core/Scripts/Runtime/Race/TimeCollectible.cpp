/*
 * Passes the pick-up's value to the race manager as extra time for the collecting competitor.
 * Without a manager, or for an entity that is no competitor, no timer is extended.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/TimeCollectible.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"

namespace VOXA {

void TimeCollectible::Collect(VOXAEntity& entity) {
    RaceManager* manager = RaceManager::Instance();
    if (Competitor* competitor = entity.Competitor(); manager != nullptr && competitor != nullptr) {
        manager->ExtendCompetitorTimer(*competitor, value);
    }
}

}  // namespace VOXA
