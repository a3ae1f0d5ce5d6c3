#pragma once
// A TrueType font (through stb_truetype) and its glyphs baked into atlas textures, one atlas
// per pixel size (Latin-1 and a few typographic signs). Fonts are found by name: "<name>.ttf"
// in the content folder's Fonts/, then in the build's copy of DejaVu Sans. An unknown name falls
// back to "DejaVuSans". Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

struct Glyph {
    // The quad relative to the pen on the baseline (y up), in pixels, and its atlas UVs.
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    Vector2 uvMin{0.0f};
    Vector2 uvMax{0.0f};
    float advance = 0.0f;
};

class FontAtlas {
public:
    int pixelSize() const { return pixelSize_; }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    // The glyph of a code point; unknown ones give '?'.
    const Glyph& GetGlyph(std::uint32_t codepoint) const;
    // Above the baseline, and from one baseline to the next.
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    float Kerning(std::uint32_t left, std::uint32_t right) const;

private:
    friend class Font;
    int pixelSize_ = 0;
    std::shared_ptr<Texture2D> texture_;
    std::map<std::uint32_t, Glyph> glyphs_;
    float ascent_ = 0.0f;
    float lineHeight_ = 0.0f;
    float scale_ = 0.0f;
    const class Font* font_ = nullptr;
};

class Font {
public:
    // The font of that name (and style), loaded on first use; null when not even the fallback
    // can be found (a log line says so once).
    static std::shared_ptr<Font> Find(std::string_view name, bool bold = false);

    // From a font file's bytes; null (and a log line) when they are not a TrueType font.
    static std::shared_ptr<Font> FromBytes(std::string name, std::string bytes);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    // The atlas for a size in pixels (clamped to 4..160), baked on first use.
    const FontAtlas& Atlas(int pixelSize);

private:
    friend class FontAtlas;
    Font() = default;
    struct Info;
    std::string name_;
    std::string bytes_;
    std::unique_ptr<Info> info_;
    std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};

// The code points of UTF-8 text; each byte of a malformed sequence gives U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
