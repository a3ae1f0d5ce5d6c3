/*
 * Finds an entity's position by comparing object addresses, so a copy of an object never matches
 * the entry of its source.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"

namespace VOXA {

int EntityRuntimeSet::GetIndexOf(const engine::GameObject& object) {
    const auto& items = Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (&items[i]->gameObject() == &object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace VOXA
