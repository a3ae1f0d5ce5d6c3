#pragma once
// A motion sensor: the acceleration the device feels, in g (lying flat on a table reads about
// (0, 0, -1) with the screen up; the axes as the device's sensor reports them).
#include "engine/input/InputDevice.h"
#include "engine/math/Vector.h"

namespace engine {

class Accelerometer final : public InputDevice {
public:
    explicit Accelerometer(int id, std::string displayName = "Accelerometer")
        : InputDevice(id, "Accelerometer", std::move(displayName)) {}

    const Vector3& acceleration() const { return acceleration_; }

private:
    friend class InputSystem;
    void BeginFrame() override {}
    Vector3 acceleration_{0.0f};
};

}  // namespace engine
