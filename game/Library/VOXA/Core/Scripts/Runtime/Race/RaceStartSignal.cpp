/*
 * Hands the timeline's start over to the race manager; without a manager the signal is dropped.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStartSignal.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"

namespace VOXA {

void RaceStartSignal::Trigger() {
    if (RaceManager* manager = RaceManager::Instance()) {
        manager->StartRace();
    }
}

}  // namespace VOXA
