#include "game/Scripts/Camera/UpdateVCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"

namespace GameSDK {

float UpdateVCamera::RollFor(float rollDegrees) {
    const float wrapped = std::fmod(std::fmod(rollDegrees, 360.0f) + 360.0f, 360.0f);
    // Above 180 is a lean to the other side; keeping the sign rolls the view with the lean.
    const float signedRoll = wrapped > 180.0f ? wrapped - 360.0f : wrapped;
    return signedRoll * kRollShare;
}

void UpdateVCamera::Awake() {
    _camera = gameObject().GetComponent<engine::VirtualCamera>();
    engine::Transform* above = &transform();
    for (int level = 0; level < 3 && above != nullptr; ++level) {
        above = above->parent();
    }
    target = above;
}

void UpdateVCamera::FixedUpdate() {
    engine::VirtualCamera* camera = _camera.get();
    if (camera == nullptr) {
        return;
    }
    const engine::Transform* source = target ? target.get() : camera->follow.get();
    if (source == nullptr) {
        return;
    }
    // The dutch rolls the view about its own axis after the aim, so pitch and yaw stay.
    camera->lens.dutch = RollFor(engine::Quat::EulerAngles(source->rotation()).z);
}

void UpdateVCamera::RemapReferences(const engine::ObjectRemap& remap) {
    target = remap.Remap(target);
    _camera = remap.Remap(_camera);
}

}  // namespace GameSDK
