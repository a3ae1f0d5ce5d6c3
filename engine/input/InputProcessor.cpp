/*
 * Turns a processor list into small records once, then runs them over readings. Split cuts the
 * text into named items with string parameters, ParseList maps the known names to a kind and reads
 * their numbers through Number, and Apply feeds the value through the records from first to last.
 * What a, b, x and y mean depends on the kind, so a new kind needs matching code in both ParseList
 * and Apply.
 */
#include "engine/input/InputProcessor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Strips spaces and tabs only; the result is a view into the caller's text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Rescales so the output grows from 0 at min instead of jumping. With min 0.125 and max 0.925, an
// input of -0.525 gives (0.525 - 0.125) / 0.8 = 0.5, returned as -0.5.
float Deadzone(float value, float min, float max) {
    const float magnitude = std::fabs(value);
    if (magnitude < min) {
        return 0.0f;
    }
    // The second test keeps the division below from meeting a zero or negative range; such a range
    // acts as a plain on/off threshold at min.
    if (magnitude > max || max <= min) {
        return std::copysign(1.0f, value);
    }
    return std::copysign((magnitude - min) / (max - min), value);
}

}  // namespace

// Results own their strings, so they outlive the list. "Invert, Scale(factor=2)" gives Invert
// without parameters and Scale with factor "2".
std::vector<InputListItem> InputListItem::Split(std::string_view list) {
    std::vector<InputListItem> items;
    std::size_t at = 0;
    while (at < list.size()) {
        // A comma inside parentheses separates parameters, not items.
        std::size_t end = at;
        int depth = 0;
        while (end < list.size() && (list[end] != ',' || depth > 0)) {
            depth += list[end] == '(' ? 1 : list[end] == ')' ? -1 : 0;
            ++end;
        }
        const std::string_view text = Trim(list.substr(at, end - at));
        // May step past the end of the list, which ends the loop.
        at = end + 1;
        // Doubled or trailing commas leave empty pieces, which add no item.
        if (text.empty()) {
            continue;
        }
        InputListItem item;
        // Without a parenthesis, find returns npos and the substr below takes the whole text as
        // the name.
        const std::size_t open = text.find('(');
        item.name = std::string(Trim(text.substr(0, open)));
        if (open != std::string_view::npos) {
            std::string_view inner = text.substr(open + 1);
            // A missing closing parenthesis is tolerated: "Scale(factor=2" still yields the
            // parameter.
            if (!inner.empty() && inner.back() == ')') {
                inner.remove_suffix(1);
            }
            while (!inner.empty()) {
                const std::size_t comma = inner.find(',');
                const std::string_view pair = inner.substr(0, comma);
                const std::size_t equals = pair.find('=');
                // A parameter without '=' is dropped, so Number later returns its fallback for it.
                if (equals != std::string_view::npos) {
                    item.parameters.emplace_back(std::string(Trim(pair.substr(0, equals))),
                                                 std::string(Trim(pair.substr(equals + 1))));
                }
                if (comma == std::string_view::npos) {
                    break;
                }
                inner.remove_prefix(comma + 1);
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

// The first parameter with a matching key decides; repeats after it are not looked at.
float InputListItem::Number(std::string_view key, float fallback) const {
    for (const auto& [name, value] : parameters) {
        if (name != key) {
            continue;
        }
        // Booleans map to 1 and 0 so that flags such as invertX=false can be read as numbers and
        // tested against zero.
        if (value == "true") {
            return 1.0f;
        }
        if (value == "false") {
            return 0.0f;
        }
        float parsed = 0.0f;
        // from_chars ignores the locale, so the decimal separator is a point everywhere. An empty
        // value is an error and gives the fallback.
        const auto result = std::from_chars(value.data(), value.data() + value.size(), parsed);
        return result.ec == std::errc{} ? parsed : fallback;
    }
    return fallback;
}

std::vector<InputProcessor> InputProcessor::ParseList(std::string_view list,
                                                      std::vector<std::string>* problems) {
    std::vector<InputProcessor> processors;
    for (const InputListItem& item : InputListItem::Split(list)) {
        InputProcessor p;
        if (item.name == "Invert") {
            p.kind = Kind::Invert;
        } else if (item.name == "InvertVector2") {
            p.kind = Kind::InvertVector2;
            p.x = item.Number("invertX", 1.0f) != 0.0f;
            p.y = item.Number("invertY", 1.0f) != 0.0f;
        } else if (item.name == "Scale") {
            p.kind = Kind::Scale;
            p.a = item.Number("factor", 1.0f);
        } else if (item.name == "ScaleVector2") {
            p.kind = Kind::ScaleVector2;
            p.a = item.Number("x", 1.0f);
            p.b = item.Number("y", 1.0f);
        } else if (item.name == "Clamp") {
            p.kind = Kind::Clamp;
            p.a = item.Number("min", 0.0f);
            p.b = item.Number("max", 1.0f);
        } else if (item.name == "Normalize" || item.name == "NormalizeVector2") {
            p.kind = Kind::Normalize;
        } else if (item.name == "AxisDeadzone" || item.name == "StickDeadzone") {
            p.kind = item.name == "AxisDeadzone" ? Kind::AxisDeadzone : Kind::StickDeadzone;
            p.a = item.Number("min", 0.125f);
            p.b = item.Number("max", 0.925f);
        } else {
            if (problems) {
                problems->push_back("unknown processor '" + item.name + "'");
            }
            // Leaves the rest of the list in its order, as if the unknown item were absent.
            continue;
        }
        processors.push_back(p);
    }
    return processors;
}

// Order changes the result: a float of 0.8 through Scale(factor=2),Clamp becomes 1.6 and then 1,
// while Clamp,Scale(factor=2) gives 1.6.
Vector2 InputProcessor::Apply(const std::vector<InputProcessor>& processors, Vector2 value,
                              bool isVector) {
    for (const InputProcessor& p : processors) {
        switch (p.kind) {
            case Kind::Invert:
                value = isVector ? -value : Vector2{-value.x, value.y};
                break;
            case Kind::InvertVector2:
                value = {p.x ? -value.x : value.x, p.y ? -value.y : value.y};
                break;
            case Kind::Scale:
                value *= p.a;
                break;
            case Kind::ScaleVector2:
                value = {value.x * p.a, value.y * p.b};
                break;
            case Kind::Clamp:
                value.x = std::clamp(value.x, p.a, p.b);
                break;
            case Kind::Normalize: {
                const float length = std::sqrt(value.x * value.x + value.y * value.y);
                // The length test avoids dividing a zero vector; a float passes through unchanged.
                if (isVector && length > 0.0f) {
                    value /= length;
                }
                break;
            }
            case Kind::AxisDeadzone:
                value.x = Deadzone(value.x, p.a, p.b);
                break;
            // Scales both axes by one factor, so the direction is kept. With the defaults, (0.3,
            // 0.4) has length 0.5, which maps to 0.46875; the factor 0.9375 gives about (0.281,
            // 0.375).
            case Kind::StickDeadzone: {
                const float length = std::sqrt(value.x * value.x + value.y * value.y);
                if (length > 0.0f) {
                    value *= Deadzone(length, p.a, p.b) / length;
                }
                break;
            }
        }
    }
    return value;
}

}  // namespace engine
