#pragma once
// The scene manager's state inside the running engine: registered builders, loaded scenes in
// load order, the persistent scene, templates, pending loads and the notification lists.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

class GameObject;

class SceneManagerState {
public:
    SceneManagerState();
    ~SceneManagerState();

    Scene& SceneForNewObjects();
    std::vector<std::unique_ptr<GameObject>>& RootsOf(const GameObject& root);
    std::unique_ptr<GameObject> DetachRoot(GameObject& root);
    void AttachRoot(std::unique_ptr<GameObject> root, Scene* scene);
    void SetSceneOf(GameObject& object, Scene* scene);

    bool LoadNow(const std::string& name, LoadSceneMode mode);
    void Unload(Scene& scene);
    // Loads asked for while a frame or another load was running, and asynchronous progress.
    void RunPendingLoads();
    void AdvanceAsync();
    void DestroyEverything();

    struct Registered {
        std::string name;
        SceneManager::Builder builder;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
    };
    struct AsyncLoad {
        std::string name;
        LoadSceneMode mode;
        bool unload = false;
        int framesDone = 0;
        std::shared_ptr<AsyncOperation::State> operation;
    };
    struct Listener {
        int id;
        std::function<void(Scene&, LoadSceneMode)> loaded;
        std::function<void(Scene&)> unloaded;
        std::function<void(Scene*, Scene&)> activeChanged;
    };

    std::vector<Registered> builders;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<GameObject>> templates;
    Scene* active = nullptr;
    Scene* building = nullptr;
    bool loading = false;
    std::vector<PendingLoad> pendingLoads;
    std::vector<AsyncLoad> asyncLoads;
    std::vector<Listener> listeners;
    int nextHandle = 1;
    int nextListenerId = 1;
    int asyncLoadFrames = 3;

private:
    void RaiseLoaded(Scene& scene, LoadSceneMode mode);
    void RaiseUnloaded(Scene& scene);
    void RaiseActiveChanged(Scene* previous, Scene& next);
};

}  // namespace engine
