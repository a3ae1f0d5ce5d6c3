#pragma once
// How a control's actuation turns into an action's phases, parsed from a definition's
// interaction list (the first one the engine knows is used). Defaults, when the definition
// sets no parameters:
//   Press(pressPoint = 0.5): started and performed when the control's magnitude reaches the
//     press point, canceled once it falls below the release point (0.75 x press point).
//   Hold(duration = 0.4 s, pressPoint = 0.5): started on actuation, performed after the
//     control stayed actuated for `duration` seconds of real time, canceled on release
//     (early, or after the hold).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct InputInteraction {
    static constexpr float kDefaultPressPoint = 0.5f;
    static constexpr float kDefaultHoldTime = 0.4f;

    enum class Kind { None, Press, Hold };
    Kind kind = Kind::None;
    float pressPoint = kDefaultPressPoint;
    float duration = kDefaultHoldTime;

    float releasePoint() const { return pressPoint * 0.75f; }

    // The first known interaction of a list, or none; unknown ones are named in `problems`.
    static InputInteraction Parse(std::string_view list,
                                  std::vector<std::string>* problems = nullptr);
};

}  // namespace engine
