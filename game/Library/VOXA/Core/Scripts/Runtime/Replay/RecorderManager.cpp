/*
 * Finds or adds the two recorders on request and keeps a reference to each for later calls.
 * Clearing uses the same accessors, so it adds a recorder that does not exist yet. The race
 * teardown event, heard while the manager is enabled, clears only the ghost side.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/RecorderManager.h"

#include "engine/core/Instantiate.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/GhostRecorder.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Replay/ReplayRecorder.h"

namespace VOXA {

namespace {

template <class T>
T& GetOrAdd(engine::GameObject& object, engine::Ref<T>& cached) {
    if (T* known = cached.get()) {
        return *known;
    }
    // An existing component is taken before one is added, so the object does not end up with two.
    T* found = object.GetComponent<T>();
    T& recorder = found ? *found : object.AddComponent<T>();
    cached = recorder;
    return recorder;
}

}  // namespace

ReplayRecorder& RecorderManager::ReplayRecorder() {
    return GetOrAdd(gameObject(), _replayRecorder);
}

GhostRecorder& RecorderManager::GhostRecorder() {
    return GetOrAdd(gameObject(), _ghostRecorder);
}

void RecorderManager::Clear() {
    ReplayRecorder().RemoveRecordableObjects();
    VOXA::GhostRecorder& ghost = GhostRecorder();
    ghost.RemoveRecordableObjects();
    ghost.DeleteGhostData();
}

void RecorderManager::ClearGhost() {
    VOXA::GhostRecorder& ghost = GhostRecorder();
    // Fetched before the data is cleared. The copy is destroyed last, so the recorder stops and
    // drops its records while it still exists.
    engine::GameObject* copy = ghost.Ghost();
    ghost.RemoveRecordableObjects();
    ghost.DeleteGhostData();
    if (copy != nullptr) {
        engine::Destroy(*copy);
    }
}

void RecorderManager::OnEnable() {
    VOXAEvents::OnRaceDeInitialized.AddListener(*this, &RecorderManager::OnRaceDeInitialized);
}

void RecorderManager::OnDisable() {
    VOXAEvents::OnRaceDeInitialized.RemoveListener(*this, &RecorderManager::OnRaceDeInitialized);
}

void RecorderManager::OnRaceDeInitialized() {
    ClearGhost();
}

}  // namespace VOXA
