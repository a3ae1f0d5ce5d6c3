/*
 * Sets the arrow's world rotation from the two current positions. There is no smoothing and no
 * stored heading, so a new target takes effect in full at the next update.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/ArrowPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"

namespace VOXA {

void ArrowPointer::Update() {
    PointAtTarget();
}

void ArrowPointer::PointAtTarget() {
    engine::Transform* pointer = arrow.get();
    const engine::Transform* aim = target.get();
    if (pointer == nullptr || aim == nullptr) {
        return;
    }
    engine::Vector3 d = aim->position() - pointer->position();
    if (ignoreYAxis) {
        // Flattened before the checks below, so a target 5 units straight overhead becomes a zero
        // vector and is caught there.
        d.y = 0.0f;
    }
    // The first check catches positions closer than 0.0001 units; the second catches a direction
    // parallel to up, whose cross product with it vanishes.
    const engine::Vector3 up{0.0f, 1.0f, 0.0f};
    // Looking along a zero vector (or straight up) has no answer; keep the last heading.
    if (engine::Vec3::SqrMagnitude(d) < 1e-8f ||
        engine::Vec3::SqrMagnitude(engine::Vec3::Cross(d, up)) < 1e-10f) {
        return;
    }
    pointer->SetRotation(engine::Quat::LookRotation(d, up));
}

void ArrowPointer::SetTarget(engine::Transform* newTarget) {
    target = newTarget;
}

void ArrowPointer::ToggleVisible(bool visible) {
    if (engine::Transform* pointer = arrow.get();
        pointer && pointer->gameObject().activeSelf() != visible) {
        pointer->gameObject().SetActive(visible);
    }
}

void ArrowPointer::RemapReferences(const engine::ObjectRemap& remap) {
    arrow = remap.Remap(arrow);
    target = remap.Remap(target);
}

}  // namespace VOXA
