#pragma once
// A data asset with a stable string ID (a GUID in its text form). The ID ties content to the kit
// save record (unlocks, best laps and positions, the selected vehicle), so once assigned it never
// changes: a blank ID gets a new one when the asset is loaded.
#include <string>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct UniqueID {
    std::string value;
};

struct UniqueIDDataAsset : DataAsset {
    UniqueID id;

    const std::string& ID() const { return id.value; }

    void OnLoaded() override { CreateUniqueID(); }
    // A blank ID gets a fresh GUID. Only the editor can see every asset of a kind, so at run
    // time every ID counts as unique and shipped IDs never change.
    void CreateUniqueID();
};

void ReadFrom(const engine::Json& json, UniqueIDDataAsset& asset);

}  // namespace VOXA
