/*
 * Blends two camera states; t is clamped up front so that position, rotation and lens share the
 * same progress.
 */
#include "engine/camera/CameraState.h"

#include "engine/math/Mathf.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    t = Mathf::Clamp01(t);
    CameraState state;
    state.position = Vec3::Lerp(a.position, b.position, t);
    state.rotation = Quat::Slerp(a.rotation, b.rotation, t);
    state.lens = LensSettings::Lerp(a.lens, b.lens, t);
    return state;
}

}  // namespace engine
