#pragma once
// A camera pose the renderer can read: world position, world rotation (dutch included) and
// lens. Virtual cameras compute one each update; the brain blends them into its output.
#include "engine/camera/LensSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

struct CameraState {
    Vector3 position{};
    Quaternion rotation = Quat::Identity;
    LensSettings lens;

    // Position and lens linearly, rotation along the shortest arc; t clamped to 0..1.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine
