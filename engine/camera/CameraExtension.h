#pragma once
// A component on a virtual camera's object that adds to the camera's pipeline. After each
// stage (body: position, aim: rotation, noise: shake, finalize: the end) the camera hands its
// state to every enabled extension on its object, in component order, which may change it.
// What extensions change is not written back to the camera's transform, so nothing piles up.
#include "engine/camera/CameraState.h"

namespace engine {

class VirtualCamera;

enum class CameraStage { Body, Aim, Noise, Finalize };

class ICameraExtension {
public:
    virtual ~ICameraExtension() = default;
    virtual void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                   float deltaTime) = 0;
};

}  // namespace engine
