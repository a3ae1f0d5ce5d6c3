/*
 * Scales the object in two linear phases, from the start scale to an overshoot and from there to
 * the end scale. The plays set the three scales and the turning point, and ScaleAt picks the phase
 * from the elapsed time.
 */
#include "game/Plugins/ZebSystem/Animations/ZebScaleAnimation.h"

#include "engine/core/Transform.h"

void ZebScaleAnimation::Reset(AnimType animType) {
    ZebBaseAnimation::Reset(animType);
    // The two back kinds fall through and keep the current scale.
    if (animType == AnimType::SHOW) {
        transform().SetLocalScale(engine::Vector3(0.0f));
    } else if (animType == AnimType::HIDE) {
        transform().SetLocalScale(engine::Vector3(1.0f));
    }
}

void ZebScaleAnimation::PlayShow() {
    Begin(AnimType::SHOW, POP_TIME);
    m_StartV3 = engine::Vector3(0.0f);
    m_EndV3 = engine::Vector3(1.0f);
    m_BeforeEnd = engine::Vector3(1.15f, 1.15f, 1.0f);
    // The overshoot is reached at 0.7 * 0.25 = 0.175 s, which leaves 0.075 s to settle.
    m_BeforeEndTime = 0.7f * m_MaxTime;
    // Must be cleared for every play, or the next one would not recentre the popup.
    m_Reposition = false;
    Run();
}

void ZebScaleAnimation::PlayHide() {
    Begin(AnimType::HIDE, POP_TIME);
    m_StartV3 = engine::Vector3(1.0f);
    m_EndV3 = engine::Vector3(0.0f);
    m_BeforeEnd = engine::Vector3(1.15f, 1.15f, 1.0f);
    m_BeforeEndTime = 0.3f * m_MaxTime;
    m_Reposition = false;
    Run();
}

engine::Vector3 ZebScaleAnimation::ScaleAt(float elapsed) const {
    if (elapsed >= m_MaxTime) {
        return m_EndV3;  // also for a zero duration, which has no first phase to show
    }
    if (elapsed <= m_BeforeEndTime) {
        // In a show, 0.0875 s is half of the first phase and gives an x scale of 0.575; 0.2125 s
        // is half of the second and gives 1.075.
        return m_StartV3 + (m_BeforeEnd - m_StartV3) * Share(elapsed, m_BeforeEndTime);
    }
    return m_BeforeEnd +
           (m_EndV3 - m_BeforeEnd) * Share(elapsed - m_BeforeEndTime, m_MaxTime - m_BeforeEndTime);
}

void ZebScaleAnimation::Step(float elapsed) {
    if (!m_Reposition) {
        SetAnchoredPosition({0.0f, 0.0f});
        m_Reposition = true;
    }
    transform().SetLocalScale(ScaleAt(elapsed));
}
