#pragma once
// A bar or radial fill: the reading (a fraction) becomes the image's fill amount. The loading
// screen's bar, the nitro meter, the throttle and brake bars and the drift gauges are these.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Gauge.h"

namespace VOXA {

class DigitalGauge : public Gauge {
public:
    engine::Ref<engine::Image> fillImage;

    // The reading is kept also without an image, so a bar wired later shows the last value.
    void SetValue(float value) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
