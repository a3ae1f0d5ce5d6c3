#pragma once
// A route the AI riders drive: nodes with a racing line and branch routes, speed zones by lap
// distance, and a priority by which the track hands routes out (highest first).
#include <vector>

#include "game/Library/VOXA/Core/Scripts/Runtime/Route/AISpeedZone.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/Route.h"

namespace VOXA {

enum class AIRouteInsertMode { Default, RacingLine, Speedzones };

class AIRoute : public Route {
public:
    // The first zone in list order holding the lap distance (both bounds strict), or none.
    const AISpeedZone* GetSpeedZone(float lapDistance) const;

    // The route's reversal, then every racing line mirrored about the centre (the node widths
    // are not swapped).
    void Reverse() override;
    void DrawRoute() override {}

    std::vector<AISpeedZone> speedZones;
    float speedLimit = -1.0f;  // km/h for the whole route; negative: none
    float priority = 10.0f;
    float branchProbability = 0.5f;
    AIRouteInsertMode insertMode = AIRouteInsertMode::Default;
    bool showRacingLineGizmos = true;
    bool showSpeedZoneGizmos = true;
};

}  // namespace VOXA
