#pragma once
// A dial with a needle: the reading is in degrees, positive readings turning the needle
// clockwise (the needle's z angle is the negative reading; its x and y angles are kept).
// Without a needle nothing happens, and the last reading stays.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/Gauge.h"

namespace VOXA {

class AnalogGauge : public Gauge {
public:
    engine::Ref<engine::Transform> needle;

    void SetValue(float value) override;
    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace VOXA
