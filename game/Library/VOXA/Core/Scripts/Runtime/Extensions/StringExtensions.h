#pragma once
// Rich-text wrappers for UI strings: colour tags and size tags.
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace VOXA::Extensions {

class StringExtensions {
public:
    // "<color=#RRGGBBAA>" + text + "</color>".
    static std::string AddColorTags(std::string_view text, const engine::Color& color);
    // "<size=N>text</size>" with N in its short form (0.5, 24); a negative size leaves the text.
    static std::string AddSizeTags(std::string_view text, float size);
};

}  // namespace VOXA::Extensions
