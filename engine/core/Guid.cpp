/*
 * Formats two 64-bit draws as version 4 GUID text. The overload without a parameter feeds the
 * other from one generator shared by all calls.
 */
#include "engine/core/Guid.h"

#include <array>
#include <random>

namespace engine {

std::string NewGuidV4(const std::function<std::uint64_t()>& random64) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t bits = random64();
        for (std::size_t i = 0; i < 8; ++i) {
            // Highest byte first: a first draw of 0x0123456789abcdef fills bytes 0 to 7 with 01 to
            // ef, and the text starts "01234567-89ab-4def", the version having replaced the c.
            bytes[half * 8 + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

std::string NewGuidV4() {
    static std::mt19937_64 generator{[] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }()};
    return NewGuidV4([] { return generator(); });
}

}  // namespace engine
