#pragma once
// A touch surface. Each finger down gets the lowest finger id not in use (0, 1, ...) for as
// long as it touches; a touch is Began in its first frame, Moved or Stationary after, and
// Ended or Canceled for one last frame. Positions in window pixels from the bottom left.
#include <cstdint>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 startPosition{0.0f};
    Vector2 deltaPosition{0.0f};  // this frame
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1.0f;
    double startTime = 0.0;
};

class Touchscreen final : public InputDevice {
public:
    explicit Touchscreen(int id, std::string displayName = "Touchscreen")
        : InputDevice(id, "Touchscreen", std::move(displayName)) {}

    // This frame's touches, in the order fingers went down.
    const std::vector<Touch>& touches() const { return touches_; }
    // The first finger still down (or lifted this frame), or null.
    const Touch* primaryTouch() const { return touches_.empty() ? nullptr : &touches_.front(); }

private:
    friend class InputSystem;
    struct Finger {
        std::int64_t source;  // the platform's id for the finger
        int id;
    };
    void Apply(std::int64_t source, TouchPhase phase, const Vector2& position, float pressure,
               double time);
    void BeginFrame() override;

    std::vector<Touch> touches_;
    std::vector<Finger> fingers_;  // parallel to touches_
};

}  // namespace engine
