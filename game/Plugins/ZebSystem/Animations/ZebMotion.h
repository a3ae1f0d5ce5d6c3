#pragma once
// The base of a scene's show and hide motions. The navigation manager calls Reset(kind), waits
// a frame, asks the kind's time, plays it and waits that long in real time; motions run on real
// time, so they play while the game's time scale is 0. In the base every time is 0 and every
// play does nothing.
#include "engine/core/Behaviour.h"
#include "game/Plugins/ZebSystem/Animations/AnimType.h"

class ZebMotion : public engine::Behaviour {
public:
    AnimType m_State = AnimType::NO_ANIM;

    virtual void Reset(AnimType /*animType*/) {}
    virtual float TimeShow() { return 0.0f; }
    virtual float TimeHide() { return 0.0f; }
    virtual void PlayShow() {}
    virtual void PlayHide() {}
    virtual float TimeShowBack() { return 0.0f; }
    virtual float TimeHideBack() { return 0.0f; }
    virtual void PlayShowBack() {}
    virtual void PlayHideBack() {}
};
