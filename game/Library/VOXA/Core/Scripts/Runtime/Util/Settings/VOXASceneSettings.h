#pragma once
// Scene switching: the priority of background loads, the pause on the loading scene after a
// load completes, and the front-end and loading scenes.
#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneReference.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

// The engine's background loading priorities, with their numbers.
enum class LoadingPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

struct VOXASceneSettings : DataAsset {
    LoadingPriority backgroundLoadingPriority = LoadingPriority::High;
    float loadCompleteDelay = 3.0f;
    SceneReference mainMenuScene;
    SceneReference loadingScene;
};

void ReadFrom(const engine::Json& json, VOXASceneSettings& settings);

}  // namespace VOXA
