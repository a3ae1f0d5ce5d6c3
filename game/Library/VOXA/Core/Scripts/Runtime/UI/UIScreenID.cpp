#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenID.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/AssetReaders.h"

namespace VOXA {

void ReadFrom(const engine::Json& json, UIScreenID& id) {
    engine::ReadInto(json, "name", id.name);
    AssetReaders::ReadPrefab(json, "screenPrefab", id.screenPrefab);
}

}  // namespace VOXA
