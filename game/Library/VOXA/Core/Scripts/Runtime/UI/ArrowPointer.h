#pragma once
// Turns an arrow to face a target every frame, level with the arrow when asked (a hint that
// points along the ground, not up or down a hill). A target at the arrow's own place (or, level,
// straight above or below it) gives no direction: the arrow then keeps its last heading.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace VOXA {

class ArrowPointer : public engine::Behaviour {
public:
    void Update() override;
    // Turns the arrow now; nothing unless both the arrow and the target are set.
    void PointAtTarget();
    void SetTarget(engine::Transform* newTarget);
    // Shows or hides the arrow's object.
    void ToggleVisible(bool visible);

    void RemapReferences(const engine::ObjectRemap& remap) override;

    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::Transform> target;
    bool ignoreYAxis = false;
};

}  // namespace VOXA
