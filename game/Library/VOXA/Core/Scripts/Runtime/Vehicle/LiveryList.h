#pragma once
// The liveries (full-body textures) a vehicle can wear, each with a preview and a preview colour.
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct LiveryData {
    // Resource paths of the livery texture and its preview picture.
    std::string texture;
    std::string preview;
    engine::Color previewColor = engine::Color::white;
};

struct LiveryList : DataAsset {
    std::vector<LiveryData> liveries;

    // A uniformly random entry; none for an empty list.
    const LiveryData* GetRandom(engine::Random& random = engine::Random::Shared()) const;
    // The index of the first entry with that texture; 0 when none has it.
    int GetIndexOf(const std::string& texture) const;
};

void ReadFrom(const engine::Json& json, LiveryData& livery);
void ReadFrom(const engine::Json& json, LiveryList& list);

}  // namespace VOXA
