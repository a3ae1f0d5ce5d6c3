/*
 * Adds two steps to the base screen: a check of the race state on opening and a save on closing.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/SettingsScreen.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Save/SaveManager.h"

namespace VOXA {

void SettingsScreen::Open() {
    UIScreen::Open();
    if (engine::GameObject* button = profileButton.get()) {
        const RaceManager* race = RaceManager::Instance();
        // Decided anew at each opening; with no race manager at all the button is shown.
        button->SetActive(race == nullptr || !race->Initialized());
    }
}

void SettingsScreen::Close() {
    UIScreen::Close();
    // Saves at every close, changed settings or not; without a save manager nothing is written.
    if (SaveManager* save = SaveManager::Instance()) {
        save->Save();
    }
}

void SettingsScreen::RemapReferences(const engine::ObjectRemap& remap) {
    UIScreen::RemapReferences(remap);
    profileButton = remap.Remap(profileButton);
}

}  // namespace VOXA
