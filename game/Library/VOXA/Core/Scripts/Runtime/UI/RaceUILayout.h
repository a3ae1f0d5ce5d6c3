#pragma once
// A race HUD layout: the template of the widgets shown while racing, one per kind of race (a
// lap race shows laps, a drift race its points). The UI settings list them and name a default.
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

struct RaceUILayout : DataAsset {
    PrefabReference layoutPrefab;
};

}  // namespace VOXA
