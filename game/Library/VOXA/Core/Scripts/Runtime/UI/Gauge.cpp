#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Gauge.h"

#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/math/Mathf.h"

namespace VOXA {

void Gauge::SetValue(float value) {
    value_ = std::isnan(value) ? 0.0f : engine::Mathf::Clamp01(value);
    if (engine::Image* image = fillImage.get()) {
        image->SetFillAmount(value_);
    }
}

void Gauge::RemapReferences(const engine::ObjectRemap& remap) {
    fillImage = remap.Remap(fillImage);
}

}  // namespace VOXA
