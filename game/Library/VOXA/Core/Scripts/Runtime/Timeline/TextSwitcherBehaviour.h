#pragma once
// The data of one text-switcher clip: the text, colour and font size it shows while it plays.
// Plain data, copied into the timeline's clip; edited with the timeline, read by the mixer.
#include <string>

#include "engine/math/Color.h"

namespace VOXA {

struct TextSwitcherBehaviour {
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float fontSize = 14.0f;
    std::string text;
};

}  // namespace VOXA
