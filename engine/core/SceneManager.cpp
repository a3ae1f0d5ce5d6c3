/*
 * Keeps the engine's scenes and moves them between the states requested, building, loaded and
 * unloaded. The static SceneManager calls work on one SceneManagerState reached through the
 * engine. LoadScene either goes straight to LoadNow or joins a queue that RunPendingLoads drains,
 * while asynchronous requests wait in asyncLoads until AdvanceAsync reaches them. Both routes end
 * in LoadNow, which unloads if asked, runs the builder, activates the roots and then raises the
 * notifications. Scenes own their root objects, so moving an object between scenes means detaching
 * its owning pointer from one list and attaching it to another.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManagerState.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

SceneManagerState& State() {
    return Engine::Instance().scenes();
}

// The result points into the builders vector, so a later registration can invalidate it; use it at
// once or copy what is needed.
const SceneManagerState::Registered* FindBuilder(std::string_view name) {
    for (const auto& entry : State().builders) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

// --- state ---

SceneManagerState::SceneManagerState() {
    // The persistent scene takes handle 1 and stays out of the loaded list, so name lookups, scene
    // counts and single loads pass it by. Plain new is used because the Scene constructor is
    // private and make_unique could not call it.
    persistent.reset(new Scene("DontDestroyOnLoad", nextHandle++));
    persistent->loaded_ = true;
    // The scene objects land in before the first load.
    loaded.emplace_back(new Scene("Untitled", nextHandle++));
    loaded.back()->loaded_ = true;
    active = loaded.back().get();
}

// Defined here because destroying the owned objects needs the full GameObject type, which the
// header only declares.
SceneManagerState::~SceneManagerState() = default;

// A scene under construction wins over the active one, so what a builder creates lands in its own
// scene even during an additive load. One of the two pointers must be set.
Scene& SceneManagerState::SceneForNewObjects() {
    return building ? *building : *active;
}

// An object without a scene is a template, so a null scene selects the template list.
std::vector<std::unique_ptr<GameObject>>& SceneManagerState::RootsOf(const GameObject& root) {
    return root.scene() ? root.scene()->roots_ : templates;
}

// Hands ownership to the caller and leaves the object's scene pointer as it was until AttachRoot
// sets it. Gives null when the object is not in the root list, as for a child.
std::unique_ptr<GameObject> SceneManagerState::DetachRoot(GameObject& root) {
    auto& roots = RootsOf(root);
    const auto found = std::find_if(roots.begin(), roots.end(),
                                    [&](const auto& owned) { return owned.get() == &root; });
    if (found == roots.end()) {
        return nullptr;
    }
    auto owned = std::move(*found);
    roots.erase(found);
    return owned;
}

// Needs a non-null root; a null scene files it under the templates. The reference is taken first
// because the pointer is moved away before the walk that updates the scene of the hierarchy.
void SceneManagerState::AttachRoot(std::unique_ptr<GameObject> root, Scene* scene) {
    GameObject& object = *root;
    (scene ? scene->roots_ : templates).push_back(std::move(root));
    object.Walk(true, [&](GameObject& each) {
        SetSceneOf(each, scene);
        return true;
    });
}

void SceneManagerState::SetSceneOf(GameObject& object, Scene* scene) {
    object.scene_ = scene;
}

void SceneManagerState::RaiseLoaded(Scene& scene, LoadSceneMode mode) {
    // Callbacks may add or remove listeners, so the loop runs over a copy. One removed during the
    // round is still called in it, and one added waits for the next.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
        if (listener.loaded) {
            listener.loaded(scene, mode);
        }
    }
}

void SceneManagerState::RaiseUnloaded(Scene& scene) {
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
        if (listener.unloaded) {
            listener.unloaded(scene);
        }
    }
}

void SceneManagerState::RaiseActiveChanged(Scene* previous, Scene& next) {
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
        if (listener.activeChanged) {
            listener.activeChanged(previous, next);
        }
    }
}

void SceneManagerState::Unload(Scene& scene) {
    scene.unloading_ = true;
    Engine& engine = Engine::Instance();
    // Takes the front anew each time, since destroying an object can change the list. The loop
    // ends only because DestroyNow takes the root out of it.
    while (!scene.roots_.empty()) {
        engine.DestroyNow(*scene.roots_.front());
    }
    scene.loaded_ = false;
    // Listeners still find the scene in the loaded list, but with its loaded flag down
    // SetActiveScene refuses it.
    RaiseUnloaded(scene);
    const auto found = std::find_if(loaded.begin(), loaded.end(),
                                    [&](const auto& owned) { return owned.get() == &scene; });
    // Holding the scene here keeps it alive until the function returns. If it was active, the
    // oldest remaining scene takes over: with A, B and C loaded and B active, unloading B makes A
    // active.
    std::unique_ptr<Scene> owned = std::move(*found);
    loaded.erase(found);
    if (active == &scene) {
        active = loaded.empty() ? nullptr : loaded.front().get();
    }
}

bool SceneManagerState::LoadNow(const std::string& name, LoadSceneMode mode) {
    const Registered* registered = FindBuilder(name);
    if (!registered) {
        Log::Error(
            "Scene '" + name +
            "' couldn't be loaded because it has not been registered with the scene manager.");
        return false;
    }
    // Copied because callbacks run below may register scenes and move the entry.
    const SceneManager::Builder builder = registered->builder;
    // While this is set, LoadScene queues its requests instead of starting a load inside this one.
    loading = true;
    if (mode == LoadSceneMode::Single) {
        while (!loaded.empty()) {
            Unload(*loaded.back());
        }
    }
    loaded.emplace_back(new Scene(name, nextHandle++));
    Scene& scene = *loaded.back();
    Scene* const previousActive = active;
    // An additive load takes over as active only when no scene is active.
    if (mode == LoadSceneMode::Single || !active) {
        active = &scene;
    }
    // Put back afterwards rather than cleared, so an enclosing build would keep its target.
    Scene* const outerBuilding = building;
    building = &scene;
    builder(scene);
    building = outerBuilding;

    scene.loaded_ = true;
    Engine& engine = Engine::Instance();
    // Activation can run code that adds, moves or destroys roots, so it goes over references
    // collected beforehand and skips those that have become empty.
    std::vector<Ref<GameObject>> roots;
    for (const auto& root : scene.roots_) {
        roots.emplace_back(*root);
    }
    for (const Ref<GameObject>& root : roots) {
        if (root && root->activeSelf()) {
            engine.Activate(*root);
        }
    }
    if (active == &scene && previousActive != &scene) {
        RaiseActiveChanged(mode == LoadSceneMode::Single ? nullptr : previousActive, scene);
    }
    // Comes after activation and the active-scene change, and before the loading flag drops, so a
    // LoadScene call from a listener is queued.
    RaiseLoaded(scene, mode);
    loading = false;
    return true;
}

void SceneManagerState::RunPendingLoads() {
    while (!pendingLoads.empty() && !loading) {
        // Copied and removed before loading, because the load may append requests. Those are
        // handled by the same loop, in order.
        const PendingLoad next = pendingLoads.front();
        pendingLoads.erase(pendingLoads.begin());
        LoadNow(next.name, next.mode);
    }
}

void SceneManagerState::AdvanceAsync() {
    // Operations finish in the order they were asked for; one held at 0.9 holds the rest.
    while (!asyncLoads.empty()) {
        AsyncLoad& load = asyncLoads.front();
        if (load.unload) {
            if (Scene* scene = SceneManager::GetSceneByName(load.name)) {
                Unload(*scene);
            }
            auto operation = load.operation;
            asyncLoads.erase(asyncLoads.begin());
            operation->progress = 1.0f;
            operation->Complete();
            continue;
        }
        // With 3 frames, the first three calls give progress 0.3, 0.6 and 0.9, and the fourth
        // loads the scene if activation is allowed. A count below 1 is treated as 1.
        const int frames = std::max(1, asyncLoadFrames);
        if (load.framesDone < frames) {
            ++load.framesDone;
            // Exactly 0.9 at the hold: callers wait for progress to reach it.
            load.operation->progress = load.framesDone == frames
                                           ? 0.9f
                                           : 0.9f * static_cast<float>(load.framesDone) / frames;
            return;
        }
        if (!load.operation->allowActivation) {
            return;
        }
        // Copied because the erase destroys the entry. Erasing first also leaves the queue
        // consistent if the load adds requests.
        const AsyncLoad ready = load;
        asyncLoads.erase(asyncLoads.begin());
        LoadNow(ready.name, ready.mode);
        ready.operation->progress = 1.0f;
        ready.operation->Complete();
        return;
    }
}

void SceneManagerState::DestroyEverything() {
    Engine& engine = Engine::Instance();
    // Drops the queued requests first, without completing their operations.
    pendingLoads.clear();
    asyncLoads.clear();
    for (auto& scene : loaded) {
        while (!scene->roots_.empty()) {
            engine.DestroyNow(*scene->roots_.front());
        }
    }
    while (!persistent->roots_.empty()) {
        engine.DestroyNow(*persistent->roots_.front());
    }
    while (!templates.empty()) {
        engine.DestroyNow(*templates.front());
    }
}

// --- public interface ---

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    // A callback added after completion runs at once, inside this call.
    if (state_->done) {
        callback();
    } else {
        state_->completed.push_back(std::move(callback));
    }
}

void AsyncOperation::State::Complete() {
    // Set before the callbacks run, so one that subscribes again is called directly instead of
    // joining the list being worked through.
    done = true;
    auto callbacks = std::move(completed);
    completed.clear();
    for (auto& callback : callbacks) {
        callback();
    }
}

// Registering a name again replaces its builder in place, so names stay unique.
void SceneManager::RegisterScene(std::string name, Builder builder) {
    auto& builders = State().builders;
    for (auto& entry : builders) {
        if (entry.name == name) {
            entry.builder = std::move(builder);
            return;
        }
    }
    builders.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::HasScene(std::string_view name) {
    return FindBuilder(name) != nullptr;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto& state = State();
    // Checked now because a queued load has no way to report failure to this caller.
    if (!FindBuilder(name)) {
        Log::Error(
            "Scene '" + std::string(name) +
            "' couldn't be loaded because it has not been registered with the scene manager.");
        return false;
    }
    if (Engine::Instance().inFrame() || state.loading) {
        state.pendingLoads.push_back({std::string(name), mode});
        return true;
    }
    state.LoadNow(std::string(name), mode);
    // Runs the loads that were asked for during the one just finished.
    state.RunPendingLoads();
    return true;
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    AsyncOperation operation;
    if (!FindBuilder(name)) {
        Log::Error(
            "Scene '" + std::string(name) +
            "' couldn't be loaded because it has not been registered with the scene manager.");
        operation.state()->Complete();
        return operation;
    }
    State().asyncLoads.push_back({std::string(name), mode, false, 0, operation.state()});
    return operation;
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    AsyncOperation operation;
    // The name is looked up when the request's turn comes, so a scene still waiting to load ahead
    // of it can be named. If none is found, the operation simply completes.
    State().asyncLoads.push_back(
        {std::string(name), LoadSceneMode::Additive, true, 0, operation.state()});
    return operation;
}

bool SceneManager::UnloadScene(std::string_view name) {
    auto& state = State();
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        return false;
    }
    if (state.loaded.size() == 1) {
        Log::Warning("Unloading the last loaded scene is not supported.");
        return false;
    }
    state.Unload(*scene);
    return true;
}

Scene* SceneManager::GetActiveScene() {
    return State().active;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    auto& state = State();
    // The persistent scene counts as loaded, so it has to be excluded by itself.
    if (!scene.isLoaded() || &scene == state.persistent.get()) {
        return false;
    }
    state.active = &scene;
    return true;
}

// When several loaded scenes share a name, the one loaded first is returned.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : State().loaded) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

int SceneManager::sceneCount() {
    return static_cast<int>(State().loaded.size());
}
Scene& SceneManager::GetSceneAt(int index) {
    return *State().loaded.at(index);
}
Scene& SceneManager::persistentScene() {
    return *State().persistent;
}

// All three kinds of listener draw ids from one counter, so RemoveListener needs only the id.
int SceneManager::AddSceneLoaded(std::function<void(Scene&, LoadSceneMode)> callback) {
    auto& state = State();
    state.listeners.push_back({state.nextListenerId, std::move(callback), {}, {}});
    return state.nextListenerId++;
}

int SceneManager::AddSceneUnloaded(std::function<void(Scene&)> callback) {
    auto& state = State();
    state.listeners.push_back({state.nextListenerId, {}, std::move(callback), {}});
    return state.nextListenerId++;
}

int SceneManager::AddActiveSceneChanged(std::function<void(Scene*, Scene&)> callback) {
    auto& state = State();
    state.listeners.push_back({state.nextListenerId, {}, {}, std::move(callback)});
    return state.nextListenerId++;
}

void SceneManager::RemoveListener(int id) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [id](const auto& listener) { return listener.id == id; });
}

void SceneManager::SetAsyncLoadFrames(int frames) {
    State().asyncLoadFrames = frames;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) {
        roots.push_back(root.get());
    }
    return roots;
}

void DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        Log::Warning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    auto& state = State();
    // Leaves an object already in the persistent scene at its place in the root order, and keeps
    // templates out of it.
    if (object.scene() == state.persistent.get() || object.isTemplate()) {
        return;
    }
    state.AttachRoot(state.DetachRoot(object), state.persistent.get());
}

}  // namespace engine
