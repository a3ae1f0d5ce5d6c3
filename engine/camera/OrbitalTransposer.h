#pragma once
// Makes the virtual camera on the same object orbit its follow target: the body's follow offset
// is turned about the binding's up axis by the heading (xAxis.value plus headingBias, degrees),
// clockwise seen from above: at 90 a camera that sat behind the target is on its left. Game
// code writes the heading, or feeds the axis input that the camera applies as it updates.
#include "engine/camera/AxisState.h"
#include "engine/core/Behaviour.h"

namespace engine {

class OrbitalTransposer : public Behaviour {
public:
    AxisState xAxis;
    float headingBias = 0.0f;

    float heading() const { return xAxis.value + headingBias; }
};

}  // namespace engine
