#pragma once
// How a camera brain moves from one virtual camera to the next: a style (a cut, or a curve of
// the blend's progress) and a time in seconds. Custom blends name a pair of cameras by object
// name; AnyCamera stands for every camera on its side. The most specific match wins: the exact
// pair, then any camera into the new one, then the old one into any camera, else the default.
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"

namespace engine {

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };

struct CameraBlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0f;
    // Used by Custom: progress 0..1 to weight 0..1.
    AnimationCurve customCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // Takes no time: a cut.
    bool IsCut() const { return style == BlendStyle::Cut || !(time > 0.0f); }
    // The weight of the new camera at a progress of 0..1 (clamped).
    float Weight(float progress) const;
};

struct CustomBlend {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;
};

inline constexpr const char* AnyCamera = "**ANY CAMERA**";

CameraBlendDefinition FindBlend(const std::vector<CustomBlend>& custom,
                                const CameraBlendDefinition& fallback, const std::string& from,
                                const std::string& to);

}  // namespace engine
