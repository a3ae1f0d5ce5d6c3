/*
 * Turns a string and its style settings into styled runs, and measures the space those runs take
 * for layout. Setters whose value is baked into the runs mark the cache stale, and the next call
 * to runs() rebuilds it, so several changes in a row cost one parse. Preferred sizes are not
 * cached: each request measures the current runs with the shared custom measure, or with
 * EstimateSize when none is set.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// One measure serves every Text. As a function-local static it is built on first use, so it is
// ready whenever SetMeasure is called.
Text::Measure& CustomMeasure() {
    static Text::Measure measure;
    return measure;
}

int CodePoints(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        // Count lead bytes only, so that a multi-byte letter counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

Vector2 Measured(const std::vector<TextRun>& runs, float lineSpacing, float wrapWidth) {
    const Text::Measure& custom = CustomMeasure();
    return custom ? custom(runs, lineSpacing, wrapWidth)
                  : Text::EstimateSize(runs, lineSpacing, wrapWidth);
}

}  // namespace

void Text::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        Invalidate();
    }
}

void Text::SetFontSize(int size) {
    fontSize_ = std::max(0, size);
    Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    Invalidate();
}

void Text::SetSupportRichText(bool rich) {
    supportRichText_ = rich;
    Invalidate();
}

void Text::SetUpperCase(bool upper) {
    upperCase_ = upper;
    Invalidate();
}

// A maximum below the minimum is raised to it, so (20, 10) stores 20 and 20. The runs do not
// depend on these sizes and stay cached.
void Text::SetResizeTextSizes(int min, int max) {
    bestFitMin_ = std::max(0, min);
    bestFitMax_ = std::max(bestFitMin_, max);
}

// The colour is copied into the runs as their base style, so the cache has to go as well.
void Text::SetColor(const Color& color) {
    Graphic::SetColor(color);
    Invalidate();
}

const std::vector<TextRun>& Text::runs() const {
    if (parsed_) {
        return runs_;
    }
    TextStyle base;
    base.size = static_cast<float>(fontSize_);
    base.color = color();
    base.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    base.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    if (supportRichText_) {
        runs_ = ParseRichText(text_, base);
    } else {
        runs_.clear();
        if (!text_.empty()) {
            runs_.push_back({text_, base, {}});
        }
    }
    if (upperCase_) {
        for (TextRun& run : runs_) {
            for (char& c : run.text) {
                // toupper needs a value in the unsigned char range; a plain char may be negative
                // for the bytes of a multi-byte letter.
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
        }
    }
    parsed_ = true;
    return runs_;
}

std::string Text::plainText() const {
    return PlainText(runs());
}

float Text::preferredWidth() const {
    return Measured(runs(), lineSpacing_, 0.0f).x;
}

float Text::preferredHeight() const {
    // Wrapped height depends on the current width, so the rectangle's width must be settled before
    // this is asked. A width of 0 measures unwrapped.
    const float wrap =
        horizontalOverflow_ == HorizontalWrapMode::Wrap ? rectTransform().rect().width : 0.0f;
    return Measured(runs(), lineSpacing_, wrap).y;
}

void Text::SetMeasure(Measure measure) {
    CustomMeasure() = std::move(measure);
}

// Splits the runs into words, spaces, sprites and newlines, then fills lines greedily. At size 14
// a letter is 7 wide: "ab cd" gives 14, 7 and 14, so at wrap width 30 the second word breaks (21 +
// 14 > 30) and the result is 21 by 28 at line spacing 1. The space before the break still counts
// in the width.
Vector2 Text::EstimateSize(const std::vector<TextRun>& runs, float lineSpacing, float wrapWidth) {
    // Words with their widths, and where lines break.
    struct Piece {
        float width = 0.0f;
        float height = 0.0f;
        bool space = false;
        bool newline = false;
    };
    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        const float advance = run.style.size * 0.5f;
        if (run.isSprite()) {
            pieces.push_back({run.style.size, run.style.size, false, false});
            continue;
        }
        std::size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            if (c == '\n') {
                pieces.push_back({0.0f, run.style.size, false, true});
                ++i;
            } else if (c == ' ') {
                pieces.push_back({advance, run.style.size, true, false});
                ++i;
            } else {
                const std::size_t end = run.text.find_first_of(" \n", i);
                const std::string_view word = std::string_view(run.text).substr(
                    i, end == std::string::npos ? std::string::npos : end - i);
                pieces.push_back(
                    {advance * static_cast<float>(CodePoints(word)), run.style.size, false, false});
                i += word.size();
            }
        }
    }
    float widest = 0.0f;
    float height = 0.0f;
    float lineWidth = 0.0f;
    float lineHeight = 0.0f;
    bool lineHasContent = false;
    auto endLine = [&] {
        widest = std::max(widest, lineWidth);
        height += lineHeight * lineSpacing;
        lineWidth = 0.0f;
        lineHeight = 0.0f;
        lineHasContent = false;
    };
    for (const Piece& piece : pieces) {
        if (piece.newline) {
            // The newline carries its run's font size, so an empty line still gets a height.
            lineHeight = std::max(lineHeight, piece.height);
            endLine();
            continue;
        }
        // The content check stops a word wider than the wrap width from ending an empty line
        // first; it overflows a line of its own.
        if (wrapWidth > 0.0f && !piece.space && lineHasContent &&
            lineWidth + piece.width > wrapWidth) {
            endLine();
        }
        if (piece.space && !lineHasContent && wrapWidth > 0.0f && height > 0.0f) {
            continue;  // a wrapped line does not start with the space it broke at
        }
        lineWidth += piece.width;
        lineHeight = std::max(lineHeight, piece.height);
        lineHasContent = true;
    }
    if (lineHasContent || lineHeight > 0.0f) {
        endLine();
    }
    return {widest, height};
}

}  // namespace engine
