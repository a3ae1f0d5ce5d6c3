/*
 * Moves its object after the target at each physics step and keeps the camera found in Awake
 * clearing to the skybox.
 */
#include "game/Scenes/LevelBuilder/CameraFollow.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"

void CameraFollow::Awake() {
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) {
        _camera = *camera;
    }
}

void CameraFollow::FixedUpdate() {
    if (const engine::Transform* followed = target.get()) {
        // The offset is added along the world axes, so it does not turn with the target.
        const engine::Vector3 desired = followed->position() + offset;
        if (isFollowing) {
            transform().SetPosition(desired);
        } else {
            transform().SetPosition(engine::Vec3::SmoothDamp(
                transform().position(), desired, velocity, smoothTime,
                std::numeric_limits<float>::infinity(), engine::Time::deltaTime()));
        }
    }
    // The check runs with or without a target, and a clear mode set elsewhere lasts only until the
    // next step.
    if (engine::Camera* camera = _camera.get();
        camera && camera->clearFlags() != engine::CameraClearFlags::Skybox) {
        camera->SetClearFlags(engine::CameraClearFlags::Skybox);
    }
}

void CameraFollow::RemapReferences(const engine::ObjectRemap& remap) {
    target = remap.Remap(target);
    _camera = remap.Remap(_camera);
}
