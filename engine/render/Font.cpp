/*
 * Turns font files into glyph atlases for drawing text. Find resolves a name through one shared
 * registry, LoadFile searches the folders, FromBytes parses the data, and Atlas bakes a texture
 * with glyph metrics the first time a pixel size is asked for. The parsed data points into the
 * bytes the Font keeps, and the Font owns its atlases, so an atlas reference is good only while
 * its Font lives.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>

// The rectangle packer first, so that the glyph packer uses it.
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr const char* kFallback = "DejaVuSans";
constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 160;

// Printable ASCII, Latin-1, and the dashes, quotes, bullet, ellipsis and euro sign.
struct Range {
    int first;
    int count;
};
// Atlas walks this table three times (count, pack, read back), and the order must match each time
// because packed glyphs are found by running index. Space and '?' must stay covered: GetGlyph
// falls back on them.
constexpr Range kRanges[] = {{32, 95},    {160, 96},   {0x2013, 2}, {0x2018, 3}, {0x201C, 3},
                             {0x2022, 1}, {0x2026, 1}, {0x20AC, 1}, {0xFFFD, 1}};

struct Registry {
    std::vector<std::string> folders;
    // Keyed by name plus "-Bold" for bold faces. Several keys may share one font, and a null entry
    // records a lookup that failed.
    std::map<std::string, std::shared_ptr<Font>, std::less<>> loaded;
    bool warned = false;
};

Registry& Fonts() {
    static Registry registry = [] {
        Registry r;
#ifdef BIKERACE_FONT_DIR
        r.folders.emplace_back(BIKERACE_FONT_DIR);
#endif
        return r;
    }();
    return registry;
}

std::shared_ptr<Font> LoadFile(const std::string& name) {
    // The content folder comes first, so a font shipped there wins over the build's copy of the
    // same name.
    std::vector<std::string> folders{Resources::ContentPath("Fonts")};
    folders.insert(folders.end(), Fonts().folders.begin(), Fonts().folders.end());
    for (const std::string& folder : folders) {
        const std::filesystem::path path = std::filesystem::path(folder) / (name + ".ttf");
        // With an error code, a missing folder just reads as "no such file" instead of throwing.
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            continue;
        }
        if (auto bytes = ReadFile(path)) {
            return Font::FromBytes(name, std::move(*bytes));
        }
    }
    return nullptr;
}

}  // namespace

// Defined here so that the header needs no stb types; the destructor is defaulted below, where
// this type is complete.
struct Font::Info {
    stbtt_fontinfo info;
};

Font::~Font() = default;

std::shared_ptr<Font> Font::FromBytes(std::string name, std::string bytes) {
    std::shared_ptr<Font> font(new Font());
    font->name_ = std::move(name);
    font->bytes_ = std::move(bytes);
    font->info_ = std::make_unique<Info>();
    // Taken after the move into the font: stb keeps this pointer and reads through it for every
    // later bake and kerning lookup, so bytes_ must not change afterwards.
    const auto* data = reinterpret_cast<const unsigned char*>(font->bytes_.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (font->bytes_.size() < 12 || offset < 0 ||
        !stbtt_InitFont(&font->info_->info, data, offset)) {
        Log::Error("Font: '" + font->name_ + "' is not a TrueType font");
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::Find(std::string_view name, bool bold) {
    Registry& registry = Fonts();
    const std::string key = std::string(name.empty() ? kFallback : name) + (bold ? "-Bold" : "");
    if (const auto found = registry.loaded.find(key); found != registry.loaded.end()) {
        return found->second;
    }
    std::shared_ptr<Font> font = LoadFile(key);
    // Each fallback recurses with a simpler request: "X-Bold" tries "X", which tries the fallback
    // name. An unknown bold name therefore ends at the regular fallback face, and the recursion
    // stops there because its key equals kFallback.
    if (!font && bold) {
        font = Find(name, false);  // no bold face: the regular one
    }
    if (!font && key != kFallback) {
        font = Find(kFallback, false);
    }
    if (!font && !registry.warned) {
        registry.warned = true;
        Log::Error("Font: no font file for '" + key + "' nor the fallback " + kFallback +
                   ".ttf (scripts/deps installs fonts-dejavu-core); text is not drawn");
    }
    // Stored under the requested key even when the font is a substitute or null, so the folders
    // are searched once per key.
    registry.loaded[key] = font;
    return font;
}

const FontAtlas& Font::Atlas(int pixelSize) {
    // Clamped before the lookup, so sizes 160 and 200 share one atlas.
    pixelSize = std::clamp(pixelSize, kSmallestSize, kLargestSize);
    // A map reference stays valid as other sizes are added; the slot stays empty until the bake is
    // complete.
    auto& slot = atlases_[pixelSize];
    if (slot) {
        return *slot;
    }
    auto atlas = std::make_unique<FontAtlas>();
    atlas->pixelSize_ = pixelSize;
    atlas->font_ = this;
    const stbtt_fontinfo& info = info_->info;
    atlas->scale_ = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    atlas->ascent_ = static_cast<float>(ascent) * atlas->scale_;
    // stb gives descent as a negative number, so subtracting it adds height. With ascent 900,
    // descent -200, gap 0 and size 22, the scale is 0.02, the ascent 18 and the line height 22
    // pixels.
    atlas->lineHeight_ = static_cast<float>(ascent - descent + gap) * atlas->scale_;

    // Pack into the smallest square that takes every glyph.
    int side = 128;
    std::vector<unsigned char> coverage;
    std::vector<stbtt_packedchar> packed;
    for (;; side *= 2) {
        // Each attempt starts from a blank bitmap and blank glyph records, so nothing remains from
        // a smaller side that was too tight.
        coverage.assign(static_cast<std::size_t>(side) * side, 0);
        packed.assign(0, {});
        std::size_t total = 0;
        for (const Range& r : kRanges) {
            total += static_cast<std::size_t>(r.count);
        }
        packed.resize(total);
        stbtt_pack_context context;
        if (!stbtt_PackBegin(&context, coverage.data(), side, side, 0, 1, nullptr)) {
            break;
        }
        // Small sizes are rasterised at twice the horizontal resolution for smoother placement
        // between pixels; quad offsets and advances still come out in plain pixels.
        stbtt_PackSetOversampling(&context, pixelSize < 24 ? 2 : 1, 1);
        std::vector<stbtt_pack_range> ranges;
        std::size_t at = 0;
        for (const Range& r : kRanges) {
            stbtt_pack_range range{};
            range.font_size = static_cast<float>(pixelSize);
            range.first_unicode_codepoint_in_range = r.first;
            range.num_chars = r.count;
            // Points into packed, which must not be resized until packing ends.
            range.chardata_for_range = packed.data() + at;
            at += static_cast<std::size_t>(r.count);
            ranges.push_back(range);
        }
        const int ok =
            stbtt_PackFontRanges(&context, reinterpret_cast<const unsigned char*>(bytes_.data()), 0,
                                 ranges.data(), static_cast<int>(ranges.size()));
        stbtt_PackEnd(&context);
        // Leaves before side doubles again, so the texture and UVs below use the side that was
        // packed. The sides tried are 128, 256, 512, 1024 and 2048.
        if (ok || side >= 2048) {
            break;
        }
    }
    auto texture = std::make_shared<Texture2D>(side, side, false);
    texture->SetName(name_ + " " + std::to_string(pixelSize) + "px");
    texture->SetWrapMode(TextureWrapMode::Clamp);
    std::vector<Color32> pixels(static_cast<std::size_t>(side) * side);
    // Texture rows go bottom up; the packer writes top down.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const unsigned char a = coverage[static_cast<std::size_t>(y) * side + x];
            // White everywhere with coverage in alpha, so the vertex colour alone tints the text.
            pixels[static_cast<std::size_t>(side - 1 - y) * side + x] = Color32{255, 255, 255, a};
        }
    }
    texture->SetPixels32(pixels);
    texture->Apply();
    atlas->texture_ = std::move(texture);

    std::size_t at = 0;
    const float inverse = 1.0f / static_cast<float>(side);
    for (const Range& r : kRanges) {
        for (int i = 0; i < r.count; ++i) {
            const stbtt_packedchar& c = packed[at++];
            Glyph glyph;
            // stb's y runs down from the baseline; ours runs up.
            glyph.min = Vector2{c.xoff, -c.yoff2};
            glyph.max = Vector2{c.xoff2, -c.yoff};
            // Rows were flipped, so v is flipped too and the lower edge y1 gives the smaller v:
            // with side 128, y0 = 32 and y1 = 48 give v from 0.625 to 0.75.
            glyph.uvMin = Vector2{static_cast<float>(c.x0) * inverse,
                                  1.0f - static_cast<float>(c.y1) * inverse};
            glyph.uvMax = Vector2{static_cast<float>(c.x1) * inverse,
                                  1.0f - static_cast<float>(c.y0) * inverse};
            glyph.advance = c.xadvance;
            atlas->glyphs_[static_cast<std::uint32_t>(r.first + i)] = glyph;
        }
    }
    slot = std::move(atlas);
    return *slot;
}

const Glyph& FontAtlas::GetGlyph(std::uint32_t codepoint) const {
    if (const auto found = glyphs_.find(codepoint); found != glyphs_.end()) {
        return found->second;
    }
    // A tab has no baked glyph and takes the space's, so it advances by one space.
    if (codepoint == '\t') {
        return glyphs_.at(' ');
    }
    return glyphs_.at('?');
}

float FontAtlas::Kerning(std::uint32_t left, std::uint32_t right) const {
    if (!font_ || !font_->info_) {
        return 0.0f;
    }
    // The font stores kerning in its own units; scale_ turns it into pixels at this atlas's size.
    // A negative result pulls the pair together.
    return static_cast<float>(stbtt_GetCodepointKernAdvance(
               &font_->info_->info, static_cast<int>(left), static_cast<int>(right))) *
           scale_;
}

std::vector<std::uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<std::uint32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Utf8CodePoint read = ReadUtf8CodePoint(text, i);
        out.push_back(read.length ? read.code : kReplacementCharacter);
        // A zero length still moves on one byte, so the loop ends on malformed input.
        i += read.length ? read.length : 1;
    }
    return out;
}

}  // namespace engine
