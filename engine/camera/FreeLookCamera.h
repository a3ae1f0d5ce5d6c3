#pragma once
// A free-look orbit camera: places the virtual camera on its object round its follow target by
// two axes. The horizontal axis is the orbit's heading in degrees (wrapping; 0 is behind the
// target's world -Z side), the vertical axis runs from 0 (the bottom ring) through 0.5 (the
// middle ring) to 1 (the top ring), each ring a height above the target and a radius. Both
// axes move by their input values as the camera updates (see CameraInputProvider). The body's
// follow offset is written every frame in Update, before the brain shows the camera, in the
// world's frame.
#include "engine/camera/AxisState.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class FreeLookCamera : public Behaviour {
public:
    struct Orbit {
        float height = 0.0f;
        float radius = 1.0f;
    };

    AxisState m_XAxis{
        .value = 0.0f, .minValue = -180.0f, .maxValue = 180.0f, .wrap = true, .maxSpeed = 300.0f};
    AxisState m_YAxis{
        .value = 0.5f, .minValue = 0.0f, .maxValue = 1.0f, .wrap = false, .maxSpeed = 2.0f};
    Orbit topRig{3.0f, 2.5f};
    Orbit middleRig{1.5f, 4.5f};
    Orbit bottomRig{0.3f, 4.0f};

    // The follow offset for the axes' current values.
    Vector3 OrbitOffset() const;

    void Update() override;
};

}  // namespace engine
