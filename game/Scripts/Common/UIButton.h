#pragma once
// The menus' button: grows while pressed (on unscaled time, so it works while paused), can
// show a grey material while not interactable, can repeat its click while held (faster the
// longer it is held) and passes its state to child colour tweeners.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"

class UIButton : public engine::Button {
public:
    static constexpr float Time = 0.1f;  // seconds of every scale change
    static constexpr const char* GrayMaterialPath = "Materials/UIGrayBtn";

    std::vector<engine::Ref<engine::GameObject>> tweenColorObjects;
    float scale = 1.1f;
    bool isScale = true;
    bool isGray = false;
    bool isPress = false;
    std::string _uiGray;
    engine::Vector3 _originScale{1.0f};
    float elapsedTime = 0.0f;
    float holdTime = 0.0f;
    float delayClick = 0.5f;

    void Awake() override;
    void FixedUpdate() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void DoStateTransition(engine::SelectionState state, bool instant) override;

private:
    // One scale tween at a time, so a new state never fights the last one.
    void ScaleTo(const engine::Vector3& target, bool realTime);
    engine::Tween scaleTween_;
};
