#pragma once
// A mount on a vehicle for the rear-view camera, used while `perspective` is shown. A mount
// without a perspective is never used.
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/CameraSettings.h"

namespace VOXA {

class ReverseCameraTarget : public engine::Behaviour {
public:
    std::shared_ptr<CameraPerspective> perspective;
};

}  // namespace VOXA
