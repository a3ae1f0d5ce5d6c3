/*
 * Picks the end points of the four slides from the screen width and leaves the stepping to the
 * base class. At a width of 1080 a show runs from x = 1080 to 0, and a show-back from -540 to 0.
 */
#include "game/Plugins/ZebSystem/Animations/ZebHorizontalSlideAnimation.h"

#include "engine/core/Screen.h"

void ZebHorizontalSlideAnimation::PlayShow() {
    Begin(AnimType::SHOW, TimeShow());
    m_Start = {static_cast<float>(engine::Screen::width()), 0.0f};
    m_End = {0.0f, 0.0f};
    Run();
}

void ZebHorizontalSlideAnimation::PlayHide() {
    // The inherited hide time is 0, so the screen jumps to the edge instead of sliding.
    Begin(AnimType::HIDE, TimeHide());
    m_Start = {0.0f, 0.0f};
    m_End = {static_cast<float>(engine::Screen::width()), 0.0f};
    Run();
}

void ZebHorizontalSlideAnimation::PlayShowBack() {
    Begin(AnimType::SHOW_BACK, TimeShowBack());
    // The halving is done on integers: a width of 1081 gives -540.
    m_Start = {static_cast<float>(-(engine::Screen::width() / 2)), 0.0f};
    m_End = {0.0f, 0.0f};
    Run();
}

void ZebHorizontalSlideAnimation::PlayHideBack() {
    Begin(AnimType::HIDE_BACK, TimeHideBack());
    m_Start = {0.0f, 0.0f};
    m_End = {static_cast<float>(-(engine::Screen::width() / 2)), 0.0f};
    Run();
}
