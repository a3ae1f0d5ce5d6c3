/*
 * Drives the frame and moves objects and components through their life cycle. Callbacks may
 * create, disable or destroy almost anything, so the code walks snapshots of weak references and
 * checks them again after each call. Flags on the component (awakened_, receiving_, started_,
 * destroyed_) are set before the matching callback, which makes repeated or nested requests
 * harmless. Enabling puts a component in the start queue, RunStarts moves it to the loop lists,
 * and disabling empties its slots there. Destruction asked for with a delay waits in a list that
 * is worked off near the end of the frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManagerState.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

Engine* current = nullptr;

// A snapshot, because callbacks run while it is walked can add, move or destroy children; a
// destroyed one shows up as an empty reference.
std::vector<Ref<GameObject>> ChildrenOf(const GameObject& object) {
    std::vector<Ref<GameObject>> children;
    const Transform& transform = object.transform();
    children.reserve(transform.childCount());
    for (int i = 0; i < transform.childCount(); ++i) {
        children.emplace_back(transform.GetChild(i).gameObject());
    }
    return children;
}

std::vector<Ref<Component>> ComponentsOf(const GameObject& object) {
    std::vector<Ref<Component>> components;
    components.reserve(object.components().size());
    for (const auto& component : object.components()) {
        components.emplace_back(component.get());
    }
    return components;
}

// Used on deactivation, where delayed calls must survive; destruction uses the variant below,
// which cancels them too.
void StopRoutines(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        behaviour->StopAllCoroutines();
    }
}

void StopRoutinesAndCalls(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        behaviour->StopAllCoroutines();
        behaviour->CancelInvoke();
    }
}

}  // namespace

Engine::Engine(EngineSettings settings) : scenes_(nullptr) {
    assert(current == nullptr && "only one engine runs at a time");
    // Set before the scene state is made at the end of the constructor, so that code run from
    // there can already reach Instance().
    current = this;
    if (settings.clock) {
        clock_ = std::move(settings.clock);
    } else {
        auto clock = std::make_shared<VirtualClock>();
        // Filled only for the clock made here. With a clock from the settings it stays null and
        // Step cannot be used.
        virtualClock_ = clock.get();
        clock_ = std::move(clock);
    }
    time_.fixedDeltaTime = settings.fixedDeltaTime;
    time_.maximumDeltaTime = settings.maximumDeltaTime;
    // Taking the clock's present reading keeps time that passed before the engine existed out of
    // the first frame's delta.
    time_.lastFrameClock = clock_->Seconds();
    scenes_ = std::make_unique<SceneManagerState>();
}

Engine::~Engine() {
    tearingDown_ = true;
    // Objects go first, while the systems, the scheduler and Instance() still work for their
    // OnDisable, OnDestroy and destructors. The current pointer is cleared last for the same
    // reason.
    scenes_->DestroyEverything();
    systems_.clear();
    MainThread::DiscardPending();
    current = nullptr;
}

Engine& Engine::Instance() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Step(double seconds, int frames) {
    assert(virtualClock_ && "Step needs the virtual clock");
    for (int i = 0; i < frames; ++i) {
        virtualClock_->Advance(seconds);
        Frame();
    }
}

void Engine::Frame() {
    inFrame_ = true;
    const double now = clock_->Seconds();
    // A clock that steps back gives a zero-length frame, not a negative one. The scaled delta is
    // also capped: a 2 s stall with the default limits and scale 1 counts as 1/3 s, so about 16
    // fixed steps run instead of 100.
    const double unscaled = std::max(0.0, now - time_.lastFrameClock);
    time_.lastFrameClock = now;
    time_.unscaledDeltaTime = unscaled;
    time_.unscaledTime += unscaled;
    // A long stall must not turn into a burst of fixed steps.
    time_.deltaTime = std::min(unscaled, time_.maximumDeltaTime) * time_.timeScale;
    ++time_.frameCount;

    // Index loops over the systems: a system's step may add another (a UI callback making
    // the first tween), which a range-for would not survive.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i].system->OnFrameStart();
    }
    // Posted work runs before the starts, so components it creates get their Start before this
    // frame's first fixed step.
    MainThread::RunPending();
    RunStarts();

    // The remainder carries over between frames: 0.005 s left plus a 0.05 s frame makes 0.055,
    // which runs two steps of 0.02 and keeps 0.015.
    time_.accumulator += time_.deltaTime;
    // A tiny tolerance so that a frame of exactly one fixed step always runs it.
    const double epsilon = 1e-9;
    // A fixed step of zero or less would never use up the accumulator, so it turns fixed stepping
    // off.
    while (time_.fixedDeltaTime > 0.0 && time_.accumulator + epsilon >= time_.fixedDeltaTime) {
        time_.accumulator -= time_.fixedDeltaTime;
        // Advanced before the callbacks, so FixedUpdate sees the time of the step it is running.
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunLoop(Component::FixedUpdateLoop);
        for (std::size_t i = 0; i < systems_.size(); ++i) {
            systems_[i].system->OnFixedStep(static_cast<float>(time_.fixedDeltaTime));
        }
        scheduler_.ResumeAfterFixedStep();
        time_.inFixedStep = false;
        // Components enabled during this step are started here and take part in the next step of
        // the same frame.
        RunStarts();
    }
    // Moves only after the fixed steps, which therefore still see the previous frame's time.
    time_.time += time_.deltaTime;

    RunStarts();
    RunLoop(Component::UpdateLoop);
    // A component first enabled during Update or by a routine waits in the start queue until the
    // next frame, so it gets no LateUpdate in this one.
    scheduler_.ResumeAfterUpdate();
    RunLoop(Component::LateUpdateLoop);

    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i].system->OnRender();
    }
    scheduler_.ResumeAtEndOfFrame();
    inFrame_ = false;

    // The queue is moved out first, so work queued by this work runs at the end of the next frame
    // and the loop cannot go on forever.
    auto endOfFrame = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& work : endOfFrame) {
        work();
    }
    scenes_->RunPendingLoads();
    scenes_->AdvanceAsync();
    // Comes after rendering and scene loads, so an object destroyed with no delay during Update is
    // still there for the rest of the loop and is gone before OnFrameEnd.
    DestroyDue(false);
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i].system->OnFrameEnd();
    }
}

void Engine::RunStarts() {
    // Indexed because a Start may enable further components, which join the queue and are started
    // in this same pass. The reference is copied since growth can move the queue's storage.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        const Ref<Component> ref = startQueue_[i];
        Component* component = ref.get();
        if (!component) {
            continue;
        }
        // Cleared even when the component is skipped below, so one that was disabled while waiting
        // can be queued again when it is next enabled.
        component->startQueued_ = false;
        if (!component->receiving_ || component->started_) {
            continue;
        }
        // Set before the call: if Start disables and enables its component again, Register then
        // puts it into the loops and does not queue a second Start.
        component->started_ = true;
        component->Start();
        // Start may have destroyed or disabled the component, and then it must not enter the
        // loops.
        if (ref && component->receiving_) {
            Register(*component);
        }
    }
    startQueue_.clear();
}

void Engine::RunLoop(int loop) {
    auto& list = loops_[loop];
    // Fixed up front, so components registered by a callback are appended behind the count and
    // wait for the next pass.
    const std::size_t count = list.size();
    const auto skipBit = static_cast<std::uint8_t>(1u << loop);
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component) {
            continue;
        }
        switch (loop) {
            case Component::UpdateLoop:
                component->Update();
                break;
            case Component::LateUpdateLoop:
                component->LateUpdate();
                break;
            default:
                component->FixedUpdate();
                break;
        }
        // The default (empty) callback marked it: it needs no place in this list.
        if (list[i] == component && (component->skipLoops_ & skipBit)) {
            // The slot is compared before the component is read: a callback that disabled or
            // destroyed its own component has left null here, and the pointer may no longer be
            // valid.
            list[i] = nullptr;
            component->loopSlot_[loop] = -1;
            loopDirty_[loop] = true;
        }
    }
    // Gaps are closed only after the pass, since moving entries during it would skip some of them.
    CompactLoop(loop);
}

void Engine::CompactLoop(int loop) {
    if (!loopDirty_[loop]) {
        return;
    }
    auto& list = loops_[loop];
    std::size_t kept = 0;
    for (Component* component : list) {
        // Survivors keep their order and learn their new index: A, null, C becomes A at 0 and C at
        // 1. Unregister relies on these indices being right.
        if (component) {
            component->loopSlot_[loop] = static_cast<int>(kept);
            list[kept++] = component;
        }
    }
    list.resize(kept);
    loopDirty_[loop] = false;
}

void Engine::Register(Component& component) {
    if (!component.started_) {
        // Keeps a component that is switched off and on before its Start from being queued twice.
        if (!component.startQueued_) {
            component.startQueued_ = true;
            startQueue_.emplace_back(component);
        }
        return;
    }
    for (int loop = 0; loop < Component::LoopCount; ++loop) {
        // Leaves out loops whose empty default was already seen and those it is in already. With
        // skip bits 5 only LateUpdate, loop 1, remains. A component enabled again goes to the end
        // of the list.
        if ((component.skipLoops_ & (1u << loop)) || component.loopSlot_[loop] >= 0) {
            continue;
        }
        component.loopSlot_[loop] = static_cast<int>(loops_[loop].size());
        loops_[loop].push_back(&component);
    }
}

void Engine::Unregister(Component& component) {
    for (int loop = 0; loop < Component::LoopCount; ++loop) {
        const int slot = component.loopSlot_[loop];
        if (slot >= 0) {
            // Only emptied, not erased, because a pass over this list may be running and the other
            // components' slot numbers must hold. The start queue needs no change, as RunStarts
            // drops components that are not receiving.
            loops_[loop][slot] = nullptr;
            component.loopSlot_[loop] = -1;
            loopDirty_[loop] = true;
        }
    }
}

void Engine::AwakeComponent(Component& component) {
    if (component.awakened_ || component.destroyed_) {
        return;
    }
    // Set first, so that an Awake which activates its own object again does not run twice.
    component.awakened_ = true;
    component.Awake();
}

void Engine::EnableComponent(Component& component) {
    if (component.receiving_ || component.destroyed_ || !component.awakened_) {
        return;
    }
    component.receiving_ = true;
    // Registered before OnEnable, so that if the callback disables the component again, Unregister
    // undoes it. Its Start also queues ahead of those of components that OnEnable creates.
    Register(component);
    component.OnEnable();
}

void Engine::DisableComponent(Component& component) {
    if (!component.receiving_) {
        return;
    }
    // The mirror of enabling: the component is out of the loops before OnDisable runs, so the
    // callback may destroy it without leaving a stale pointer there.
    component.receiving_ = false;
    Unregister(component);
    component.OnDisable();
}

// Runs Awake and OnEnable for one component after the other, then goes down into the children.
// Components that already had these calls are skipped by their flags, so activating a partly
// active tree is harmless.
void Engine::Activate(GameObject& object) {
    if (!object.IsLive() || !object.activeInHierarchy()) {
        return;
    }
    const Ref<GameObject> self(object);
    for (const Ref<Component>& ref : ComponentsOf(object)) {
        // The weak reference is tested first: an earlier callback may have destroyed the object,
        // and the plain reference would then be invalid.
        if (!self || !object.IsLive() || !object.activeInHierarchy()) {
            return;
        }
        Component* component = ref.get();
        if (!component || component->destroyed_) {
            continue;
        }
        // Disabled components are awakened too; only OnEnable depends on the flag, which is read
        // afterwards because Awake may change it.
        AwakeComponent(*component);
        if (ref && component->enabled_ && object.activeInHierarchy()) {
            EnableComponent(*component);
        }
    }
    for (const Ref<GameObject>& child : ChildrenOf(object)) {
        if (!self || !object.activeInHierarchy()) {
            return;
        }
        // A child that a callback moved to another parent is left out here.
        if (child && child->activeSelf() && child->transform().parent() == &object.transform()) {
            Activate(*child);
        }
    }
}

// Expects the object to be inactive already. Finding it active again means a callback reactivated
// it, and the rest is left as it is.
void Engine::Deactivate(GameObject& object) {
    const Ref<GameObject> self(object);
    for (const Ref<Component>& ref : ComponentsOf(object)) {
        if (!self || object.activeInHierarchy()) {
            return;
        }
        Component* component = ref.get();
        if (!component) {
            continue;
        }
        DisableComponent(*component);
        // Checked apart from OnDisable, because a component that was disabled earlier may still
        // have routines running.
        if (ref && component->routineCount_ > 0) {
            StopRoutines(*component);
        }
    }
    for (const Ref<GameObject>& child : ChildrenOf(object)) {
        if (!self || object.activeInHierarchy()) {
            return;
        }
        // A child that is switched off itself was already inactive before, so its components have
        // had their OnDisable.
        if (child && child->activeSelf()) {
            Deactivate(*child);
        }
    }
}

// Works in three passes over the whole subtree: disable and stop everything, then call OnDestroy,
// then free the objects. During OnDisable and OnDestroy the tree's objects therefore still exist.
void Engine::DestroyNow(GameObject& object) {
    if (object.destroying_) {
        return;
    }
    object.MarkDestroyPending();
    std::vector<Ref<GameObject>> subtree;
    object.Walk(true, [&](GameObject& each) {
        // Marks the descendants as well, so a callback that destroys a child of this tree returns
        // at once and does not free it under the loops below.
        each.destroying_ = true;
        subtree.emplace_back(each);
        return true;
    });
    for (const Ref<GameObject>& each : subtree) {
        for (const Ref<Component>& ref : ComponentsOf(*each)) {
            if (Component* component = ref.get()) {
                DisableComponent(*component);
                if (ref) {
                    StopRoutinesAndCalls(*component);
                }
            }
        }
    }
    for (const Ref<GameObject>& each : subtree) {
        if (!each) {
            continue;
        }
        for (const Ref<Component>& ref : ComponentsOf(*each)) {
            Component* component = ref.get();
            if (component && !component->destroyed_) {
                component->destroyed_ = true;
                // A component on an object that was never active had no Awake, and so gets no
                // OnDestroy.
                if (component->awakened_) {
                    component->OnDestroy();
                }
            }
        }
    }
    // Ownership moves from the parent or the scene to this local pointer, so the destructors run
    // when the tree no longer holds the object.
    std::unique_ptr<GameObject> owned;
    if (Transform* parent = object.transform().parent()) {
        owned = parent->DetachChild(object);
    } else {
        owned = scenes_->DetachRoot(object);
    }
    owned.reset();
}

void Engine::DestroyNow(Component& component) {
    if (component.destroyed_) {
        return;
    }
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Destroying the transform component is not allowed; destroy its object.");
        return;
    }
    component.MarkDestroyPending();
    const Ref<Component> ref(component);
    DisableComponent(component);
    if (ref) {
        StopRoutinesAndCalls(component);
    }
    // OnDisable may itself destroy this component; the nested call then completes the work and
    // frees it, leaving nothing to do here.
    if (!ref) {
        return;
    }
    component.destroyed_ = true;
    if (component.awakened_) {
        component.OnDestroy();
    }
    if (!ref) {
        return;
    }
    // Looked up only now, since the callbacks above may have added or removed components.
    auto& components = component.owner_->components_;
    const auto found = std::find_if(components.begin(), components.end(),
                                    [&](const auto& owned) { return owned.get() == &component; });
    if (found != components.end()) {
        // Taken out of the list before it is freed, so its destructor meets a list that no longer
        // contains it.
        std::unique_ptr<Component> owned = std::move(*found);
        components.erase(found);
        owned.reset();
    }
}

void Engine::DestroyLater(Object& object, float delaySeconds) {
    object.MarkDestroyPending();
    // Due on scaled time, with a negative delay treated as zero: asked for at 10 s with a delay of
    // 1.5, it goes in the first frame whose time reaches 11.5.
    pendingDestroy_.push_back({Ref<Object>(object), time_.time + std::max(0.0f, delaySeconds)});
}

void Engine::DestroyDue(bool all) {
    if (pendingDestroy_.empty()) {
        return;
    }
    // Sorted into two lists before anything is destroyed, because an OnDestroy may call
    // DestroyLater and add to the pending list. Such entries wait for the next call.
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& entry : pendingDestroy_) {
        (all || entry.due <= time_.time ? due : later).push_back(std::move(entry));
    }
    pendingDestroy_ = std::move(later);
    for (auto& entry : due) {
        Object* target = entry.target.get();
        // The target may have gone already, for example along with its parent earlier in this
        // list.
        if (!target) {
            continue;
        }
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            DestroyNow(*object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            DestroyNow(*component);
        }
    }
}

void Engine::QueueEndOfFrame(std::function<void()> work) {
    endOfFrame_.push_back(std::move(work));
}

// Walks the live lists, so the visitor must not add or remove scenes or roots; Notify collects its
// receivers first for that reason.
void Engine::ForEachRoot(const std::function<bool(GameObject&)>& visit) const {
    for (const auto& scene : scenes_->loaded) {
        if (!scene->isLoaded()) {
            continue;
        }
        for (const auto& root : scene->roots_) {
            if (!visit(*root)) {
                return;
            }
        }
    }
    for (const auto& root : scenes_->persistent->roots_) {
        if (!visit(*root)) {
            return;
        }
    }
}

void Engine::Notify(const std::function<void(Component&)>& call) {
    std::vector<Ref<Component>> receivers;
    ForEachRoot([&](GameObject& root) {
        root.Walk(false, [&](GameObject& object) {
            for (const auto& component : object.components()) {
                if (component->receiving_) {
                    receivers.emplace_back(component.get());
                }
            }
            return true;
        });
        return true;
    });
    for (const Ref<Component>& receiver : receivers) {
        // Only existence is checked again, so a receiver that an earlier one has just disabled
        // still gets the call.
        if (Component* component = receiver.get()) {
            call(*component);
        }
    }
}

void Engine::SendApplicationFocus(bool hasFocus) {
    // The state changes before the callbacks, so code that reads isFocused() in them sees the new
    // value.
    Application::SetFocused(hasFocus);
    Notify([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Engine::SendApplicationPause(bool paused) {
    Application::SetPaused(paused);
    Notify([paused](Component& c) { c.OnApplicationPause(paused); });
    // The platform may end a paused app without another word: keep the preferences.
    if (paused) {
        // Comes after the callbacks, so that preferences they write are saved as well.
        PlayerPrefs::Save();
    }
}

void Engine::SendApplicationQuit() {
    Notify([](Component& c) { c.OnApplicationQuit(); });
    // Saved last, to include what the quit callbacks wrote.
    PlayerPrefs::Save();
}

}  // namespace engine
