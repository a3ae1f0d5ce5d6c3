#pragma once
// One toast: its text, how long it stays (0 or less: the toast's own time), its icon sprite and
// sound key (blank: the toast's default sound), an optional text colour, and whether it cuts the
// current toast short and drops the queued ones.
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace VOXA {

struct NotificationProperties {
    std::string message;
    float duration = 0.0f;
    std::string sprite;
    std::string sound;
    std::optional<engine::Color> messageColor;
    bool prioritize = false;
};

}  // namespace VOXA
