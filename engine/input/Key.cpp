/*
 * Maps Key values to control names and back through one table whose position is the enum value.
 * KeyName indexes it directly, while KeyFromName scans it from the start, ignoring case.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Entries must stay in the order of the Key enum: Key::A is 1 and finds "a", Key::Digit0 is 27 and
// finds "0". Too few entries would still compile and leave empty names at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames{
    "none",
    "a",
    "b",
    "c",
    "d",
    "e",
    "f",
    "g",
    "h",
    "i",
    "j",
    "k",
    "l",
    "m",
    "n",
    "o",
    "p",
    "q",
    "r",
    "s",
    "t",
    "u",
    "v",
    "w",
    "x",
    "y",
    "z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "space",
    "enter",
    "escape",
    "backspace",
    "tab",
    "delete",
    "insert",
    "home",
    "end",
    "pageUp",
    "pageDown",
    "upArrow",
    "downArrow",
    "leftArrow",
    "rightArrow",
    "leftShift",
    "rightShift",
    "leftCtrl",
    "rightCtrl",
    "leftAlt",
    "rightAlt",
    "leftMeta",
    "rightMeta",
    "minus",
    "equals",
    "leftBracket",
    "rightBracket",
    "backslash",
    "semicolon",
    "quote",
    "backquote",
    "comma",
    "period",
    "slash",
    "capsLock",
    "f1",
    "f2",
    "f3",
    "f4",
    "f5",
    "f6",
    "f7",
    "f8",
    "f9",
    "f10",
    "f11",
    "f12",
    "numpad0",
    "numpad1",
    "numpad2",
    "numpad3",
    "numpad4",
    "numpad5",
    "numpad6",
    "numpad7",
    "numpad8",
    "numpad9",
    "numpadEnter",
    "numpadPlus",
    "numpadMinus",
    "numpadMultiply",
    "numpadDivide",
    "numpadPeriod",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    // Key::Count and anything above it read as "none" instead of indexing past the table.
    return index < kNames.size() ? kNames[index] : kNames[0];
}

Key KeyFromName(std::string_view name) {
    // Starts past "none", which gives Key::None through the fallback anyway.
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (SameIgnoringCase(kNames[i], name)) {
            return static_cast<Key>(i);
        }
    }
    return Key::None;
}

}  // namespace engine
