#pragma once
// A marker point on a vehicle that the cameras of the listed perspectives follow and look at.
// Usually on a child object; `offset` goes into the perspective camera's offset extension when
// the view is shown. The perspectives are the shared camera settings' assets.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/CameraSettings.h"

namespace VOXA {

class CameraPerspectiveTarget : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<CameraPerspective>> perspectives;
    engine::Vector3 offset{};

    bool Lists(const CameraPerspective& perspective) const {
        for (const auto& listed : perspectives) {
            if (listed.get() == &perspective) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace VOXA
