/*
 * Blends two lenses field by field with one clamped t; the projection has no in-between, so from t
 * = 0.5 on it is b's.
 */
#include "engine/camera/LensSettings.h"

#include "engine/math/Mathf.h"

namespace engine {

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    t = Mathf::Clamp01(t);
    LensSettings lens;
    lens.fieldOfView = Mathf::Lerp(a.fieldOfView, b.fieldOfView, t);
    lens.nearClipPlane = Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t);
    lens.farClipPlane = Mathf::Lerp(a.farClipPlane, b.farClipPlane, t);
    lens.orthographicSize = Mathf::Lerp(a.orthographicSize, b.orthographicSize, t);
    lens.orthographic = t < 0.5f ? a.orthographic : b.orthographic;
    // Takes the short way round: 350 to 10 rolls through 0, not through 180.
    lens.dutch = Mathf::LerpAngle(a.dutch, b.dutch, t);
    return lens;
}

}  // namespace engine
