#pragma once
// What a surface means to a wheel: its type, the tyre stiffness on it and how the wheel effects
// behave there. A plain record: a fresh one is all zero (stiffness 0 grips nothing), so real
// values come from the ground registry's configs.
#include <string>

#include "engine/core/Json.h"
#include "game/Library/Torvel/Scripts/GamePlay/GroundType.h"

namespace Mek {

struct GroundConfig {
    std::string Caption;
    Mek::GroundType GroundType = Mek::GroundType::Default;
    // Particle effect names for the wheel effects (the effects component resolves them).
    std::string IdleParticles;
    std::string SlipParticles;
    bool TemperatureDependent = false;
    bool SpeedDependent = false;
    float WheelStiffness = 0.0f;

    friend bool operator==(const GroundConfig&, const GroundConfig&) = default;
};

void ReadFrom(const engine::Json& json, GroundConfig& config);
engine::Json ToJson(const GroundConfig& config);

}  // namespace Mek
