#pragma once
// A toggle that also raises a plain click event before it flips, and can show its checkmark's
// parts only while it is the chosen toggle of a set.
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"

namespace GameSDK::UI {

class CustomToggle : public engine::Toggle {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::UIEvent<> onClick;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Enables the images of the checkmark's children exactly when chosenToggle is this one.
    void VerifiedCheckmark(const engine::Toggle* chosenToggle);
};

}  // namespace GameSDK::UI
