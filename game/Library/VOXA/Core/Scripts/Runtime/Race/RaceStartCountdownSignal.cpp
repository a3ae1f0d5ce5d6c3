/*
 * Starts the race when triggered, but only during PreRace, so a repeated or late signal does
 * nothing.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceStartCountdownSignal.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"

namespace VOXA {

void RaceStartCountdownSignal::Trigger() {
    RaceManager* manager = RaceManager::Instance();
    if (manager != nullptr && manager->CurrentState() == RaceState::PreRace) {
        manager->StartRace();
    }
}

}  // namespace VOXA
