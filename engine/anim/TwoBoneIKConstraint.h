#pragma once
// Two-bone inverse kinematics (an arm or a leg): turns root and mid so that the tip reaches the
// target's position, bending towards the hint, and turns the tip towards the target's rotation.
// A target out of reach straightens the chain towards it. Weights blend each part in.
#include "engine/anim/RigConstraint.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

struct TwoBoneIKConstraintData {
    Ref<Transform> root;
    Ref<Transform> mid;
    Ref<Transform> tip;
    Ref<Transform> target;
    Ref<Transform> hint;  // optional
    float targetPositionWeight = 1.0f;
    float targetRotationWeight = 1.0f;
    float hintWeight = 1.0f;
};

class TwoBoneIKConstraint : public RigConstraint {
public:
    TwoBoneIKConstraint() = default;
    TwoBoneIKConstraint(const TwoBoneIKConstraint& other) = default;

    TwoBoneIKConstraintData data;

    void Bind() override;
    void Solve() override;
    void RemapReferences(const ObjectRemap& remap) override;

private:
    Bone root_;
    Bone mid_;
    Bone tip_;
    Ref<Transform> target_;
    Ref<Transform> hint_;
};

}  // namespace engine
