/*
 * Wraps UI text in rich-text colour or size tags, returning a new string; the text goes in as it
 * is, without escaping.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/StringExtensions.h"

#include "engine/core/NumberFormat.h"

namespace VOXA::Extensions {

std::string StringExtensions::AddColorTags(std::string_view text, const engine::Color& color) {
    return "<color=#" + engine::ToHtmlStringRGBA(color) + ">" + std::string(text) + "</color>";
}

std::string StringExtensions::AddSizeTags(std::string_view text, float size) {
    // Written as a negated comparison so that NaN is left untagged too.
    if (!(size >= 0.0f)) {
        return std::string(text);
    }
    return "<size=" + engine::FormatShortest(size) + ">" + std::string(text) + "</size>";
}

}  // namespace VOXA::Extensions
