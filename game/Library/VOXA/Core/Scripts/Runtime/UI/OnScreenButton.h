#pragma once
// A touch button of the driving HUD (throttle, brake, steer left or right, nitro, gears,
// reposition): while a finger holds it, the input control its path names reads `value`;
// releasing it (or the button going away) lets the control go.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace VOXA {

class OnScreenButton : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    std::string controlPath;
    float value = 1.0f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;

    bool IsHeld() const { return held_; }

private:
    bool held_ = false;
};

}  // namespace VOXA
