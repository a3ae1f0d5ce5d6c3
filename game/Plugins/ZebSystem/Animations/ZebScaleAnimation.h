#pragma once
// A popup's pop: it grows from nothing past full size (115 %) and settles at full size within
// 0.25 s of real time, coming back to the centre from where the manager parked it. The hide
// shrinks it the other way. The manager still waits the base times (0.4 s show, 0 hide).
#include "engine/math/Vector.h"
#include "game/Plugins/ZebSystem/Animations/ZebBaseAnimation.h"

class ZebScaleAnimation : public ZebBaseAnimation {
public:
    static constexpr float POP_TIME = 0.25f;

    engine::Vector3 m_BeforeEnd{1.0f};
    engine::Vector3 m_StartV3{};
    engine::Vector3 m_EndV3{1.0f};
    float m_BeforeEndTime = 0.0f;
    bool m_Reposition = false;

    void Reset(AnimType animType) override;
    void PlayShow() override;
    void PlayHide() override;

protected:
    // The scale at elapsed seconds of the running pop.
    engine::Vector3 ScaleAt(float elapsed) const;
    // The first step brings the parked popup back to the centre; every step scales it.
    void Step(float elapsed) override;
};
