#pragma once
// Clips what lies below it to its object's rectangle: pointer hits outside it do not reach its
// children (drawing clips with the renderer). showMaskGraphic says whether the mask's own image
// is drawn; a hidden mask graphic still clips.
#include "engine/core/Behaviour.h"
#include "engine/ui/IRaycastFilter.h"

namespace engine {

class Mask : public Behaviour, public IRaycastFilter {
public:
    Mask() = default;
    Mask(const Mask& other) = default;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
