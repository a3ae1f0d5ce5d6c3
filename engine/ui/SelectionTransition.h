#pragma once
// What a selectable shows in each of its states: the tint colours of a colour transition (with
// a multiplier and a fade time in real seconds), the sprites of a sprite swap, and the trigger
// names of an animation transition.
#include <string>

#include "engine/math/Color.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    // The colour for a state; black for a value outside the states.
    const Color& ForState(SelectionState state) const {
        switch (state) {
            case SelectionState::Normal:
                return normalColor;
            case SelectionState::Highlighted:
                return highlightedColor;
            case SelectionState::Pressed:
                return pressedColor;
            case SelectionState::Selected:
                return selectedColor;
            case SelectionState::Disabled:
                return disabledColor;
        }
        return Color::black;
    }

    static ColorBlock Default() { return {}; }
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

// Sprite names per state; empty shows the image's own sprite.
struct SpriteState {
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string selectedSprite;
    std::string disabledSprite;
};

struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

}  // namespace engine
