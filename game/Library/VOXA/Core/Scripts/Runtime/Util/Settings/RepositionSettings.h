#pragma once
// Respawn tuning: where a racer is put back, how long it stays ghosted and when an upside-down
// racer is respawned. (The "updsideDown" spelling is the field's name.)
#include "engine/core/Json.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/LayerMaskSingle.h"

namespace VOXA {

struct RepositionSettings : DataAsset {
    engine::Vector3 repositionOffset{0.0f, 1.0f, 0.0f};
    float ghostedDuration = 3.0f;
    float updsideDownWaitTime = 3.0f;
    float updsideDownMinSpeed = 10.0f;
    bool repositionIfUpsideDown = true;
    bool flickerMesh = true;
    bool ghostMesh = false;
    float flickerSpeed = 7.0f;
    LayerMask safeCheckLayers = kEveryLayer;
};

void ReadFrom(const engine::Json& json, RepositionSettings& settings);

}  // namespace VOXA
