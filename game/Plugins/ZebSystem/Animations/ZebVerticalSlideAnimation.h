#pragma once
// A screen that slides in from the top or bottom edge and out to it; it does not move while a
// screen is added above it.
#include "game/Plugins/ZebSystem/Animations/ZebBaseAnimation.h"

enum class ZebDirection { FROM_BOTTOM = 0, FROM_TOP = 1 };

class ZebVerticalSlideAnimation : public ZebBaseAnimation {
public:
    ZebDirection m_Direction = ZebDirection::FROM_BOTTOM;

    void PlayShow() override;
    void PlayHide() override;

private:
    float EdgeY() const;
};
