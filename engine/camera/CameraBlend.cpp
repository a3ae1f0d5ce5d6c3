/*
 * Turns a blend's progress into the new camera's weight, and picks the blend for a pair of camera
 * names by one pass over the custom list, remembering wildcard matches along the way.
 */
#include "engine/camera/CameraBlend.h"

#include "engine/math/Mathf.h"

namespace engine {

float CameraBlendDefinition::Weight(float progress) const {
    const float t = Mathf::Clamp01(progress);
    switch (style) {
        case BlendStyle::Cut:
            return 1.0f;
        case BlendStyle::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
        case BlendStyle::EaseIn:
            // Flat at the start, straight at the end.
            return t * t * (2.0f - t);
        case BlendStyle::EaseOut:
            // EaseIn mirrored, straight at the start and flat at the end: at t = 0.5 it gives
            // 0.625 where EaseIn gives 0.375.
            return t * (1.0f + t - t * t);
        case BlendStyle::HardIn:
            return t * t * t;
        case BlendStyle::HardOut: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case BlendStyle::Linear:
            return t;
        case BlendStyle::Custom:
            return Mathf::Clamp01(customCurve.Evaluate(t));
    }
    return t;
}

CameraBlendDefinition FindBlend(const std::vector<CustomBlend>& custom,
                                const CameraBlendDefinition& fallback, const std::string& from,
                                const std::string& to) {
    const CustomBlend* anyFrom = nullptr;
    const CustomBlend* anyTo = nullptr;
    for (const CustomBlend& entry : custom) {
        // An exact pair can return at once, but a wildcard must wait until the whole list has been
        // searched. Among equal matches the first in the list wins.
        if (entry.from == from && entry.to == to) {
            return entry.blend;
        }
        if (!anyFrom && entry.from == AnyCamera && entry.to == to) {
            anyFrom = &entry;
        }
        if (!anyTo && entry.from == from && entry.to == AnyCamera) {
            anyTo = &entry;
        }
    }
    if (anyFrom) {
        return anyFrom->blend;
    }
    if (anyTo) {
        return anyTo->blend;
    }
    return fallback;
}

}  // namespace engine
