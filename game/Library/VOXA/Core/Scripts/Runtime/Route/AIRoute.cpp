/*
 * Looks up speed zones by lap distance and mirrors the racing lines when the route is reversed.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AIRoute.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AINode.h"

namespace VOXA {

const AISpeedZone* AIRoute::GetSpeedZone(float lapDistance) const {
    for (const AISpeedZone& zone : speedZones) {
        if (zone.startDistance < lapDistance && lapDistance < zone.endDistance) {
            return &zone;
        }
    }
    return nullptr;
}

void AIRoute::Reverse() {
    Route::Reverse();
    for (const auto& entry : nodes) {
        if (auto* node = dynamic_cast<AINode*>(entry.get())) {
            // Mirrored in metres, not as a fraction: with widths of 4 left and 6 right, 1 becomes
            // -1, while 6 is clamped to -4.
            node->SetRacingLineOffset(-node->RacingLineOffset());
        }
    }
}

}  // namespace VOXA
