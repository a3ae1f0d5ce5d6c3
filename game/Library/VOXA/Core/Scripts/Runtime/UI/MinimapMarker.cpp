/*
 * Registers the object's transform with MinimapManager at Start and takes its blip away on
 * destruction.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapMarker.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/UI/MinimapManager.h"

namespace VOXA {

void MinimapMarker::Start() {
    if (MinimapManager* minimap = MinimapManager::Instance()) {
        minimap->CreateBlip(blipName, transform());
    }
}

void MinimapMarker::OnDestroy() {
    // Looked up again rather than stored, as the manager may be gone by now.
    if (MinimapManager* minimap = MinimapManager::Instance()) {
        minimap->RemoveBlip(transform());
    }
}

}  // namespace VOXA
