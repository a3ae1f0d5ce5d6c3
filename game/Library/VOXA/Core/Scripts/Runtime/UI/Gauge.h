#pragma once
// The kit's bar or dial widget: shows a value from 0 to 1 as the fill of an image (a bar with a
// horizontal or vertical fill, a dial with a radial one). The loading screen feeds it the load
// progress every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace VOXA {

class Gauge : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fillImage;

    // Clamped to 0..1 (a value that is not a number counts as 0), then shown as the fill.
    void SetValue(float value);
    float value() const { return value_; }

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    float value_ = 0.0f;
};

}  // namespace VOXA
