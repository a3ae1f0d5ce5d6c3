/*
 * Writes camber, toe and width to the wheel's child transform, skipping a value equal to the last
 * one applied. Both angles live in one rotation, so changing either rebuilds it from the two
 * remembered values.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/WheelVisual.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace VOXA {

void WheelVisual::RemapReferences(const engine::ObjectRemap& remap) {
    wheelParent = remap.Remap(wheelParent);
    wheelChild = remap.Remap(wheelChild);
}

void WheelVisual::ApplyRotation() {
    if (engine::Transform* child = wheelChild.get()) {
        child->SetLocalRotation(engine::Quat::Euler(0.0f, _lastToeValue, _lastCamberValue));
    }
}

void WheelVisual::SetCamber(float camber) {
    // Without a child the value is not remembered, so the same call takes effect once a child is
    // there.
    if (camber == _lastCamberValue || wheelChild.get() == nullptr) {
        return;
    }
    _lastCamberValue = camber;
    ApplyRotation();
}

void WheelVisual::SetToe(float toe) {
    if (toe == _lastToeValue || wheelChild.get() == nullptr) {
        return;
    }
    _lastToeValue = toe;
    ApplyRotation();
}

void WheelVisual::SetWidth(float width) {
    engine::Transform* child = wheelChild.get();
    // The remembered width starts at 1, so a first call with 1 leaves the child's x scale
    // untouched.
    if (width == _lastWidth || child == nullptr) {
        return;
    }
    _lastWidth = width;
    engine::Vector3 scale = child->localScale();
    scale.x = width;
    child->SetLocalScale(scale);
}

}  // namespace VOXA
