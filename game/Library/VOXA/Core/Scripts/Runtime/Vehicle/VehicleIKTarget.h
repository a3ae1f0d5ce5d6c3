#pragma once
// Marks a point of a kit vehicle that a seated driver's hand, foot or head reaches for.
#include "engine/core/Component.h"

namespace VOXA {

enum class IKTarget { LeftHand = 0, RightHand = 1, LeftFoot = 2, RightFoot = 3, HeadLook = 4 };

class VehicleIKTarget : public engine::Component {
public:
    VehicleIKTarget() = default;
    explicit VehicleIKTarget(IKTarget kind) : target(kind) {}

    IKTarget target = IKTarget::LeftHand;
};

}  // namespace VOXA
