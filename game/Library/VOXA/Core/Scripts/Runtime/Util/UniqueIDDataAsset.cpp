/*
 * Takes an asset's ID from JSON in either of two shapes and, once loaded, fills a blank one with a
 * new GUID.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/UniqueIDDataAsset.h"

#include "engine/core/Guid.h"

namespace VOXA {

void UniqueIDDataAsset::CreateUniqueID() {
    // npos also covers the empty string; an ID with any visible character is kept untouched.
    if (id.value.find_first_not_of(" \t\r\n") == std::string::npos) {
        id.value = engine::NewGuidV4();
    }
}

void ReadFrom(const engine::Json& json, UniqueIDDataAsset& asset) {
    // Either "id": "..." or the stored record form "id": {"value": "..."}.
    if (engine::ReadInto(json, "id", asset.id.value) != engine::JsonRead::Read) {
        if (const engine::Json* record = engine::FindMember(json, "id")) {
            engine::ReadInto(*record, "value", asset.id.value);
        }
    }
}

}  // namespace VOXA
