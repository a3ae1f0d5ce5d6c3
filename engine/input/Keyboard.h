/*
 * Keeps one button state per Key value in a flat array, with the frame's text beside it. Readers
 * get const access, while the private setters are open to InputSystem, which is a friend.
 */
#pragma once
// The keyboard: every key's state this frame and the text typed this frame.
#include <array>
#include <string>

#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"

namespace engine {

class Keyboard final : public InputDevice {
public:
    explicit Keyboard(int id, std::string displayName = "Keyboard")
        : InputDevice(id, "Keyboard", std::move(displayName)) {}

    const ButtonControl& key(Key key) const { return keys_[Index(key)]; }
    bool anyKeyPressed() const;
    bool anyKeyPressedThisFrame() const;
    // Characters typed this frame (UTF-8).
    const std::string& text() const { return text_; }

private:
    friend class InputSystem;
    // Out-of-range values share slot 0 with Key::None, so the array is not read or written past
    // its end.
    static std::size_t Index(Key key) {
        const auto i = static_cast<std::size_t>(key);
        return i < static_cast<std::size_t>(Key::Count) ? i : 0;
    }
    void SetKey(Key key, bool down) {
        if (key != Key::None) {
            keys_[Index(key)].Set(down);
        }
    }
    // Appends, so several text events in one frame join up in arrival order.
    void AddText(const std::string& text) { text_ += text; }
    void BeginFrame() override;

    std::array<ButtonControl, static_cast<std::size_t>(Key::Count)> keys_{};
    std::string text_;
};

}  // namespace engine
