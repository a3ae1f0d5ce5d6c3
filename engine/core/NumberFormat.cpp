/*
 * Formats numbers as text without using the locale. A value is first taken apart into decimal
 * digits and a scale, then optionally rounded on those digits, and finally laid out in shortest or
 * fixed form, with grouping or zero padding added on top. Rounding the decimal digits, not the
 * binary value, makes the result follow the number as it is printed: 2.675 with two decimals gives
 * 2.68. NaN and infinities have no digits, so callers must deal with them before the layout step.
 */
#include "engine/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

constexpr int kMaxDecimals = 20;
constexpr int kMaxPadding = 64;

// The decimal digits of a number: value = 0.digits x 10^scale, sign aside. Zero has no digits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int scale = 0;
};
// std::to_chars in scientific form without a precision gives the shortest round-trip digits;
// this takes them apart into digits and scale.
template <typename F>
DecimalDigits Shortest(F value) {
    DecimalDigits result;
    result.negative = std::signbit(value);
    // Zero keeps its sign but has no digits, so the shortest form prints "-0" for negative zero
    // while the fixed form drops the sign.
    if (value == 0 || !std::isfinite(value)) {
        return result;
    }
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value),
                                       std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            result.digits.push_back(text[i]);
        }
    }
    while (!result.digits.empty() && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    int exponent = 0;
    const char* first = text.data() + e + 1;
    // from_chars accepts a minus sign but not a plus, so the plus is stepped over.
    if (*first == '+') {
        ++first;
    }
    std::from_chars(first, text.data() + text.size(), exponent);
    // Scientific form has one digit before the point and the scale counts from in front of it,
    // hence the one. 125 is written 1.25e+02, giving digits "125" and scale 3.
    result.scale = exponent + 1;
    return result;
}

DecimalDigits IntegerDigits(std::int64_t value) {
    DecimalDigits result;
    result.negative = value < 0;
    // Through the unsigned magnitude so that the lowest int64 has a positive counterpart.
    std::uint64_t magnitude =
        result.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    result.digits.assign(buffer, written.ptr);
    // Taken before trailing zeros are stripped, since the scale must still count them: 1200
    // becomes digits "12" with scale 4.
    result.scale = static_cast<int>(result.digits.size());
    while (!result.digits.empty() && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    if (result.digits.empty()) {
        result.scale = 0;
    }
    return result;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

template <typename F>
std::string LayoutShortest(F value, int precision) {
    if (!std::isfinite(value)) {
        return NonFinite(static_cast<double>(value));
    }
    const DecimalDigits d = Shortest(value);
    std::string out = d.negative ? "-" : "";
    if (d.digits.empty()) {
        return out + "0";
    }
    const int count = static_cast<int>(d.digits.size());
    const int exponent = d.scale - 1;
    // Exponent form is used below 0.0001 and from 10^precision up, unless the digits themselves
    // reach that far. With precision 15, 1E+15 takes an exponent, but 1234567890123456 has 16
    // digits and stays plain.
    if (exponent < -4 || exponent >= std::max(count, precision)) {
        out += d.digits[0];
        if (count > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const std::string power = std::to_string(std::abs(exponent));
        // The exponent has at least two digits, as in "1E-05".
        if (power.size() < 2) {
            out += '0';
        }
        return out + power;
    }
    // The three plain layouts: 0.05 (digits "5", scale -1) needs zeros after the point, 1200 needs
    // zeros after the digits, and 12.5 (digits "125", scale 2) has the point inside them.
    if (d.scale <= 0) {
        return out + "0." + std::string(static_cast<std::size_t>(-d.scale), '0') + d.digits;
    }
    if (d.scale >= count) {
        return out + d.digits + std::string(static_cast<std::size_t>(d.scale - count), '0');
    }
    return out + d.digits.substr(0, static_cast<std::size_t>(d.scale)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.scale));
}

// Keeps `decimals` digits after the point, rounding half away from zero on the digits.
void RoundToDecimals(DecimalDigits& d, int decimals) {
    // The number of leading digits that survive. It is negative when even the first digit lies
    // beyond the place after the last decimal, as for 0.004 with one decimal, and the result is
    // then zero.
    const int keep = d.scale + decimals;
    if (keep >= static_cast<int>(d.digits.size())) {
        return;
    }
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    const bool roundUp = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        // Carries through trailing nines. 9.995 with two decimals keeps "999", which empties and
        // becomes "1" one place higher, so 10.00. 1.299 keeps "129", which becomes "13" with the
        // scale unchanged, because dropped positions count as zeros.
        while (!d.digits.empty() && d.digits.back() == '9') {
            d.digits.pop_back();
        }
        if (d.digits.empty()) {
            d.digits = "1";
            d.scale += 1;
        } else {
            d.digits.back() = static_cast<char>(d.digits.back() + 1);
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.scale = 0;
    }
}

std::string GroupThousands(const std::string& integerPart) {
    std::string out;
    const std::size_t n = integerPart.size();
    out.reserve(n + n / 3);
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gets one before
        // index 1 and one before index 4. The input must carry no sign, or the sign would be
        // counted as a digit.
        if (i > 0 && (n - i) % 3 == 0) {
            out += ',';
        }
        out += integerPart[i];
    }
    return out;
}

std::string LayoutFixed(DecimalDigits d, int decimals, bool grouped) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    RoundToDecimals(d, decimals);
    const int count = static_cast<int>(d.digits.size());
    std::string integerPart;
    if (d.scale <= 0) {
        integerPart = "0";
    } else {
        integerPart = d.digits.substr(0, static_cast<std::size_t>(std::min(d.scale, count)));
        integerPart.append(static_cast<std::size_t>(std::max(0, d.scale - count)), '0');
    }
    // The sign is decided after rounding, so -0.004 with two decimals prints "0.00" and not
    // "-0.00".
    std::string out = d.negative && !d.digits.empty() ? "-" : "";
    out += grouped ? GroupThousands(integerPart) : integerPart;
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) {
            // Index of this decimal within the digits. It is negative for zeros right after the
            // point and past the end for trailing ones; 0.05 has scale -1, so its decimals read
            // positions -1 and 0 and give "05".
            const int position = d.scale + i;
            out += position >= 0 && position < count ? d.digits[static_cast<std::size_t>(position)]
                                                     : '0';
        }
    }
    return out;
}

