#pragma once
// Number-to-text formats the game shows and writes, in the invariant culture: shortest
// round-trip text, fixed decimals ("F2"), grouped numbers ("N0"), zero padding ("00"),
// ordinal suffixes and clock times. Pure functions; nothing here depends on the C locale.
//
// Rounding in FormatFixed, FormatNumber and the floating FormatZeroPadded: half away from zero,
// applied to the value's shortest round-trip decimal text at its own precision (so 2.675f and
// 0.125 round up to "2.68" and "0.13", -2.5 becomes "-3"). A result that rounds to zero is
// written without a minus sign ("0.00", never "-0.00").
#include <concepts>
#include <cstdint>
#include <string>

namespace engine {

// Integers whose every value an int64 holds.
template <typename T>
concept FitsInt64 = std::integral<T> &&
    (std::signed_integral<T> || sizeof(T) < sizeof(std::int64_t));

// The default short text of a number (no trailing zeros): "0.8", "5", "-0", "1E-07",
// "3.4028235E+38". Fixed notation unless the decimal exponent is below -4 or at least the
// larger of 7 (float) / 15 (double) and the digit count; then "d.dddE+XX". Non-finite values
// give "NaN", "Infinity", "-Infinity".
std::string FormatShortest(float value);
std::string FormatShortest(double value);

// "F<decimals>": fixed decimals, no grouping. decimals is clamped to 0..20.
std::string FormatFixed(float value, int decimals);
std::string FormatFixed(double value, int decimals);
std::string FormatFixed(std::int64_t value, int decimals);
template <FitsInt64 T>
std::string FormatFixed(T value, int decimals) {
    return FormatFixed(static_cast<std::int64_t>(value), decimals);
}

// "N<decimals>": like FormatFixed with "," between groups of three integer digits.
std::string FormatNumber(float value, int decimals = 0);
std::string FormatNumber(double value, int decimals = 0);
std::string FormatNumber(std::int64_t value, int decimals = 0);
template <FitsInt64 T>
std::string FormatNumber(T value, int decimals = 0) {
    return FormatNumber(static_cast<std::int64_t>(value), decimals);
}

// "{0:00}" style: at least minDigits integer digits, padded with leading zeros after the
// sign ("-05"). A floating value is first rounded to a whole number.
std::string FormatZeroPadded(std::int64_t value, int minDigits);
std::string FormatZeroPadded(double value, int minDigits);
template <FitsInt64 T>
std::string FormatZeroPadded(T value, int minDigits) {
    return FormatZeroPadded(static_cast<std::int64_t>(value), minDigits);
}

// English ordinal suffix: "st", "nd", "rd" or "th" (11th, 12th, 13th, 111th); the sign is
// ignored. FormatOrdinal gives the number followed by its suffix ("21st").
const char* OrdinalSuffix(std::int64_t number);
std::string FormatOrdinal(std::int64_t number);

// "mm:ss.fff": minutes (at least two digits, not wrapped at the hour), seconds and
// fractionDigits (0..3) decimals, rounded to the nearest shown unit, half away from zero.
// A negative time gets a leading "-"; a non-finite one gives dashes ("--:--.---").
std::string FormatMinutesSeconds(double seconds, int fractionDigits = 3);

}  // namespace engine
