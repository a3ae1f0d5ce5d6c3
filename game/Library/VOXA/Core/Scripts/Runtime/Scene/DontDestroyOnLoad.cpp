/*
 * Moves the object to the scene root if it has a parent, then marks it persistent; the detaching
 * must come first.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/DontDestroyOnLoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace VOXA {

void DontDestroyOnLoad::Awake() {
    // An object already at the root skips the warning.
    if (transform().parent() != nullptr) {
        transform().SetParent(nullptr);
        engine::Log::Warning("The parent of '" + gameObject().name() +
                             "' was set to null to ensure DontDestroyOnLoad works.");
    }
    engine::DontDestroyOnLoad(gameObject());
}

}  // namespace VOXA
