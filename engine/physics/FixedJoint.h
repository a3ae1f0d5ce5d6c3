#pragma once
// Holds the connected body rigidly in the pose it had when the joint was made.
#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint final : public Joint {
public:
    FixedJoint() = default;
    FixedJoint(const FixedJoint&) = default;

    Setup setup() const override { return {}; }
};

}  // namespace engine
