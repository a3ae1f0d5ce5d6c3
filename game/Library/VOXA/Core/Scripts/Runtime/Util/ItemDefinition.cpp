/*
 * Keeps an item's unlock state as the presence of its ID in the shared save record, and fills an
 * item from JSON. The methods are const because they change that record, not the item. Asking can
 * also write: IsUnlocked enters a default-unlocked item before it searches.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/ItemDefinition.h"

#include <algorithm>

#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveData.h"

namespace VOXA {

void ItemDefinition::Unlock() const {
    auto& unlocked = SaveData::Instance().unlockedItems;
    // The search keeps a repeated Unlock from adding a second entry, so Lock needs to erase just
    // one.
    if (std::find(unlocked.begin(), unlocked.end(), ID()) == unlocked.end()) {
        unlocked.push_back(ID());
    }
}

void ItemDefinition::Lock() const {
    auto& unlocked = SaveData::Instance().unlockedItems;
    const auto found = std::find(unlocked.begin(), unlocked.end(), ID());
    if (found != unlocked.end()) {
        unlocked.erase(found);
    }
}

bool ItemDefinition::IsUnlocked() const {
    if (unlockedByDefault) {
        Unlock();
    }
    const auto& unlocked = SaveData::Instance().unlockedItems;
    return std::find(unlocked.begin(), unlocked.end(), ID()) != unlocked.end();
}

void ReadFrom(const engine::Json& json, ItemDefinition& item) {
    // The cast selects the base type's overload; without it this function would call itself
    // without end.
    ReadFrom(json, static_cast<UniqueIDDataAsset&>(item));
    engine::ReadInto(json, "objectName", item.objectName);
    engine::ReadInto(json, "description", item.description);
    engine::ReadInto(json, "icon", item.icon);
    engine::ReadInto(json, "previewPhoto", item.previewPhoto);
    engine::ReadInto(json, "unlockedByDefault", item.unlockedByDefault);
}

}  // namespace VOXA
