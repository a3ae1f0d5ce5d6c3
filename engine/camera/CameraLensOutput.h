#pragma once
// Puts a camera brain's output onto the rendering camera on the same object: the brain already
// moves the object, this copies the lens (field of view, clip planes, projection). Add it next
// to the brain on the scene's real camera; without it the real camera keeps its own lens.
#include "engine/camera/ICameraOutput.h"
#include "engine/core/Behaviour.h"

namespace engine {

class CameraLensOutput : public Behaviour, public ICameraOutput {
public:
    void ApplyCameraState(const CameraState& state) override;
};

}  // namespace engine
