#pragma once
// The base of the kit's content items (race sessions, tracks, vehicles): a stable ID, a display
// name, a description, an icon, a preview picture and whether the item is unlocked from the
// start. Unlock state lives only in the kit save record, keyed by the ID.
#include <string>

#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/UniqueIDDataAsset.h"

namespace VOXA {

struct ItemDefinition : UniqueIDDataAsset {
    std::string objectName;
    std::string description;
    // Resource paths of the pictures.
    std::string icon;
    std::string previewPhoto;
    bool unlockedByDefault = false;

    // Adds the ID to the save record's unlocked items (in memory until the next save point).
    void Unlock() const;
    // Removes the ID's first occurrence from the unlocked items.
    void Lock() const;
    // A default-unlocked item is entered in the unlocked list the first time it is asked about.
    bool IsUnlocked() const;
};

void ReadFrom(const engine::Json& json, ItemDefinition& item);

}  // namespace VOXA
