/*
 * Turns a gauge's reading into the z rotation of its needle.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/AnalogGauge.h"

#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"

namespace VOXA {

void AnalogGauge::SetValue(float value) {
    engine::Transform* dial = needle.get();
    if (dial == nullptr) {
        return;
    }
    // The base class has to take the value first, since the rotation below uses _reading; a
    // reading of 90 gives a z angle of -90.
    Gauge::SetValue(value);
    const engine::Vector3 euler = dial->localEulerAngles();
    dial->SetLocalRotation(engine::Quat::Euler(euler.x, euler.y, -_reading));
}

void AnalogGauge::RemapReferences(const engine::ObjectRemap& remap) {
    needle = remap.Remap(needle);
}

}  // namespace VOXA
