/*
 * Evaluates a colour ramp from two independent key lists, which may differ in length and times.
 * SetKeys sorts both lists, and Sample relies on that order to take the first key at or after the
 * requested time. Evaluate supplies the defaults for empty lists, since Sample needs at least one
 * key.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct Rgb {
    float r, g, b;
};

Rgb ColorOf(const GradientColorKey& key) {
    return {key.color.r, key.color.g, key.color.b};
}
float ValueOf(const GradientAlphaKey& key) {
    return key.alpha;
}
Rgb Mix(const Rgb& a, const Rgb& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// The same walk for both key kinds: find the keys around time, then step or blend.
template <typename Key, typename Read>
auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, Read read) {
    const auto after =
        std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return k.time >= time; });
    if (after == keys.end()) {
        return read(keys.back());
    }
    if (after == keys.begin() || mode == GradientMode::Fixed || after->time == time) {
        return read(*after);
    }
    const Key& before = *std::prev(after);
    // before.time < time < after->time holds here, so the divisor is above 0. Keys at 0 and 0.5
    // with time 0.25 give t = 0.5.
    const float t = (time - before.time) / (after->time - before.time);
    return Mix(read(before), read(*after), t);
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white, 0.0f}, {Color::white, 1.0f}},
      alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable order matters for keys sharing a time: in Blend mode the first is read at exactly
    // that time and the last just after it, which makes a hard step.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), byTime);
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), byTime);
}

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    const Rgb rgb =
        colorKeys_.empty() ? Rgb{1.0f, 1.0f, 1.0f} : Sample(colorKeys_, time, mode_, ColorOf);
    const float alpha = alphaKeys_.empty() ? 1.0f : Sample(alphaKeys_, time, mode_, ValueOf);
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine
