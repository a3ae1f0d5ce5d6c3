/*
 * Polls the setting every frame and copies it to the panel's active state, so a change made in the
 * settings screen shows without any event.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/FPSReaderToggler.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"

namespace VOXA {

void FPSReaderToggler::Update() {
    engine::GameObject* object = panel.get();
    const VOXACore* core = VOXACore::Instance();
    if (object == nullptr || core == nullptr) {
        return;
    }
    const bool show = core->GeneralSettings().enableFpsReader;
    // SetActive is called only on a real change, not once a frame.
    if (object->activeSelf() != show) {
        object->SetActive(show);
    }
}

void FPSReaderToggler::RemapReferences(const engine::ObjectRemap& remap) {
    panel = remap.Remap(panel);
}

}  // namespace VOXA
