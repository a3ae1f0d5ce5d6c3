/*
 * Converts between UTF-8 and UTF-16 and turns file bytes into UTF-8, choosing the decoding by the
 * leading byte-order mark; unmarked bytes have to be valid UTF-8.
 */
#include "game/Scripts/DataPersistence/TextEncoding.h"

#include "engine/core/Utf8.h"

namespace TextEncoding {

std::optional<std::u16string> Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const engine::Utf8CodePoint read = engine::ReadUtf8CodePoint(text, i);
        // Length 0 means no code point could be read; going on would leave i unchanged and loop
        // forever.
        if (read.length == 0) {
            return std::nullopt;
        }
        engine::AppendUtf16(out, read.code);
        i += read.length;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    return engine::Utf16ToUtf8(text);
}

std::optional<std::string> DecodeFileText(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    } else if (bytes.size() >= 2 &&
               (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF")) {
        const bool little = bytes[0] == '\xFF';
        bytes.remove_prefix(2);
        if (bytes.size() % 2 != 0) {
            return std::nullopt;
        }
        std::u16string units;
        for (std::size_t i = 0; i < bytes.size(); i += 2) {
            const auto a = static_cast<unsigned char>(bytes[i]);
            const auto b = static_cast<unsigned char>(bytes[i + 1]);
            // After the mark FF FE, the bytes 41 00 give 0x0041; after FE FF, the same unit is
            // stored as 00 41.
            units += static_cast<char16_t>(little ? (b << 8 | a) : (a << 8 | b));
        }
        return Utf16ToUtf8(units);
    }
    // The conversion serves only as a validity check; its result is dropped and the bytes are
    // returned as they are.
    if (!Utf8ToUtf16(bytes)) {
        return std::nullopt;
    }
    return std::string(bytes);
}

}  // namespace TextEncoding
