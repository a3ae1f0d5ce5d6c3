/*
 * Gathers a frame's mouse events into one state: moves go through the private MoveTo, and
 * BeginFrame clears what belongs to a single frame.
 */
#pragma once
// The mouse: position in window pixels from the bottom left, movement and wheel this frame,
// and its three buttons.
#include "engine/input/InputDevice.h"
#include "engine/math/Vector.h"

namespace engine {

// The values index buttons_, so they must stay within 0..2.
enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

class Mouse final : public InputDevice {
public:
    explicit Mouse(int id, std::string displayName = "Mouse")
        : InputDevice(id, "Mouse", std::move(displayName)) {}

    const Vector2& position() const { return position_; }
    const Vector2& delta() const { return delta_; }
    const Vector2& scroll() const { return scroll_; }
    const ButtonControl& button(MouseButton which) const {
        return buttons_[static_cast<int>(which)];
    }
    const ButtonControl& leftButton() const { return button(MouseButton::Left); }
    const ButtonControl& rightButton() const { return button(MouseButton::Right); }
    const ButtonControl& middleButton() const { return button(MouseButton::Middle); }

private:
    friend class InputSystem;
    // Sums the moves of a frame: from (10, 10) to (15, 10) and then (15, 18) leaves a delta of (5,
    // 8).
    void MoveTo(const Vector2& position) {
        delta_ += position - position_;
        position_ = position;
    }
    // position_ is kept on purpose, as the next MoveTo measures its delta from it.
    void BeginFrame() override {
        delta_ = Vector2{0.0f};
        scroll_ = Vector2{0.0f};
        for (ButtonControl& b : buttons_) {
            b.BeginFrame();
        }
    }

    Vector2 position_{0.0f};
    Vector2 delta_{0.0f};
    Vector2 scroll_{0.0f};
    ButtonControl buttons_[3];
};

}  // namespace engine
