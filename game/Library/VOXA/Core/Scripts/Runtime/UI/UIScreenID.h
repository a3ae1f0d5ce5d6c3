#pragma once
// The asset that names one kit screen (the pre-race, race, post-race, pause and replay screens of
// the UI settings) and holds the template the screen is made from the first time it opens. The
// UI manager tells screens apart by their id asset, so two ids with the same name are still two
// screens.
#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

struct UIScreenID : DataAsset {
    PrefabReference screenPrefab;
};

// {"name": "PauseScreen", "screenPrefab": "VOXA/UI/PauseScreen"}
void ReadFrom(const engine::Json& json, UIScreenID& id);

}  // namespace VOXA
