/*
 * Blends the fade image between two colours in a coroutine, one step per frame. FadeIn and FadeOut
 * run the same Fade with the colours swapped, and both check _isFading, which Fade holds from its
 * first step to its last.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreenFader.h"

#include <algorithm>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"

namespace VOXA {

void UIScreenFader::FadeIn(float duration) {
    if (!_isFading) {
        StartCoroutine(Fade(endColor, startColor, duration));
    }
}

void UIScreenFader::FadeOut(float duration) {
    if (!_isFading) {
        StartCoroutine(Fade(startColor, endColor, duration));
    }
}

engine::Routine UIScreenFader::Fade(engine::Color from, engine::Color to, float duration) {
    if (!fadeImage) {
        Logger::LogWarning(*this,
                           "Cannot perform fade because the fade image has not been assigned!");
        co_return;
    }
    _isFading = true;
    float timer = 0.0f;
    while (timer < duration) {
        timer += ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        // With a duration of 2 and a timer of 0.5, t is 0.25. A last frame that overshoots to 2.1
        // is clamped to 1, so the fade ends exactly on the target colour.
        const float t = std::clamp(timer / duration, 0.0f, 1.0f);
        if (engine::Image* image = fadeImage.get()) {
            image->SetColor(
                engine::Color{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                              from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t});
        }
        co_await engine::NextFrame{};
    }
    _isFading = false;
}

void UIScreenFader::RemapReferences(const engine::ObjectRemap& remap) {
    fadeImage = remap.Remap(fadeImage);
}

}  // namespace VOXA
