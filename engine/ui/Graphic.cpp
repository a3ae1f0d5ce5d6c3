/*
 * Works out a graphic's final colour from its own colour, a cross fade and its canvas groups, and
 * finds its rect and canvas. A fade has no per-frame step: CrossFadeColor stores its ends and
 * start time, and each read computes the colour from the time elapsed.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

double ClockNow(bool realTime) {
    if (!Engine::Exists()) {
        return 0.0;
    }
    const auto& time = Engine::Instance().time();
    return realTime ? time.unscaledTime : time.time;
}

}  // namespace

// A two-second fade gives 0.25 after half a second and stays at 1 once over. Zero duration counts
// as finished, which avoids a division by zero.
float Graphic::FadeProgress() const {
    if (fadeDuration_ <= 0.0f) {
        return 1.0f;
    }
    const double elapsed = ClockNow(fadeRealTime_) - fadeStart_;
    return std::clamp(static_cast<float>(elapsed / fadeDuration_), 0.0f, 1.0f);
}

Color Graphic::crossFadeColor() const {
    return LerpUnclamped(fadeFrom_, fadeTo_, FadeProgress());
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale,
                             bool useAlpha, bool useRGB) {
    // Read before the fade fields are overwritten, so interrupting a running fade continues from
    // the current colour without a jump.
    const Color now = crossFadeColor();
    Color wanted = target;
    if (!useRGB) {
        wanted.r = now.r;
        wanted.g = now.g;
        wanted.b = now.b;
    }
    if (!useAlpha) {
        wanted.a = now.a;
    }
    fadeFrom_ = now;
    fadeTo_ = wanted;
    fadeRealTime_ = ignoreTimeScale;
    fadeStart_ = ClockNow(ignoreTimeScale);
    fadeDuration_ = std::max(0.0f, duration);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color{1.0f, 1.0f, 1.0f, alpha}, duration, ignoreTimeScale, true, false);
}

Color Graphic::finalColor() const {
    Color result = color_ * crossFadeColor();
    result.a *= CanvasGroup::Combined(gameObject()).alpha;
    return result;
}

RectTransform& Graphic::rectTransform() const {
    if (RectTransform* rect = RectTransform::Of(gameObject())) {
        return *rect;
    }
    return gameObject().AddComponent<RectTransform>();
}

// A disabled canvas is passed over in favour of one further up.
Canvas* Graphic::canvas() const {
    for (const Transform* at = &transform(); at; at = at->parent()) {
        if (auto* found = at->gameObject().GetComponent<Canvas>(); found && found->enabled()) {
            return found;
        }
    }
    return nullptr;
}

void Graphic::Awake() {
    rectTransform();
}

}  // namespace engine
