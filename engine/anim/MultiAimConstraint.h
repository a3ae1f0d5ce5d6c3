#pragma once
// Turns one object (a head) so that its aim axis points at the weighted average direction of
// its sources, keeping its up axis towards the world's up, then turns it further by a local
// offset (degrees) and limits the aim turn to a range. The offset and the weights act at once;
// the sources and the constrained object are taken when the rig is built.
#include <vector>

#include "engine/anim/RigConstraint.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace engine {

struct WeightedTransform {
    Ref<Transform> transform;
    float weight = 1.0f;
};

struct MultiAimConstraintData {
    Ref<Transform> constrainedObject;
    std::vector<WeightedTransform> sourceObjects;
    Vector3 aimAxis{0.0f, 0.0f, 1.0f};
    Vector3 upAxis{0.0f, 1.0f, 0.0f};
    // Local turn after the aim, Euler degrees (Z, X, Y order).
    Vector3 offset{};
    // The largest aim turn away from the animated pose, degrees (0..180).
    float limit = 180.0f;
};

class MultiAimConstraint : public RigConstraint {
public:
    MultiAimConstraint() = default;
    MultiAimConstraint(const MultiAimConstraint& other) = default;

    MultiAimConstraintData data;

    void Bind() override;
    void Solve() override;
    void RemapReferences(const ObjectRemap& remap) override;

private:
    Bone constrained_;
    std::vector<Ref<Transform>> sources_;
};

}  // namespace engine
