#pragma once
// Rich text markup as the game's labels use it, parsed into styled runs: <size=N> (also N%,
// +N / -N relative, Npx), <color=#RRGGBBAA> / <color=#RGB> / <color=name> (quoted or not),
// <b>, <i>, <br>, and inline sprites <sprite=N> / <sprite name="x">, each closed by its </tag>.
// A tag that is not one of these, or has a bad value, stays in the text as written; a closing
// tag with nothing open is dropped. Adjacent runs of the same style are merged.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct TextStyle {
    float size = 14.0f;
    Color color = Color::white;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    // An inline sprite (by index or name) instead of text.
    std::string sprite;
    bool isSprite() const { return !sprite.empty(); }
};

std::vector<TextRun> ParseRichText(std::string_view source, const TextStyle& base);
// The text of the runs without their markup (sprites leave nothing).
std::string PlainText(const std::vector<TextRun>& runs);

}  // namespace engine
