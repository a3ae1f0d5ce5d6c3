#pragma once
// Gives a child graphic of a button its own colours for the button's states: the button passes
// each state on and the graphic fades to that state's colour on unscaled time (so it works
// while the game is paused).
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SelectionTransition.h"
#include "engine/ui/Tween.h"

class ButtonChildColorTweener : public engine::Behaviour {
public:
    using SelectionState = engine::SelectionState;

    engine::Ref<engine::Graphic> m_TargetGraphic;
    engine::ColorBlock m_Colors;

    void TransitionState(SelectionState state, bool instant);
    void StartColorTween(const engine::Color& targetColor, bool instant);

private:
    engine::Tween fade_;
};
