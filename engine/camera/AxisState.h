#pragma once
// One input axis of a camera (an orbit's heading): a value in degrees kept inside its range,
// wrapping round or clamped, moved by inputAxisValue times maxSpeed degrees a second when the
// camera updates. Writing value sets it directly.
namespace engine {

struct AxisState {
    float value = 0.0f;
    float minValue = -180.0f;
    float maxValue = 180.0f;
    bool wrap = true;
    float maxSpeed = 300.0f;
    float inputAxisValue = 0.0f;

    // Applies the input for deltaTime seconds and brings the value into range.
    void Update(float deltaTime);
    float Clamped(float raw) const;
};

}  // namespace engine
