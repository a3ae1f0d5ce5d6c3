#pragma once
// Value processors of bindings and actions, parsed from a definition's processor list
// ("InvertVector2", "Invert", "Scale(factor=2)", separated by commas) and applied in order:
//   Invert(x)                  negates a float, or both axes of a vector
//   InvertVector2(invertX, invertY)  negates the chosen axes of a vector (both by default)
//   Scale(factor), ScaleVector2(x, y)  multiplies
//   Clamp(min, max)            clamps a float
//   Normalize                  a vector to unit length (zero stays zero)
//   AxisDeadzone(min, max)     |v| below min reads 0, above max 1, rescaled between
//                              (defaults 0.125 and 0.925)
//   StickDeadzone(min, max)    the same on a vector's length
// Unknown names are reported and skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

struct InputProcessor {
    enum class Kind {
        Invert,
        InvertVector2,
        Scale,
        ScaleVector2,
        Clamp,
        Normalize,
        AxisDeadzone,
        StickDeadzone
    };
    Kind kind = Kind::Invert;
    float a = 0.0f;
    float b = 0.0f;
    bool x = true;
    bool y = true;

    // The processors of a list; unknown ones are named in `problems`.
    static std::vector<InputProcessor> ParseList(std::string_view list,
                                                 std::vector<std::string>* problems = nullptr);
    // Applies the list; a float value travels in x.
    static Vector2 Apply(const std::vector<InputProcessor>& processors, Vector2 value,
                         bool isVector);
};

// "Name(a=1,b=2)" items of a comma-separated list, with their parameters; shared by the
// processor and interaction parsers.
struct InputListItem {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;

    static std::vector<InputListItem> Split(std::string_view list);
    // A parameter as a number, or the fallback when absent or not a number.
    float Number(std::string_view key, float fallback) const;
};

}  // namespace engine
