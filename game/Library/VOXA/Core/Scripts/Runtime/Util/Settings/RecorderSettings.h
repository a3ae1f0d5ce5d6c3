#pragma once
// Replay recording tuning: the recording limit (-1 unlimited), playback speed and slow motion.
#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct RecorderSettings : DataAsset {
    float recordingTimeLimit = -1.0f;
    int maxPlaybackSpeed = 5;
    float slowMotionTimeScale = 0.5f;
};

void ReadFrom(const engine::Json& json, RecorderSettings& settings);

}  // namespace VOXA
