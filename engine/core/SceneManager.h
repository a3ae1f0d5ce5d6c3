#pragma once
// Loads and unloads scenes by name. A scene is a builder registered under a name; loading runs
// the builder into a fresh scene, then awakens its active objects in hierarchy order and raises
// sceneLoaded. A single load first destroys every object not in the persistent scene.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // Outside a frame the load happens at once; inside one it happens at the end of the frame
    // (the loaded objects' Awake and OnEnable still run in that frame). False for unknown names.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Progress climbs over a few frames, holds at 0.9 while activation is not allowed, then the
    // scene is built and awakened and the operation completes. Unknown names log and give an
    // operation that is already done.
    static AsyncOperation LoadSceneAsync(std::string_view name,
                                         LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(std::string_view name);
    // Unloads at once, running OnDisable/OnDestroy of its objects.
    static bool UnloadScene(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene& GetSceneAt(int index);
    static Scene& persistentScene();

    // Notifications, in subscription order. The returned id removes the subscription.
    static int AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> callback);
    static int AddSceneUnloaded(std::function<void(Scene&)> callback);
    static int AddActiveSceneChanged(std::function<void(Scene*, Scene&)> callback);
    static void RemoveListener(int id);

    // Frames an asynchronous load takes to reach 0.9.
    static void SetAsyncLoadFrames(int frames);
};

// Marks a root object (and so its children) to survive single scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
