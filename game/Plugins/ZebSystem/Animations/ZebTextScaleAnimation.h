#pragma once
// A pop for a single element: every time it is enabled it grows from nothing past full size
// and settles over 0.4 s of real time; it never moves the element.
#include "game/Plugins/ZebSystem/Animations/ZebScaleAnimation.h"

class ZebTextScaleAnimation : public ZebScaleAnimation {
public:
    void Reset(AnimType animType) override;
    void PlayShow() override;
    void PlayHide() override;
    void OnEnable() override;

protected:
    // Scales only: the element stays where it is.
    void Step(float elapsed) override;
};
