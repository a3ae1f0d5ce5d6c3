/*
 * Turns the object once per LateUpdate from the camera's current position. CameraTransform keeps
 * the camera it found and searches again only when that reference is empty, so Start merely does
 * the first search early.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/BillboardObject.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

namespace VOXA {

void BillboardObject::Start() {
    CameraTransform();
}

engine::Transform* BillboardObject::CameraTransform() {
    if (!_camera) {
        if (auto* brain = engine::FindObjectOfType<engine::CameraBrain>()) {
            _camera = engine::Ref<engine::Component>(*brain);
        } else if (engine::Camera* main = engine::Camera::main()) {
            _camera = engine::Ref<engine::Component>(*main);
        }
    }
    return _camera ? &_camera->transform() : nullptr;
}

void BillboardObject::LateUpdate() {
    const engine::Transform* camera = CameraTransform();
    if (camera == nullptr) {
        return;
    }
    const engine::Vector3 position = transform().position();
    // In the camera's own space a negative z lies behind it.
    if (camera->InverseTransformPoint(position).z < 0.0f) {
        return;
    }
    engine::Vector3 direction = camera->position() - position;
    if (ignoreYAxis) {
        direction.y = 0.0f;
    }
    // A near-zero direction gives no rotation to look along. With ignoreYAxis this also covers a
    // camera straight above or below.
    if (glm::dot(direction, direction) < 1e-10f) {
        return;
    }
    transform().SetRotation(engine::Quat::LookRotation(-direction));
}

}  // namespace VOXA
