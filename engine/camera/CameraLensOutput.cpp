/*
 * Passes the blended lens on to the rendering camera beside it; dutch is left out because
 * VirtualCamera::UpdateCameraState has already turned it into part of the state's rotation.
 */
#include "engine/camera/CameraLensOutput.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraLensOutput::ApplyCameraState(const CameraState& state) {
    Camera* camera = gameObject().GetComponent<Camera>();
    if (camera == nullptr || !enabled()) {
        return;
    }
    camera->SetFieldOfView(state.lens.fieldOfView);
    camera->SetNearClipPlane(state.lens.nearClipPlane);
    camera->SetFarClipPlane(state.lens.farClipPlane);
    camera->SetOrthographic(state.lens.orthographic);
    camera->SetOrthographicSize(state.lens.orthographicSize);
}

}  // namespace engine
