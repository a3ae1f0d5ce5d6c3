/*
 * Passes a gauge's reading on to an image's fill amount.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/DigitalGauge.h"

#include "engine/core/Instantiate.h"

namespace VOXA {

void DigitalGauge::SetValue(float value) {
    Gauge::SetValue(value);
    if (engine::Image* image = fillImage.get()) {
        // Uses _reading and not the raw argument, so the image shows what the base class made of
        // the value.
        image->SetFillAmount(_reading);
    }
}

void DigitalGauge::RemapReferences(const engine::ObjectRemap& remap) {
    fillImage = remap.Remap(fillImage);
}

}  // namespace VOXA
