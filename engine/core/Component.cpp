/*
 * Holds a component's enabled state and its links to the owning object, and lets the empty loop
 * callbacks report themselves to the engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Owner, life-cycle flags and loop slots start from their defaults, so a copy goes through its own
// Awake and Start.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::tag() const {
    return owner_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return owner_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the early return below: on an inactive object only the flag changes, and
    // Engine::Activate reads it later.
    enabled_ = enabled;
    if (!owner_ || destroyed_ || !owner_->IsLive() || !owner_->activeInHierarchy()) {
        return;
    }
    Engine& engine = Engine::Instance();
    if (enabled) {
        engine.EnableComponent(*this);
    } else {
        engine.DisableComponent(*this);
    }
}

// The empty defaults mark the component so that the loop drops it from that callback's list.
void Component::Update() {
    // The bits are 1, 2 and 4 in Loop order; a component that overrides only LateUpdate ends up
    // with 1 + 4 = 5.
    skipLoops_ |= 1u << UpdateLoop;
}
void Component::LateUpdate() {
    skipLoops_ |= 1u << LateUpdateLoop;
}
void Component::FixedUpdate() {
    skipLoops_ |= 1u << FixedUpdateLoop;
}

}  // namespace engine