std::string PadAfterSign(std::string text, int minDigits) {
    // The sign does not count towards the width and stays in front: -5 with three digits is
    // "-005". Longer text is never cut.
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t wanted = static_cast<std::size_t>(std::clamp(minDigits, 0, kMaxPadding));
    if (text.size() - sign < wanted) {
        text.insert(sign, wanted - (text.size() - sign), '0');
    }
    return text;
}

}  // namespace

std::string FormatShortest(float value) {
    // The second argument is the power of ten from which exponent form may start: 1234567 stays
    // plain, while ten million prints as 1E+07.
    return LayoutShortest(value, 7);
}
std::string FormatShortest(double value) {
    return LayoutShortest(value, 15);
}

std::string FormatFixed(float value, int decimals) {
    // The float is taken apart as a float. Widened to double first, 1.005f would be 1.00499999523
    // and round to 1.00 instead of 1.01.
    return std::isfinite(value) ? LayoutFixed(Shortest(value), decimals, false) : NonFinite(value);
}

std::string FormatFixed(double value, int decimals) {
    return std::isfinite(value) ? LayoutFixed(Shortest(value), decimals, false) : NonFinite(value);
}

std::string FormatFixed(std::int64_t value, int decimals) {
    return LayoutFixed(IntegerDigits(value), decimals, false);
}

std::string FormatNumber(float value, int decimals) {
    return std::isfinite(value) ? LayoutFixed(Shortest(value), decimals, true) : NonFinite(value);
}

std::string FormatNumber(double value, int decimals) {
    return std::isfinite(value) ? LayoutFixed(Shortest(value), decimals, true) : NonFinite(value);
}

std::string FormatNumber(std::int64_t value, int decimals) {
    return LayoutFixed(IntegerDigits(value), decimals, true);
}

std::string FormatZeroPadded(std::int64_t value, int minDigits) {
    return PadAfterSign(FormatFixed(value, 0), minDigits);
}

std::string FormatZeroPadded(double value, int minDigits) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    return PadAfterSign(FormatFixed(value, 0), minDigits);
}

const char* OrdinalSuffix(std::int64_t number) {
    // Negated as unsigned so that the lowest int64 has a magnitude too.
    const std::uint64_t magnitude =
        number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    const std::uint64_t lastTwo = magnitude % 100;
    // 11, 12 and 13 take "th" in every hundred, so 111 is "111th" while 121 is "121st".
    if (lastTwo >= 11 && lastTwo <= 13) {
        return "th";
    }
    switch (magnitude % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::string FormatOrdinal(std::int64_t number) {
    return std::to_string(number) + OrdinalSuffix(number);
}

std::string FormatMinutesSeconds(double seconds, int fractionDigits) {
    fractionDigits = std::clamp(fractionDigits, 0, 3);
    // Beyond this many seconds the unit count would not fit the integer arithmetic below.
    constexpr double kLongest = 1e12;
    if (!std::isfinite(seconds) || std::abs(seconds) > kLongest) {
        return fractionDigits > 0
                   ? "--:--." + std::string(static_cast<std::size_t>(fractionDigits), '-')
                   : "--:--";
    }
    // Rounded on the decimal digits, as the fixed formats are, so 1.0005 shows 00:01.001.
    DecimalDigits d = Shortest(std::abs(seconds));
    // Rounding comes before the split into minutes and seconds so that a carry reaches the
    // minutes: 59.9996 with three digits becomes 60000 thousandths and shows 01:00.000.
    RoundToDecimals(d, fractionDigits);
    std::int64_t units = 0;
    // Reads the digits as a whole count of the smallest unit shown: 75.25 with two digits gives
    // 7525 hundredths, which split into 1 minute, 15 seconds and 25, or 01:15.25.
    for (int i = 0; i < d.scale + fractionDigits; ++i) {
        const char digit =
            i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
        units = units * 10 + (digit - '0');
    }
    std::int64_t unitsPerSecond = 1;
    for (int i = 0; i < fractionDigits; ++i) {
        unitsPerSecond *= 10;
    }
    // Minutes are not folded into hours, so 3600 seconds shows as 60:00.
    const std::int64_t minutes = units / (60 * unitsPerSecond);
    const std::int64_t wholeSeconds = units / unitsPerSecond % 60;
    std::string out = seconds < 0 && units > 0 ? "-" : "";
    out += FormatZeroPadded(minutes, 2) + ":" + FormatZeroPadded(wholeSeconds, 2);
    if (fractionDigits > 0) {
        out += "." + FormatZeroPadded(units % unitsPerSecond, fractionDigits);
    }
    return out;
}

}  // namespace engine
