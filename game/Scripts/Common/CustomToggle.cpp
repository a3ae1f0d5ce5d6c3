/*
 * Puts a click event in front of the normal toggle handling and switches the checkmark's child
 * images.
 */
#include "game/Scripts/Common/CustomToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace GameSDK::UI {

void CustomToggle::OnPointerClick(engine::PointerEventData& eventData) {
    toggle = GetComponent<engine::Toggle>();
    // Raised before the base call, so listeners still read the state from before the click.
    onClick.Invoke();
    engine::Toggle::OnPointerClick(eventData);
}

void CustomToggle::VerifiedCheckmark(const engine::Toggle* chosenToggle) {
    engine::Graphic* checkmark = graphic();
    if (!checkmark) {
        return;
    }
    // Compared by address, so a null chosenToggle hides the images.
    const bool chosen = chosenToggle == this;
    engine::Transform& mark = checkmark->transform();
    for (int i = 0; i < mark.childCount(); ++i) {
        if (auto* image = mark.GetChild(i).gameObject().GetComponent<engine::Image>()) {
            image->SetEnabled(chosen);
        }
    }
}

}  // namespace GameSDK::UI
