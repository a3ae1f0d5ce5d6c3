#pragma once
// Slipstream tuning: strength, range and the speed from which a racer is pulled along.
#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/LayerMaskSingle.h"

namespace VOXA {

struct SlipstreamSettings : DataAsset {
    bool enabled = true;
    float strength = 1.0f;
    float maxRange = 100.0f;
    float minSpeed = 100.0f;
    LayerMask layers = 0;
};

void ReadFrom(const engine::Json& json, SlipstreamSettings& settings);

}  // namespace VOXA
