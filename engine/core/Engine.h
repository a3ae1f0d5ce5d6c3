#pragma once
// The running engine: owns the scenes and their objects, the clock, the systems (physics,
// input, rendering, audio) and the routine scheduler, and runs the frame:
//   1. posted main-thread work, pending Starts
//   2. as many fixed steps as the accumulated scaled time needs, each: FixedUpdate in a fixed
//      order, the systems' fixed step (physics and its callbacks), fixed-step waits
//   3. pending Starts, Update, routines and delayed calls, LateUpdate
//   4. the systems' render, end-of-frame waits, scene loads asked for during the frame,
//      deferred destruction.
// One engine exists at a time; tests make one per test (see TestWorld in the tests).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class SceneManagerState;
class Transform;

// An engine facility stepped by the loop.
class System {
public:
    virtual ~System() = default;
    virtual void OnFrameStart() {}
    // After every FixedUpdate of the step: physics and its callbacks.
    virtual void OnFixedStep(float /*deltaTime*/) {}
    virtual void OnRender() {}
    virtual void OnFrameEnd() {}
};

struct EngineSettings {
    // Null: a virtual clock (tests, headless). The windowed game passes a RealClock.
    std::shared_ptr<Clock> clock;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Instance();
    static bool Exists();

    // One frame, its length read from the clock.
    void Frame();
    // With the virtual clock: advance it by seconds, then run a frame; repeated.
    void Step(double seconds, int frames = 1);
    VirtualClock* virtualClock() const { return virtualClock_; }
    const Clock& clock() const { return *clock_; }

    // Systems are stepped in the order they were added.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& added = *system;
        systems_.push_back({std::type_index(typeid(T)), std::move(system)});
        return added;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& entry : systems_) {
            if (entry.type == std::type_index(typeid(T))) {
                return static_cast<T*>(entry.system.get());
            }
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddSystem() {
        if (T* existing = GetSystem<T>()) {
            return *existing;
        }
        return AddSystem(std::make_unique<T>());
    }

    RoutineScheduler& scheduler() { return scheduler_; }

    // Application notifications to every active behaviour, in hierarchy order.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Roots of every loaded scene (in load order, the persistent scene last); stops when the
    // visitor returns false.
    void ForEachRoot(const std::function<bool(GameObject&)>& visit) const;

    bool inFrame() const { return inFrame_; }

    // --- used by the object model ---
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void AwakeComponent(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void DestroyLater(Object& object, float delaySeconds);
    void QueueEndOfFrame(std::function<void()> work);
    SceneManagerState& scenes() { return *scenes_; }

    // --- time, read through Time ---
    struct TimeState {
        double deltaTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double fixedDeltaTime = 0.02;
        double maximumDeltaTime = 1.0 / 3.0;
        double timeScale = 1.0;
        double time = 0.0;
        double fixedTime = 0.0;
        double unscaledTime = 0.0;
        double lastFrameClock = 0.0;
        double accumulator = 0.0;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    TimeState& time() { return time_; }

private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<System> system;
    };
    struct PendingDestroy {
        Ref<Object> target;
        double due = 0.0;
    };

    void RunStarts();
    void RunLoop(int loop);
    void CompactLoop(int loop);
    void Register(Component& component);
    void Unregister(Component& component);
    void DestroyDue(bool all);
    void Notify(const std::function<void(Component&)>& call);

    std::shared_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    TimeState time_;
    std::vector<SystemEntry> systems_;
    RoutineScheduler scheduler_;
    std::unique_ptr<SceneManagerState> scenes_;
    std::vector<Component*> loops_[3];
    bool loopDirty_[3] = {false, false, false};
    std::vector<Ref<Component>> startQueue_;
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<std::function<void()>> endOfFrame_;
    bool inFrame_ = false;
    bool tearingDown_ = false;
};

}  // namespace engine
