/*
 * Turns a button state into a tint, the state's colour times the multiplier, and sets it at once
 * or as a fade.
 */
#include "game/Scripts/Common/ButtonChildColorTweener.h"

#include "engine/core/GameObject.h"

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
    // Stopped before either branch, or an older fade would go on overwriting the new colour.
    fade_.Kill();
    if (instant) {
        m_TargetGraphic->SetColor(targetColor);
        return;
    }
    fade_ = engine::Tween::ColorTo(*m_TargetGraphic, targetColor, m_Colors.fadeDuration)
                .SetUpdate(true);
}
