#pragma once
// Switches scenes through the light loading scene: LoadScene remembers the scene asked for and
// loads the loading scene in place of the current ones; the manager in the loading scene then
// loads the asked-for scene in the background, shows its progress, holds at 100 % for the scene
// settings' delay (scaled time) and lets it replace the loading scene. OnBeforeSceneLoad and
// OnAfterSceneLoad frame the load. Only the kit's own screens switch scenes this way.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace VOXA {

struct SceneReference;

class SceneLoadManager : public engine::Behaviour {
public:
    // The scene the loading scene loads next; kept after the load.
    static inline std::string SceneToLoad;
    // 0 to 1, read by loading screens.
    static inline float LoadingProgress = 0.0f;

    static void LoadScene(const std::string& sceneName);
    static void LoadScene(const SceneReference& reference);
    static void ReloadScene();
    static void LoadMainScene();
    static void QuitApplication();

    void Start() override;

private:
    engine::Routine Load();
};

}  // namespace VOXA
