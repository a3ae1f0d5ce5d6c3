#include "game/Scripts/Common/UIButton.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/Scripts/Common/ButtonChildColorTweener.h"

void UIButton::Awake() {
    engine::Button::Awake();
    _uiGray = GrayMaterialPath;
    _originScale = transform().localScale();
}

void UIButton::DoStateTransition(engine::SelectionState state, bool instant) {
    engine::Button::DoStateTransition(state, instant);
    for (const auto& object : tweenColorObjects) {
        if (!object) {
            continue;
        }
        if (auto* tweener = object->GetComponent<ButtonChildColorTweener>()) {
            tweener->TransitionState(state, instant);
        }
    }
    if (!isScale) {
        return;
    }
    switch (state) {
        case engine::SelectionState::Normal:
        case engine::SelectionState::Selected:
            ScaleTo(_originScale, true);
            break;
        case engine::SelectionState::Pressed:
            ScaleTo(_originScale * scale, true);
            break;
        case engine::SelectionState::Highlighted:
        case engine::SelectionState::Disabled:
            break;
    }
}

void UIButton::FixedUpdate() {
    const float step = engine::Time::deltaTime();
    if (isGray) {
        if (engine::Graphic* graphic = targetGraphic()) {
            graphic->SetMaterial(IsInteractable() ? std::string() : _uiGray);
        }
        ScaleTo(_originScale, false);
    }
    if (!isPress) {
        return;
    }
    if (!IsPressed()) {
        holdTime = 0.0f;
        elapsedTime = 0.0f;
        return;
    }
    holdTime += step;
    delayClick = holdTime > 1.0f ? 0.025f : holdTime > 0.5f ? 0.05f : 0.1f;
    elapsedTime += step;
    if (elapsedTime >= delayClick) {
        elapsedTime = 0.0f;
        onClick.Invoke();
        ScaleTo(_originScale * scale, true);
    }
}

void UIButton::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Button::OnPointerClick(eventData);
}

void UIButton::ScaleTo(const engine::Vector3& target, bool realTime) {
    scaleTween_.Kill();
    scaleTween_ = engine::Tween::Scale(transform(), target, Time).SetUpdate(realTime);
}
