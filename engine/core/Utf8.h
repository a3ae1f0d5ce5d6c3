#pragma once
// UTF-8 and UTF-16 code points, read and written one at a time. Reading is strict: bytes that are
// not well-formed UTF-8 (a stray continuation or lead byte, a sequence cut short, an overlong
// form, an encoded surrogate, a value past U+10FFFF) read as no code point, and each caller picks
// its own policy: show a replacement character, or refuse the text.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8CodePoint {
    char32_t code = 0;
    // Bytes the code point takes; 0 where the bytes at that offset are not well-formed.
    std::size_t length = 0;
};

Utf8CodePoint ReadUtf8CodePoint(std::string_view text, std::size_t at);
void AppendUtf8(std::string& out, char32_t code);
// A code point past U+FFFF becomes a surrogate pair.
void AppendUtf16(std::u16string& out, char32_t code);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

}  // namespace engine
