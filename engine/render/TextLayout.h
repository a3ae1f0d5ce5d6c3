#pragma once
// Lays styled text runs out in a rectangle with a font's real metrics: word wrap at the
// width, explicit line breaks, alignment, line spacing, and dropping the lines that do not fit
// (when truncating). Gives glyph quads in the rectangle's space (y up) with their atlas, and
// the places of inline sprites. Sizes are in layout units; pixelsPerUnit picks the atlas size
// so that text stays sharp on screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"

namespace engine {

struct TextLayoutSettings {
    std::string font = "DejaVuSans";
    float lineSpacing = 1.0f;
    // 0 left .. 1 right, and 0 bottom .. 1 top.
    Vector2 alignment{0.0f, 1.0f};
    bool wrap = true;
    bool truncate = true;
    float pixelsPerUnit = 1.0f;
};

struct LaidOutGlyph {
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    Vector2 uvMin{0.0f};
    Vector2 uvMax{0.0f};
    float baseline = 0.0f;  // italics lean about it
    Color color = Color::white;
    bool italic = false;
    std::shared_ptr<Texture2D> texture;
};

struct LaidOutSprite {
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    std::string sprite;
    Color color = Color::white;
};

struct TextLayoutResult {
    std::vector<LaidOutGlyph> glyphs;
    std::vector<LaidOutSprite> sprites;
    Vector2 size{0.0f};  // of the lines laid out (before truncation)
    int lines = 0;
    bool truncated = false;
};

TextLayoutResult LayOutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                            const Rect& rect);

// The size the runs take: unwrapped when wrapWidth <= 0, else wrapped to that width.
Vector2 MeasureText(const std::vector<TextRun>& runs, const std::string& font, float lineSpacing,
                    float wrapWidth);

}  // namespace engine
