#pragma once
// UTF-8 and UTF-16 conversions for the profile file: the scrambling works on UTF-16 code units
// while the file holds UTF-8, and a file may start with a byte-order mark naming UTF-8 or
// UTF-16.
#include <optional>
#include <string>
#include <string_view>

namespace TextEncoding {

// Nullopt for bytes that are not UTF-8.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// The file's bytes as UTF-8 text: a UTF-8 byte-order mark is dropped, UTF-16 text with its mark
// (either byte order) is converted; nullopt when the bytes do not decode.
std::optional<std::string> DecodeFileText(std::string_view bytes);

}  // namespace TextEncoding
