/*
 * Lays styled text runs out into positioned glyph and sprite quads. Runs are first flattened into
 * items with their advances, the items are cut into lines, and each line is measured. LayOutText
 * then places the lines in a rectangle, working downwards from the top with y pointing up, while
 * MeasureText stops at the total size. Items point into the caller's runs and lines hold index
 * ranges into the items, so both are meaningful only during the call.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"

namespace engine {
namespace {

// One glyph or inline sprite, with the metrics of its run.
struct Item {
    std::uint32_t codepoint = 0;
    const TextRun* run = nullptr;
    const FontAtlas* atlas = nullptr;
    float scale = 1.0f;  // layout units per atlas pixel
    float advance = 0.0f;
    bool sprite = false;
    bool breakAfter = false;  // a space: lines may break after it
    bool newline = false;
};

struct Line {
    std::size_t first = 0;
    std::size_t last = 0;  // one past
    float width = 0.0f;
    float ascent = 0.0f;
    float height = 0.0f;
};

// Carriage returns are dropped, and a run whose font is not found adds nothing, not even its line
// breaks.
std::vector<Item> Itemise(const std::vector<TextRun>& runs, const std::string& fontName,
                          float pixelsPerUnit) {
    std::vector<Item> items;
    for (const TextRun& run : runs) {
        const float size = std::max(run.style.size, 1.0f);
        const std::shared_ptr<Font> font = Font::Find(fontName, run.style.bold);
        if (!font) {
            continue;
        }
        // The atlas is requested at output resolution, while scale brings its metrics back to
        // layout units. Size 24 at 2 pixels per unit asks for 48 pixels; if the atlas has that
        // size, scale is 24 / 48 = 0.5.
        const int pixels = static_cast<int>(std::lround(size * std::max(pixelsPerUnit, 0.01f)));
        const FontAtlas& atlas = font->Atlas(pixels);
        const float scale = size / static_cast<float>(atlas.pixelSize());
        if (run.isSprite()) {
            Item item;
            item.run = &run;
            item.atlas = &atlas;
            item.scale = scale;
            item.sprite = true;
            item.advance = size;
            items.push_back(item);
            continue;
        }
        for (std::uint32_t c : DecodeUtf8(run.text)) {
            if (c == '\r') {
                continue;
            }
            Item item;
            item.codepoint = c;
            item.run = &run;
            item.atlas = &atlas;
            item.scale = scale;
            item.newline = c == '\n';
            item.breakAfter = c == ' ' || c == '\t';
            item.advance = item.newline ? 0.0f : atlas.GetGlyph(c).advance * scale;
            items.push_back(item);
        }
    }
    // Kerning between neighbours of one run.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        Item& a = items[i];
        const Item& b = items[i + 1];
        // The test compares atlases, so neighbours from two runs that share one are kerned as
        // well. The correction goes into the left item's advance, before lines are broken, so
        // wrapping takes it into account.
        if (!a.sprite && !b.sprite && a.atlas == b.atlas && !a.newline) {
            a.advance += a.atlas->Kerning(a.codepoint, b.codepoint) * a.scale;
        }
    }
    return items;
}

void Measure(const std::vector<Item>& items, Line& line) {
    line.width = 0.0f;
    line.ascent = 0.0f;
    line.height = 0.0f;
    for (std::size_t i = line.first; i < line.last; ++i) {
        const Item& item = items[i];
        line.width += item.advance;
        line.ascent = std::max(line.ascent, item.atlas->ascent() * item.scale);
        line.height = std::max(line.height, item.atlas->lineHeight() * item.scale);
    }
    // Trailing spaces take no room for alignment.
    for (std::size_t i = line.last; i > line.first && items[i - 1].breakAfter; --i) {
        line.width -= items[i - 1].advance;
    }
}

// Greedy wrapping in one pass. With width 10 and every item 3 wide, "a bcd" reaches 9 after "b";
// "c" would make 12, so the line is cut after the space, "b" moves down, and the second line holds
// "bcd".
std::vector<Line> BreakLines(const std::vector<Item>& items, bool wrap, float width) {
    std::vector<Line> lines;
    Line line;
    float x = 0.0f;
    std::size_t lastBreak = 0;  // one past the last space in the line, 0 for none
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.newline) {
            line.last = i;
            lines.push_back(line);
            // The newline item itself belongs to neither line, so two in a row leave an empty line
            // between them.
            line = Line{i + 1, i + 1};
            x = 0.0f;
            lastBreak = 0;
            continue;
        }
        // The small tolerance keeps rounding from wrapping text that fits exactly. A space never
        // starts a new line but hangs past the edge, and the first item of a line is accepted
        // however wide it is, so the lines always advance.
        const bool overflows =
            wrap && x + item.advance > width + 1e-3f && i > line.first && !item.breakAfter;
        if (overflows) {
            // With no space to break at, the word itself is split before the current item.
            const std::size_t cut = lastBreak > line.first ? lastBreak : i;
            line.last = cut;
            lines.push_back(line);
            line = Line{cut, cut};
            x = 0.0f;
            // Items after the cut have already been passed, so their advances are added again for
            // the new line.
            for (std::size_t k = cut; k < i; ++k) {
                x += items[k].advance;
            }
            lastBreak = 0;
        }
        x += item.advance;
        if (item.breakAfter) {
            lastBreak = i + 1;
        }
    }
    // The last line is added even when empty: "a" followed by a newline counts as two lines.
    line.last = items.size();
    lines.push_back(line);
    for (Line& l : lines) {
        Measure(items, l);
    }
    return lines;
}

// A line's height when it holds nothing: the first atlas's, or the base size's.
float EmptyLineHeight(const std::vector<Item>& items) {
    return items.empty() ? 0.0f : items.front().atlas->lineHeight() * items.front().scale;
}

}  // namespace

TextLayoutResult LayOutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                            const Rect& rect) {
    TextLayoutResult result;
    const std::vector<Item> items = Itemise(runs, settings.font, settings.pixelsPerUnit);
    if (items.empty()) {
        return result;
    }
    std::vector<Line> lines = BreakLines(items, settings.wrap, rect.width);
    const float blank = EmptyLineHeight(items);
    float total = 0.0f;
    float widest = 0.0f;
    for (Line& line : lines) {
        // An empty line has no items to measure, so it borrows the first item's line height, with
        // 0.8 of it above the baseline.
        if (line.height <= 0.0f) {
            line.height = blank;
            line.ascent = blank * 0.8f;
        }
        total += line.height * settings.lineSpacing;
        widest = std::max(widest, line.width);
    }
    // Size and line count cover the whole text, including lines that truncation leaves out below.
    result.size = Vector2{widest, total};
    result.lines = static_cast<int>(lines.size());

    // Alignment y = 1 puts the block at the top and 0 at the bottom. With yMax 100, height 100 and
    // total 40, a value of 0.5 gives 100 - 60 * 0.5 = 70.
    const float top = rect.yMax() - (rect.height - total) * (1.0f - settings.alignment.y);
    float y = top;
    for (const Line& line : lines) {
        const float lineTop = y;
        y -= line.height * settings.lineSpacing;
        // The first line is exempt, so a rectangle too low for any line still shows one.
        if (settings.truncate && y < rect.yMin() - 1e-3f && &line != &lines.front()) {
            result.truncated = true;
            break;
        }
        const float baseline = lineTop - line.ascent;
        float x = rect.xMin() + (rect.width - line.width) * settings.alignment.x;
        for (std::size_t i = line.first; i < line.last; ++i) {
            const Item& item = items[i];
            const TextRun& run = *item.run;
            if (item.sprite) {
                const float size = item.advance;
                // An inline sprite is a square that dips a fifth of its size below the baseline:
                // size 20 spans from -4 to +16.
                result.sprites.push_back({{x, baseline - size * 0.2f},
                                          {x + size, baseline + size * 0.8f},
                                          run.sprite,
                                          run.style.color});
            } else if (!item.breakAfter) {
                const Glyph& glyph = item.atlas->GetGlyph(item.codepoint);
                // A glyph with an empty box yields no quad, but its advance below still moves x.
                if (glyph.max.x > glyph.min.x && glyph.max.y > glyph.min.y) {
                    LaidOutGlyph out;
                    out.min = Vector2{x, baseline} + glyph.min * item.scale;
                    out.max = Vector2{x, baseline} + glyph.max * item.scale;
                    out.uvMin = glyph.uvMin;
                    out.uvMax = glyph.uvMax;
                    out.baseline = baseline;
                    out.color = run.style.color;
                    out.italic = run.style.italic;
                    out.texture = item.atlas->texture();
                    result.glyphs.push_back(out);
                }
            }
            x += item.advance;
        }
    }
    return result;
}

// Uses the same itemising and breaking as LayOutText, at one pixel per unit. A wrapWidth of zero
// or less turns wrapping off, and text without items measures zero.
Vector2 MeasureText(const std::vector<TextRun>& runs, const std::string& font, float lineSpacing,
                    float wrapWidth) {
    const std::vector<Item> items = Itemise(runs, font, 1.0f);
    if (items.empty()) {
        return Vector2{0.0f};
    }
    const std::vector<Line> lines = BreakLines(items, wrapWidth > 0.0f, wrapWidth);
    const float blank = EmptyLineHeight(items);
    Vector2 size{0.0f};
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += (line.height > 0.0f ? line.height : blank) * lineSpacing;
    }
    return size;
}

}  // namespace engine
