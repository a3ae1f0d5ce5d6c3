#pragma once
// A screen that slides in from the right edge and out to it; the screen beneath moves half a
// screen to the left while one is added above it and comes back when that one closes.
#include "game/Plugins/ZebSystem/Animations/ZebBaseAnimation.h"

class ZebHorizontalSlideAnimation : public ZebBaseAnimation {
public:
    void PlayShow() override;
    void PlayHide() override;
    void PlayShowBack() override;
    void PlayHideBack() override;
};
