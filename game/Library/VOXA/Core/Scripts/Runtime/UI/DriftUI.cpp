#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DriftUI.h"

#include "engine/core/Instantiate.h"

namespace VOXA {

void DriftUI::RemapReferences(const engine::ObjectRemap& remap) {
    totalPointsText = remap.Remap(totalPointsText);
}

}  // namespace VOXA
