/*
 * Answers the any-key queries by scanning every key slot, and clears per-frame state; BeginFrame
 * has to run before the frame's events are applied, or it would wipe their text.
 */
#include "engine/input/Keyboard.h"

#include <algorithm>

namespace engine {

bool Keyboard::anyKeyPressed() const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [](const ButtonControl& k) { return k.isPressed; });
}

bool Keyboard::anyKeyPressedThisFrame() const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [](const ButtonControl& k) { return k.wasPressedThisFrame; });
}

void Keyboard::BeginFrame() {
    for (ButtonControl& k : keys_) {
        k.BeginFrame();
    }
    text_.clear();
}

}  // namespace engine
