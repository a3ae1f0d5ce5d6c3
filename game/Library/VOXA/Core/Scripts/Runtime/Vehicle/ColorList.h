#pragma once
// The paint colours offered for vehicles.
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct ColorList : DataAsset {
    std::vector<engine::Color> colors;

    // A uniformly random colour; opaque white for an empty list.
    engine::Color GetRandom(engine::Random& random = engine::Random::Shared()) const;
};

void ReadFrom(const engine::Json& json, ColorList& list);

}  // namespace VOXA
