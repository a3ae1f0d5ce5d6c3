/*
 * Runs a timed UI motion on a tween. A play calls Begin, sets its end points and then calls Run,
 * which reads the length that Begin stored; each tween step goes to the virtual Step, so a derived
 * class can replace the slide with another effect.
 */
#include "game/Plugins/ZebSystem/Animations/ZebBaseAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"

void ZebBaseAnimation::Awake() {
    if (!m_RectTrans) {
        m_RectTrans = engine::RectTransform::Of(gameObject());
    }
}

void ZebBaseAnimation::Start() {
    // With no scene manager to play the motion, the object shows itself.
    if (!ZebSceneManager::Instance()) {
        PlayShow();
    }
}

void ZebBaseAnimation::Reset(AnimType /*animType*/) {
    if (!m_RectTrans) {
        m_RectTrans = engine::RectTransform::Of(gameObject());
    }
}

void ZebBaseAnimation::Step(float elapsed) {
    SetAnchoredPosition(m_Start + (m_End - m_Start) * Share(elapsed, m_MaxTime));
}

void ZebBaseAnimation::Run() {
    // A motion still running is stopped first; otherwise two tweens would write the pose, and the
    // older one's completion would mark the new motion idle.
    m_Tween.Kill();
    // Running from 0 to m_MaxTime in m_MaxTime seconds with linear ease makes the tweened number
    // the elapsed seconds that Step expects.
    m_Tween = engine::Tween::Number(0.0f, m_MaxTime, m_MaxTime, [this](float e) { Step(e); })
                  .SetEase(engine::Ease::Linear)
                  .SetUpdate(true)
                  .SetTarget(*this)
                  .OnComplete([this] { m_State = AnimType::NO_ANIM; });
}

void ZebBaseAnimation::Begin(AnimType kind, float duration) {
    m_State = kind;
    m_Time = engine::Time::realtimeSinceStartup();
    m_MaxTime = duration;
}

float ZebBaseAnimation::Share(float elapsed, float duration) {
    if (duration <= 0.0f) {
        return 1.0f;
    }
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

void ZebBaseAnimation::SetAnchoredPosition(const engine::Vector2& position) {
    if (m_RectTrans) {
        m_RectTrans->SetAnchoredPosition(position);
    }
}
