/*
 * Picks liveries out of a list, at random or by texture path, and fills the list from JSON, where
 * reading the list reads its entries through the LiveryData overload.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/LiveryList.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ListExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AssetReaders.h"

namespace VOXA {

const LiveryData* LiveryList::GetRandom(engine::Random& random) const {
    // Checked first because an empty list has no entry whose address could be returned.
    if (liveries.empty()) {
        return nullptr;
    }
    return &Extensions::ListExtensions::GetRandom(liveries, random);
}

int LiveryList::GetIndexOf(const std::string& texture) const {
    for (std::size_t i = 0; i < liveries.size(); ++i) {
        if (liveries[i].texture == texture) {
            return static_cast<int>(i);
        }
    }
    // A match on the first entry also gives 0, and in an empty list 0 points at no entry.
    return 0;
}

void ReadFrom(const engine::Json& json, LiveryData& livery) {
    engine::ReadInto(json, "texture", livery.texture);
    engine::ReadInto(json, "preview", livery.preview);
    AssetReaders::ReadColor(json, "previewColor", livery.previewColor);
}

void ReadFrom(const engine::Json& json, LiveryList& list) {
    engine::ReadInto(json, "liveries", list.liveries);
}

}  // namespace VOXA
