#pragma once
// The base of the kit's dials and bars: maps a value range onto a reading range (a needle's
// degrees, a bar's fill). The reading is the value's place in its range, clamped to the range's
// ends, carried onto the readings; a range whose ends are equal always reads its minimum, and a
// value that is not a number counts as the range's start.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace VOXA {

class Gauge : public engine::Behaviour {
public:
    // x: the reading at the minimum value, y: at the maximum.
    engine::Vector2 minMaxReading{0.0f, 1.0f};
    engine::Vector2 minMaxValue{0.0f, 1.0f};

    virtual void SetValue(float value);
    // The last reading.
    float Value() const { return _reading; }
    float value() const { return _reading; }

    // The reading of a value for the given ranges.
    static float Reading(float value, const engine::Vector2& minMaxValue,
                         const engine::Vector2& minMaxReading);

protected:
    Gauge() = default;
    Gauge(const Gauge& other) = default;

    float _reading = 0.0f;
};

}  // namespace VOXA
