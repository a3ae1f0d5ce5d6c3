#include "engine/anim/TwoBoneIKConstraint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float kEpsilon = 1e-5f;

float AngleBetween(const Vector3& a, const Vector3& b) {
    const float la = Vec3::Magnitude(a);
    const float lb = Vec3::Magnitude(b);
    if (la < kEpsilon || lb < kEpsilon) {
        return 0.0f;
    }
    return std::acos(std::clamp(Vec3::Dot(a, b) / (la * lb), -1.0f, 1.0f));
}

// Any unit vector at right angles to v.
Vector3 Perpendicular(const Vector3& v) {
    const Vector3 other = std::fabs(v.x) < 0.9f ? Vec3::Right : Vec3::Up;
    return Vec3::Normalized(Vec3::Cross(v, other));
}

}  // namespace

void TwoBoneIKConstraint::Bind() {
    root_ = Bone(data.root.get());
    mid_ = Bone(data.mid.get());
    tip_ = Bone(data.tip.get());
    target_ = data.target;
    hint_ = data.hint;
}

void TwoBoneIKConstraint::RemapReferences(const ObjectRemap& remap) {
    data.root = remap.Remap(data.root);
    data.mid = remap.Remap(data.mid);
    data.tip = remap.Remap(data.tip);
    data.target = remap.Remap(data.target);
    data.hint = remap.Remap(data.hint);
}

void TwoBoneIKConstraint::Solve() {
    root_.Restore();
    mid_.Restore();
    tip_.Restore();
    const float w = EffectiveWeight();
    Transform* a = root_.get();
    Transform* b = mid_.get();
    Transform* c = tip_.get();
    Transform* target = target_.get();
    if (!enabled() || w <= 0.0f || !a || !b || !c || !target) {
        return;
    }
    const float positionWeight = w * Mathf::Clamp01(data.targetPositionWeight);
    const float rotationWeight = w * Mathf::Clamp01(data.targetRotationWeight);

    const Vector3 aPos = a->position();
    const Vector3 bPos = b->position();
    const Vector3 cPos = c->position();
    const Vector3 goal = Vec3::Lerp(cPos, target->position(), positionWeight);

    const float upper = Vec3::Distance(aPos, bPos);
    const float lower = Vec3::Distance(bPos, cPos);
    if (upper < kEpsilon || lower < kEpsilon) {
        return;
    }
    const float reach = std::clamp(Vec3::Distance(aPos, goal), std::fabs(upper - lower) + kEpsilon,
                                   upper + lower - kEpsilon);

    // Bend the mid joint to the angle that puts the tip at the goal's distance from the root
    // (law of cosines), about the axis the chain already bends around.
    const Vector3 toRoot = aPos - bPos;
    const Vector3 toTip = cPos - bPos;
    const float current = AngleBetween(toRoot, toTip);
    const float wanted = std::acos(std::clamp(
        (upper * upper + lower * lower - reach * reach) / (2.0f * upper * lower), -1.0f, 1.0f));
    Vector3 bendAxis = Vec3::Cross(toRoot, toTip);
    if (Vec3::Magnitude(bendAxis) < kEpsilon) {
        // A straight chain has no bend plane: take the hint's, else any.
        const Vector3 towardsHint = hint_ ? hint_->position() - bPos : Vector3{};
        bendAxis = Vec3::Cross(toRoot, towardsHint);
        if (Vec3::Magnitude(bendAxis) < kEpsilon) {
            bendAxis = Perpendicular(toRoot);
        }
    }
    bendAxis = Vec3::Normalized(bendAxis);
    mid_.SetRotation(Quat::AngleAxis((wanted - current) * Mathf::Rad2Deg, bendAxis) *
                     b->rotation());

    // Swing the root so that the tip points at the goal.
    root_.SetRotation(Quat::FromToRotation(c->position() - aPos, goal - aPos) * a->rotation());

    // Turn the chain about the root-goal line so that the mid joint leans towards the hint.
    const float hintWeight = w * Mathf::Clamp01(data.hintWeight);
    if (Transform* hint = hint_.get(); hint && hintWeight > 0.0f) {
        const Vector3 axis = Vec3::Normalized(goal - aPos);
        const Vector3 midNow = Vec3::ProjectOnPlane(b->position() - aPos, axis);
        const Vector3 hintDir = Vec3::ProjectOnPlane(hint->position() - aPos, axis);
        if (Vec3::Magnitude(midNow) > kEpsilon && Vec3::Magnitude(hintDir) > kEpsilon) {
            const float angle = Vec3::SignedAngle(midNow, hintDir, axis);
            root_.SetRotation(Quat::AngleAxis(angle * hintWeight, axis) * a->rotation());
        }
    }

    // The tip turns with the chain, then towards the target's rotation.
    if (rotationWeight > 0.0f) {
        tip_.SetRotation(Quat::Slerp(c->rotation(), target->rotation(), rotationWeight));
    }
}

}  // namespace engine
