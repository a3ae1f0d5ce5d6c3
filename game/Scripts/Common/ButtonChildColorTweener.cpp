#include "game/Scripts/Common/ButtonChildColorTweener.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ButtonChildColorTweener::TransitionState(SelectionState state, bool instant) {
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    StartColorTween(m_Colors.ForState(state) * m_Colors.colorMultiplier, instant);
}

void ButtonChildColorTweener::StartColorTween(const engine::Color& targetColor, bool instant) {
    if (!m_TargetGraphic) {
        return;
    }
    if (fade_.isRunning()) {
        StopCoroutine(fade_);
    }
    const float duration = instant ? 0.0f : m_Colors.fadeDuration;
    if (duration <= 0.0f || !gameObject().activeInHierarchy()) {
        m_TargetGraphic->SetColor(targetColor);
        return;
    }
    fade_ = StartCoroutine(FadeColor(m_TargetGraphic->color(), targetColor, duration));
}

engine::Routine ButtonChildColorTweener::FadeColor(engine::Color from, engine::Color to,
                                                   float duration) {
    const float start = engine::Time::realtimeSinceStartup();
    while (m_TargetGraphic) {
        const float share =
            std::clamp((engine::Time::realtimeSinceStartup() - start) / duration, 0.0f, 1.0f);
        m_TargetGraphic->SetColor(from + (to - from) * share);
        if (share >= 1.0f) {
            break;
        }
        co_await engine::NextFrame{};
    }
}
