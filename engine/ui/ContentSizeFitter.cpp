/*
 * Resizes a rectangle, one axis per call, to the minimum or preferred size LayoutUtility reports,
 * and is registered as a layout controller while enabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Axis 0 is horizontal. The same number indexes the size and is cast to RectTransform::Axis, so
// that enum's values must keep this order.
void ContentSizeFitter::SetLayout(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = RectTransform::Of(gameObject());
    if (fit == FitMode::Unconstrained || !rect) {
        return;
    }
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                               : LayoutUtility::GetPreferredSize(*rect, axis);
    if (rect->rect().size()[axis] != size) {
        rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
    }
}

void ContentSizeFitter::OnEnable() {
    UISystem::Get().Register(UISystem::Kind::LayoutController, *this);
}

void ContentSizeFitter::OnDisable() {
    if (UISystem* ui = UISystem::Find()) {
        ui->Unregister(UISystem::Kind::LayoutController, *this);
    }
}

}  // namespace engine
