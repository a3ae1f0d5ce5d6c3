/*
 * Passes its scene's path to SceneLoadManager as soon as it starts.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneLoader.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Scene/SceneLoadManager.h"

namespace VOXA {

void SceneLoader::Start() {
    SceneLoadManager::LoadScene(scene.ScenePath());
}

}  // namespace VOXA
