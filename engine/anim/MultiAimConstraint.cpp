/*
 * Computes a weighted aim rotation for one object and blends it over the rotation it already has.
 * Bind fixes which transforms take part; Solve restores the bone, averages the directions to the
 * sources, limits the resulting turn, adds the offset and slerps by the effective weight.
 */
#include "engine/anim/MultiAimConstraint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

void MultiAimConstraint::Bind() {
    constrained_ = Bone(data.constrainedObject.get());
    sources_.clear();
    for (const WeightedTransform& source : data.sourceObjects) {
        sources_.push_back(source.transform);
    }
}

void MultiAimConstraint::RemapReferences(const ObjectRemap& remap) {
    data.constrainedObject = remap.Remap(data.constrainedObject);
    for (WeightedTransform& source : data.sourceObjects) {
        source.transform = remap.Remap(source.transform);
    }
}

void MultiAimConstraint::Solve() {
    // Comes before the early return and before the start rotation is read, so a disabled
    // constraint still restores its bone.
    constrained_.Restore();
    const float w = EffectiveWeight();
    Transform* object = constrained_.get();
    if (!enabled() || w <= 0.0f || !object) {
        return;
    }
    const Vector3 origin = object->position();
    const Quaternion start = object->rotation();

    // Source weights are read live, by the index the source had when the rig was built.
    Vector3 direction{};
    float total = 0.0f;
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        const Transform* source = sources_[i].get();
        // Sources added or removed in the data after Bind are not picked up; an index that no
        // longer exists there counts as weight 0.
        const float sw = i < data.sourceObjects.size() ? data.sourceObjects[i].weight : 0.0f;
        if (!source || !(sw > 0.0f)) {
            continue;
        }
        // Normalising first makes the weight alone decide a source's pull, not its distance.
        direction += Vec3::Normalized(source->position() - origin) * sw;
        total += sw;
    }

    Quaternion aimed = start;
    // Sources on exactly opposite sides with equal weights cancel to a zero vector, which has no
    // direction; the start rotation is then kept.
    if (total > 0.0f && Vec3::Magnitude(direction) > 1e-6f) {
        const Vector3 aimAxis = Vec3::Normalized(data.aimAxis);
        const Vector3 upAxis = Vec3::Normalized(data.upAxis);
        // The rotation that puts the aim axis on the direction and the up axis towards up.
        const Quaternion axes = Quat::LookRotation(aimAxis, upAxis);
        const Quaternion look = Quat::LookRotation(direction / total, Vec3::Up);
        // The inverse takes the aim axis to the forward axis, and look takes forward to the
        // direction.
        const Quaternion target = look * Quat::Inverse(axes);
        // Limit the turn away from the animated pose.
        float angle = 0.0f;
        Vector3 axis{1.0f, 0.0f, 0.0f};
        Quat::ToAngleAxis(target * Quat::Inverse(start), angle, axis);
        // Takes the short way round: 350 degrees becomes -10, so the limit measures the real size
        // of the turn.
        if (angle > 180.0f) {
            angle -= 360.0f;
        }
        const float limit = std::clamp(data.limit, 0.0f, 180.0f);
        aimed = Quat::AngleAxis(std::clamp(angle, -limit, limit), axis) * start;
    }
    // Multiplied on the right, the offset turns about the object's own axes. It comes after the
    // clamp, so the limit does not cut it.
    const Quaternion withOffset = aimed * Quat::Euler(data.offset);
    constrained_.SetRotation(Quat::Slerp(start, withOffset, w));
}

}  // namespace engine
