#pragma once
// Gearbox tuning of a car controller: shift times, forward ratios, final drive and reverse.
#include <vector>

#include "engine/core/Json.h"

namespace Mek {

struct GearboxConfig {
    float ChangeUpGearTime = 0.3f;
    float ChangeDownGearTime = 0.2f;
    bool AutomaticGearBox = true;
    std::vector<float> GearsRatio;
    float MainRatio = 0.0f;
    bool HasRGear = true;
    // Entered positive; the reverse entry of the ratio table is negative.
    float ReversGearRatio = 0.0f;
};

void ReadFrom(const engine::Json& json, GearboxConfig& config);

}  // namespace Mek
