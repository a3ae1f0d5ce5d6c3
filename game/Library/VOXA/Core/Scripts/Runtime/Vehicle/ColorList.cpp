/*
 * Fills a colour list from the "colors" member of its JSON and picks random entries from it.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/ColorList.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/ListExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AssetReaders.h"

namespace VOXA {

engine::Color ColorList::GetRandom(engine::Random& random) const {
    // Answered before the pick because an empty list has no entry to choose.
    if (colors.empty()) {
        return engine::Color::white;
    }
    return Extensions::ListExtensions::GetRandom(colors, random);
}

void ReadFrom(const engine::Json& json, ColorList& list) {
    AssetReaders::ReadColorList(json, "colors", list.colors);
}

}  // namespace VOXA
