/*
 * Switches one camera between drawing into a texture and drawing over the main view. Two events
 * feed it: one says whether the shown perspective permits looking back, the other gives the
 * vertical look input. Both handlers only store their value; Update combines them each frame and
 * applies the resulting mode.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/ReverseCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/ReverseCameraTarget.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Events/VOXAEvents.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"

namespace VOXA {

void ReverseCamera::Awake() {
    _camera = gameObject().GetComponent<engine::Camera>();
}

void ReverseCamera::Start() {
    if (engine::Camera* camera = _camera.get()) {
        camera->SetTargetTexture(texture);
    }
}

void ReverseCamera::OnEnable() {
    VOXAEvents::OnCameraPerspectiveChanged.AddListener(*this,
                                                       &ReverseCamera::OnCameraPerspectiveChanged);
    // The owner pointer identifies this lambda, so OnDisable can remove it without keeping a copy.
    InputManager::CameraLookEvent.AddListener(this, [this](engine::Vector2 look) { OnLook(look); });
}

void ReverseCamera::OnDisable() {
    VOXAEvents::OnCameraPerspectiveChanged.RemoveListener(
        *this, &ReverseCamera::OnCameraPerspectiveChanged);
    InputManager::CameraLookEvent.RemoveListener(this);
}

void ReverseCamera::Update() {
    // Reapplied every frame, so a manager or output camera that appears later is still picked up.
    SetRenderTextureMode(!LookingBack());
}

void ReverseCamera::OnCameraPerspectiveChanged(CameraPerspective& perspective) {
    _canLookBack = perspective.reverseCameraOnLookBack;
}

void ReverseCamera::SetRenderTextureMode(bool on) {
    const CameraManager* manager = CameraManager::Instance();
    engine::Camera* camera = _camera.get();
    if (manager == nullptr || camera == nullptr) {
        return;
    }
    camera->SetTargetTexture(on ? texture : nullptr);
    const engine::CameraBrain* brain = manager->Camera();
    engine::Camera* output = brain ? brain->gameObject().GetComponent<engine::Camera>() : nullptr;
    if (output == nullptr) {
        return;
    }
    // The depth is relative to the output camera: with the output at 0, this camera sits at -1
    // while drawing the mirror and at 1 while looking back.
    camera->SetDepth(output->depth() + (on ? -1.0f : 1.0f));
    output->SetEnabled(on);
}

void ReverseCamera::SetTarget(ReverseCameraTarget& target) {
    if (!target.perspective) {
        return;
    }
    transform().SetParent(&target.transform(), false);
}

void ReverseCamera::RemapReferences(const engine::ObjectRemap& remap) {
    _camera = remap.Remap(_camera);
}

}  // namespace VOXA
