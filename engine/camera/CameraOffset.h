#pragma once
// Shifts the virtual camera on the same object by an offset in camera space (x right, y up,
// z forward) after a stage of its pipeline: after the body (the aim then looks from the
// shifted place) or after the aim (default; the view keeps its direction and slides).
#include "engine/camera/CameraExtension.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class CameraOffset : public Behaviour, public ICameraExtension {
public:
    Vector3 offset{};
    CameraStage applyAfter = CameraStage::Aim;

    void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state,
                           float deltaTime) override;
};

}  // namespace engine
