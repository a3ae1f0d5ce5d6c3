#pragma once
// Colours: Color holds float channels (0..1 normally, above 1 for HDR), Color32 the 8-bit form
// meshes and images store. Includes HTML colour text (#RRGGBB, #RGB, names) and HSV.
// Channel values are not clamped except where a conversion to bytes or text needs it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}
    // Bytes map to v / 255.
    Color(const Color32& c);  // NOLINT(google-explicit-constructor): the two forms interconvert

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color clear;

    // Perceived brightness (Rec. 601 weights) and the largest of r, g, b.
    float grayscale() const;
    float maxColorComponent() const;

    explicit operator Vector4() const { return {r, g, b, a}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

Color operator+(const Color& x, const Color& y);
Color operator-(const Color& x, const Color& y);
Color operator*(const Color& x, const Color& y);  // channel by channel, alpha too
Color operator*(const Color& c, float s);
Color operator*(float s, const Color& c);
Color operator/(const Color& c, float s);

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each channel clamped to 0..1, times 255, rounded half to even (0.5 -> 128); NaN -> 0.
    Color32(const Color& c);  // NOLINT(google-explicit-constructor)

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

inline const Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline const Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline const Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline const Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline const Color Color::yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline const Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline const Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline const Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline const Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// All four channels; t clamped to 0..1 unless Unclamped.
Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);

// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" (hex digits in either case; a missing alpha is opaque)
// or a colour name such as "red", "orange" or "grey" (any case). Anything else gives nullopt.
std::optional<Color> ParseHtmlColor(std::string_view text);
// Upper-case hex without the leading '#': "FF8000" and "FF8000FF".
std::string ToHtmlStringRGB(const Color& c);
std::string ToHtmlStringRGBA(const Color& c);

// Hue, saturation and value, each 0..1 (hue 0 is red, wrapping at 1).
struct HSV {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
};
HSV RGBToHSV(const Color& c);
// Opaque colour from HSV; hue wraps. With hdr false the channels are clamped to 0..1, else a
// value above 1 gives channels above 1.
Color HSVToRGB(float h, float s, float v, bool hdr = true);

}  // namespace engine
