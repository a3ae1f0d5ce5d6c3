/*
 * Wires the start button to the race manager on top of the base screen's setup.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/PreRaceScreen.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"

namespace VOXA {

void PreRaceScreen::Initialize() {
    RaceScreenBase::Initialize();
    if (engine::Button* button = startRaceButton.get()) {
        button->onClick.AddListener([] {
            // Looked up at click time, so the manager need not exist yet when the screen is
            // initialised.
            if (RaceManager* race = RaceManager::Instance()) {
                race->StartRace();
            }
        });
    }
}

void PreRaceScreen::RemapReferences(const engine::ObjectRemap& remap) {
    RaceScreenBase::RemapReferences(remap);
    startRaceButton = remap.Remap(startRaceButton);
}

}  // namespace VOXA
