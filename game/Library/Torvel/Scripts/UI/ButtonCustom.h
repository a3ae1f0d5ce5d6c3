#pragma once
// The button every on-screen control of the package uses: besides a click it reports the
// pointer entering, leaving, going down and up, so that a finger sliding onto a pedal takes
// effect. Disabled while held, it reports the release (and the exit) so no demand stays stuck.
#include "engine/ui/Button.h"
#include "game/Library/Torvel/Scripts/Utils/ActionExtentions.h"

namespace Mek {

class ButtonCustom : public engine::Button {
public:
    Action<> OnPointerEnterAction;
    Action<> OnPointerExitAction;
    Action<> OnPointerDownAction;
    Action<> OnPointerUpAction;

    bool PointerEnter() const { return pointerEnter_; }
    bool Pressed() const { return pressed_; }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;

private:
    bool pointerEnter_ = false;
    bool pressed_ = false;
};

}  // namespace Mek
