#pragma once
// A colour ramp over 0..1 (trail fades, speed tints): colour keys and alpha keys, evaluated
// separately and joined. Blend mode mixes linearly between keys; Fixed mode steps, each key's
// value holding from the previous key up to its own time. Keys are kept sorted by time.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::white;  // alpha is ignored; alpha keys give it
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
public:
    // Opaque white from 0 to 1.
    Gradient();

    // An empty list of either kind reads as opaque white for that part.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    GradientMode mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    // time is clamped to 0..1; before the first key and after the last the end keys hold.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
