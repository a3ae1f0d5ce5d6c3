/*
 * Slides a screen vertically between the centre and the edge chosen by m_Direction.
 */
#include "game/Plugins/ZebSystem/Animations/ZebVerticalSlideAnimation.h"

#include "engine/core/Screen.h"

// For a height of 1920 this is 1920 from the top and -1920 from the bottom.
float ZebVerticalSlideAnimation::EdgeY() const {
    const float height = static_cast<float>(engine::Screen::height());
    return m_Direction == ZebDirection::FROM_TOP ? height : -height;
}

void ZebVerticalSlideAnimation::PlayShow() {
    Begin(AnimType::SHOW, TimeShow());
    m_Start = {0.0f, EdgeY()};
    m_End = {0.0f, 0.0f};
    Run();
}

void ZebVerticalSlideAnimation::PlayHide() {
    Begin(AnimType::HIDE, TimeHide());
    m_Start = {0.0f, 0.0f};
    m_End = {0.0f, EdgeY()};
    Run();
}
