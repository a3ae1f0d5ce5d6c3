#pragma once
// The asset that names one kit screen (the pre-race, race, post-race, pause and replay screens of
// the UI settings): the template the screen is made from the first time it is opened, the input
// mode every opening sets, and whether the made screen outlives scene loads. The UI manager
// tells screens apart by their id asset, so two ids with the same name are still two screens.
#include "engine/core/Json.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputMode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/PrefabReference.h"

namespace VOXA {

class UIScreen;

struct UIScreenID : DataAsset {
    PrefabReference screenPrefab;
    // Used instead of screenPrefab on a phone when set.
    PrefabReference screenPrefabMobile;
    InputMode onOpenInputMode = InputMode::UI;
    bool isPersistentScreen = false;

    // UIManager::OpenScreen with history / CloseScreen of this id, when there is a manager.
    void Open();
    void Close();
};

// {"name": "PauseScreen", "screenPrefab": "VOXA/UI/PauseScreen", "screenPrefabMobile": null,
//  "onOpenInputMode": 2, "isPersistentScreen": false}
void ReadFrom(const engine::Json& json, UIScreenID& id);

}  // namespace VOXA
