#pragma once
// Where a camera brain puts its output besides its own transform: a component on the brain's
// object (the renderer's camera) that takes the blended pose and lens each brain update.
#include "engine/camera/CameraState.h"

namespace engine {

class ICameraOutput {
public:
    virtual ~ICameraOutput() = default;
    virtual void ApplyCameraState(const CameraState& state) = 0;
};

}  // namespace engine
