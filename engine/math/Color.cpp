/*
 * Converts colours between float channels, bytes, HTML text and HSV, and does channel arithmetic
 * on the float form. Text passes through the byte form in both directions: ParseHtmlColor reads
 * hex digits or a table entry into a Color32 and widens it, while the ToHtmlString functions
 * narrow to Color32 and then print. HDR values therefore survive arithmetic but are cut to 0..1 in
 * bytes and text.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    // Clamp01 lets NaN through because both of its comparisons fail, and casting NaN to an integer
    // is undefined, so it is caught first.
    if (std::isnan(channel)) {
        return 0;
    }
    return static_cast<std::uint8_t>(Mathf::RoundToEven(Mathf::Clamp01(channel) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<Color32> ParseHex(std::string_view digits) {
    const std::size_t n = digits.size();
    // The length check comes first because it also keeps the loop below inside the eight slots of
    // values. A bare '#' arrives here as an empty view and is refused.
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) {
            return std::nullopt;
        }
    }
    // One digit d stands for the pair dd, and d * 16 + d is d * 17: 'F' gives 255 and '8' gives
    // 136.
    const auto shortForm = [&](std::size_t i) { return static_cast<std::uint8_t>(values[i] * 17); };
    // i is the index of the high digit, so the calls step by two: in "FF8000", longForm(2) reads 8
    // and 0 and gives 128.
    const auto longForm = [&](std::size_t i) {
        return static_cast<std::uint8_t>(values[i] * 16 + values[i + 1]);
    };
    switch (n) {
        case 3:
            return Color32{shortForm(0), shortForm(1), shortForm(2), 255};
        case 4:
            return Color32{shortForm(0), shortForm(1), shortForm(2), shortForm(3)};
        case 6:
            return Color32{longForm(0), longForm(2), longForm(4), 255};
        case 8:
            return Color32{longForm(0), longForm(2), longForm(4), longForm(6)};
        default:
            return std::nullopt;
    }
}

struct NamedColor {
    std::string_view name;
    Color32 color;
};

// The common HTML colour names, with their HTML values.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", {255, 0, 0, 255}},           {"cyan", {0, 255, 255, 255}},
    {"blue", {0, 0, 255, 255}},          {"darkblue", {0, 0, 139, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},      {"lime", {0, 255, 0, 255}},
    {"fuchsia", {255, 0, 255, 255}},     {"white", {255, 255, 255, 255}},
    {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},      {"black", {0, 0, 0, 255}},
    {"orange", {255, 165, 0, 255}},      {"brown", {165, 42, 42, 255}},
    {"maroon", {128, 0, 0, 255}},        {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},       {"navy", {0, 0, 128, 255}},
    {"teal", {0, 128, 128, 255}},        {"aqua", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Sizes are compared first since this form of std::equal reads as many characters from b as a
    // has. The casts matter because std::tolower is undefined for most negative values, which a
    // plain char can hold.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string ToHex(const Color32& c, bool withAlpha) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    const auto put = [&](std::uint8_t v) {
        text += kDigits[v >> 4];
        text += kDigits[v & 15];
    };
    put(c.r);
    put(c.g);
    put(c.b);
    if (withAlpha) {
        put(c.a);
    }
    return text;
}

}  // namespace

// Every byte survives the trip to Color and back, because the division error is far smaller than
// the half step at which ToByte rounds.
Color::Color(const Color32& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

float Color::grayscale() const {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

float Color::maxColorComponent() const {
    return std::max({r, g, b});
}

Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
Color operator*(float s, const Color& c) {
    return c * s;
}
Color operator/(const Color& c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}

Color Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    // A leading '#' commits to hex: a malformed code returns nullopt without trying the names.
    // Spaces are not trimmed.
    if (!text.empty() && text.front() == '#') {
        if (const auto bytes = ParseHex(text.substr(1))) {
            return Color{*bytes};
        }
        return std::nullopt;
    }
    for (const auto& named : kNamedColors) {
        if (EqualsIgnoreCase(text, named.name)) {
            return Color{named.color};
        }
    }
    return std::nullopt;
}

std::string ToHtmlStringRGB(const Color& c) {
    return ToHex(Color32{c}, false);
}

std::string ToHtmlStringRGBA(const Color& c) {
    return ToHex(Color32{c}, true);
}

HSV RGBToHSV(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    HSV hsv;
    hsv.v = max;
    hsv.s = max > 0.0f ? delta / max : 0.0f;
    // A grey has no hue, so h keeps its default of 0 and the divisions by delta are skipped.
    if (delta > 0.0f) {
        float sector = 0.0f;
        // max is a copy of one channel, so exact comparison works. The sector is a position on a
        // six-part hue circle with red at 0, green at 2 and blue at 4; orange (1, 0.5, 0) gives
        // 0.5 and so h = 0.083.
        if (max == c.r) {
            sector = (c.g - c.b) / delta;
        } else if (max == c.g) {
            sector = (c.b - c.r) / delta + 2.0f;
        } else {
            sector = (c.r - c.g) / delta + 4.0f;
        }
        // A red with more blue than green has a negative sector: (1, 0, 0.5) gives -0.5, which
        // Repeat turns into h = 0.917.
        hsv.h = Mathf::Repeat(sector / 6.0f, 1.0f);
    }
    return hsv;
}

Color HSVToRGB(float h, float s, float v, bool hdr) {
    const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
    const float sectorStart = std::floor(scaled);
    const float f = scaled - sectorStart;
    // p is the lowest channel, while q falls and t rises as f crosses the sector. With h = 0.0833,
    // s = 1 and v = 1, f is about 0.5, so sector 0 yields about (1, 0.5, 0).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (static_cast<int>(sectorStart)) {
        case 0:
            c = {v, t, p};
            break;
        case 1:
            c = {q, v, p};
            break;
        case 2:
            c = {p, v, t};
            break;
        case 3:
            c = {p, q, v};
            break;
        case 4:
            c = {t, p, v};
            break;
        default:
            c = {v, p, q};
            break;
    }
    if (!hdr) {
        c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b)};
    }
    return c;
}

}  // namespace engine
