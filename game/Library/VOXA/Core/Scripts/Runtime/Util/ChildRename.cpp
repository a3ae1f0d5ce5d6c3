/*
 * Renames the direct children when Rename is called, adding one to the zero-based index for the
 * number.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/ChildRename.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace VOXA {

void ChildRename::Rename() {
    for (int i = 0; i < transform().childCount(); ++i) {
        transform().GetChild(i).gameObject().SetName(
            includeSiblingIndex ? prefix + std::to_string(i + 1) : prefix);
    }
}

}  // namespace VOXA
