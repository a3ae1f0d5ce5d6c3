#pragma once
// A vehicle's ratings as shown on the stat gauges.
#include "engine/core/Json.h"

namespace VOXA {

struct VehicleStats {
    int speed = 0;
    int acceleration = 0;
    int braking = 0;
    int handling = 0;
    int color = 0;
};

void ReadFrom(const engine::Json& json, VehicleStats& stats);

}  // namespace VOXA
