#pragma once
// The base of a rig constraint: a component under a RigBuilder that, after the animator has
// written the pose, turns some bones towards its targets, blended in by weight (0..1). The
// objects a constraint uses are taken when the rig is built: after changing targets or
// sources, rebuild the rig (RigBuilder::Build); weights and offsets act at once. A constraint
// starts each evaluation from the bones' animated pose, never from what it wrote last time,
// so that partial weights do not pile up frame after frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {

class RigConstraint : public Behaviour {
public:
    float weight = 1.0f;

    // Takes the objects the constraint will use (called by the rig's build).
    virtual void Bind() = 0;
    // Applies the constraint to the current pose (called by the rig's evaluation).
    virtual void Solve() = 0;

protected:
    RigConstraint() = default;
    RigConstraint(const RigConstraint& other) = default;

    // A bone the constraint writes: what it found there before writing, and what it wrote.
    class Bone {
    public:
        Bone() = default;
        explicit Bone(Transform* transform) : transform_(transform) {}
        Transform* get() const { return transform_.get(); }
        explicit operator bool() const { return static_cast<bool>(transform_); }
        // Puts back the pose the constraint started from last time when nothing else has
        // written the bone since, so the solve sees the animated pose.
        void Restore();
        void SetRotation(const Quaternion& worldRotation);

    private:
        Ref<Transform> transform_;
        Quaternion input_ = Quat::Identity;
        Quaternion written_ = Quat::Identity;
        bool wrote_ = false;
    };

    float EffectiveWeight() const;
};

}  // namespace engine
