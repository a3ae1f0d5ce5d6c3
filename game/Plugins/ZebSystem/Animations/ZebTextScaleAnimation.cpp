/*
 * Plays the two-phase pop on an element each time it is enabled, using the inherited times instead
 * of the popup's own and leaving the position alone.
 */
#include "game/Plugins/ZebSystem/Animations/ZebTextScaleAnimation.h"

#include "engine/core/Transform.h"

void ZebTextScaleAnimation::Reset(AnimType animType) {
    ZebScaleAnimation::Reset(animType);
}

void ZebTextScaleAnimation::PlayShow() {
    Begin(AnimType::SHOW, TimeShow());
    m_StartV3 = engine::Vector3(0.0f);
    m_EndV3 = engine::Vector3(1.0f);
    m_BeforeEnd = engine::Vector3(1.15f, 1.15f, 1.0f);
    m_BeforeEndTime = 0.7f * m_MaxTime;
    // Applied at once, since the element would otherwise keep its old scale until the first tween
    // step.
    transform().SetLocalScale(m_StartV3);
    Run();
}

void ZebTextScaleAnimation::PlayHide() {
    // The hide time is 0, so ScaleAt returns the end scale straight away and no overshoot is seen.
    Begin(AnimType::HIDE, TimeHide());
    m_StartV3 = engine::Vector3(1.0f);
    m_EndV3 = engine::Vector3(0.0f);
    m_BeforeEnd = engine::Vector3(1.15f, 1.15f, 1.0f);
    m_BeforeEndTime = 0.3f * m_MaxTime;
    Run();
}

void ZebTextScaleAnimation::Step(float elapsed) {
    transform().SetLocalScale(ScaleAt(elapsed));
}

void ZebTextScaleAnimation::OnEnable() {
    PlayShow();
}
