/*
 * Keeps a single input event system by letting each newly woken one remove its predecessor.
 */
#include "game/Plugins/ZebSystem/Scripts/ZebEventSystemAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

void ZebEventSystemAutoDestroy::Awake() {
    engine::EventSystem::Awake();
    if (instance && instance.get() != this) {
        engine::GameObject& previous = instance->gameObject();
        // Switched off first, so the old system is inactive even if its destruction completes
        // later.
        previous.SetActive(false);
        engine::Destroy(previous);
    }
    instance = this;
    engine::GameObject& root = transform().root().gameObject();
    // The whole tree above this object is kept, not just the object itself.
    engine::DontDestroyOnLoad(root);
}
