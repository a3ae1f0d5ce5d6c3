/*
 * Lets a constraint rewrite its bones every frame without feeding on its own output, provided
 * Restore runs before SetRotation.
 */
#include "engine/anim/RigConstraint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void RigConstraint::Bone::Restore() {
    Transform* t = transform_.get();
    if (!t) {
        return;
    }
    if (wrote_ && t->localRotation() == written_) {
        t->SetLocalRotation(input_);
    }
    input_ = t->localRotation();
    wrote_ = false;
}

void RigConstraint::Bone::SetRotation(const Quaternion& worldRotation) {
    Transform* t = transform_.get();
    if (!t) {
        return;
    }
    t->SetRotation(worldRotation);
    // Read back from the transform, so the comparison in Restore uses the local rotation it
    // actually holds.
    written_ = t->localRotation();
    wrote_ = true;
}

float RigConstraint::EffectiveWeight() const {
    return std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

}  // namespace engine
