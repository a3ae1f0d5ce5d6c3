/*
 * Checks the text that the number formatters produce, mostly from tables of a value and its
 * expected text that one loop walks. Each loop adds the expected text to the failure message, so a
 * failing row can be told from its neighbours. The single checks after the loops vary what a table
 * keeps fixed, such as the argument type or the width. The tests share no state and can run in any
 * order.
 */
#include "engine/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

template <typename T>
struct Case {
    T value;
    const char* text;
};

template <typename T>
struct DecimalsCase {
    T value;
    int decimals;
    const char* text;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(NumberFormat, GroupedWholeNumbers) {
    // The sign is no digit, so -999 gets no comma while -1250 does. The minimum has no positive
    // counterpart in 64 bits, so a formatter that simply negated it would overflow.
    const Case<std::int64_t> cases[] = {
        {0, "0"},
        {1, "1"},
        {999, "999"},
        {1000, "1,000"},
        {1250, "1,250"},
        {-1250, "-1,250"},
        {-999, "-999"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::FormatNumber(c.value), c.text) << c.text;
    }
    EXPECT_EQ(engine::FormatNumber(1250), "1,250");  // an int picks the integer form
    EXPECT_EQ(engine::FormatNumber(static_cast<short>(-12)), "-12");
}

TEST(NumberFormat, GroupedFloatingNumbersRoundToTheShownDigits) {
    // Commas and sign follow the rounded value: -999.996 carries into a fourth digit and gives
    // -1,000.00, and -0.4 becomes zero and loses its minus, while -0.5 rounds away from zero to
    // -1.
    const DecimalsCase<double> cases[] = {
        {1249.5, 0, "1,250"},
        {0.4, 0, "0"},
        {-0.4, 0, "0"},
        {-0.5, 0, "-1"},
        {1234567.0, 0, "1,234,567"},
        {1e20, 0, "100,000,000,000,000,000,000"},
        {1234.5678, 2, "1,234.57"},
        {-999.996, 2, "-1,000.00"},
        {kNaN, 0, "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::FormatNumber(c.value, c.decimals), c.text) << c.text;
    }
    EXPECT_EQ(engine::FormatNumber(1249.5f), "1,250");
    EXPECT_EQ(engine::FormatNumber(1250, 2), "1,250.00");
}

TEST(NumberFormat, FixedDecimalsRoundHalfAwayFromZeroOnTheShortestDigits) {
    // Rounding works on the shortest digits that read back as the value, not on its exact binary
    // value. The double nearest 1.005 lies slightly below it and would round to 1.00, but its
    // shortest digits end in a true half and give 1.01. A carry may add a digit, as 99.95 becomes
    // 100.0, and a result of zero has no minus sign.
    const DecimalsCase<double> doubles[] = {
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {3.5, 0, "4"},
        {1.005, 2, "1.01"},
        {2.675, 2, "2.68"},
        {0.0, 2, "0.00"},
        {-0.0, 1, "0.0"},
        {-0.001, 2, "0.00"},
        {0.004, 2, "0.00"},
        {0.005, 2, "0.01"},
        {0.0004, 2, "0.00"},
        {99.95, 1, "100.0"},
        {1e20, 1, "100000000000000000000.0"},
        {1e-7, 3, "0.000"},
        {12.3, 4, "12.3000"},
        {1735668000.0, 0, "1735668000"},
        {kNaN, 2, "NaN"},
        {kInfinity, 2, "Infinity"},
        {-kInfinity, 1, "-Infinity"},
    };
    for (const auto& c : doubles) {
        EXPECT_EQ(engine::FormatFixed(c.value, c.decimals), c.text) << c.text;
    }
    // The digits must be those of the float itself: 2.675f is about 2.67499995, so widening it to
    // double first would give 2.67.
    const DecimalsCase<float> floats[] = {
        {2.675f, 2, "2.68"}, {9.96f, 1, "10.0"},       {0.05f, 1, "0.1"},
        {1.0f, 1, "1.0"},    {12.345f, 2, "12.35"},    {123456.7f, 1, "123456.7"},
        {0.8f, 2, "0.80"},   {-3.14159f, 3, "-3.142"}, {1e-7f, 2, "0.00"},
    };
    for (const auto& c : floats) {
        EXPECT_EQ(engine::FormatFixed(c.value, c.decimals), c.text) << c.text;
    }
    EXPECT_EQ(engine::FormatFixed(3, 2), "3.00");
    EXPECT_EQ(engine::FormatFixed(-7, 0), "-7");
}

TEST(NumberFormat, ShortestTextHasNoTrailingZeros) {
    // Notation depends on the digits as well as the size: 1e7f turns into 1E+07, yet the larger
    // 16777216 stays plain. Unlike the fixed form, minus zero keeps its sign here.
    const Case<float> floats[] = {
        {5.0f, "5"},
        {0.8f, "0.8"},
        {-0.0f, "-0"},
        {1e-7f, "1E-07"},
        {1e7f, "1E+07"},
        {16777216.0f, "16777216"},
        {1234567.0f, "1234567"},
        {0.0001f, "0.0001"},
        {61.2f, "61.2"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
    };
    for (const auto& c : floats) {
        EXPECT_EQ(engine::FormatShortest(c.value), c.text) << c.text;
    }
    const Case<double> doubles[] = {
        {1.0, "1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {0.00001, "1E-05"},
        {kNaN, "NaN"},
        {kInfinity, "Infinity"},
        {-kInfinity, "-Infinity"},
    };
    for (const auto& c : doubles) {
        EXPECT_EQ(engine::FormatShortest(c.value), c.text) << c.text;
    }
}

TEST(NumberFormat, ZeroPadding) {
    // The width counts digits without the sign, so -5 becomes -05, and it is a minimum, so 123 is
    // not cut.
    const Case<std::int64_t> integers[] = {
        {5, "05"}, {12, "12"}, {123, "123"}, {0, "00"}, {-5, "-05"},
    };
    for (const auto& c : integers) {
        EXPECT_EQ(engine::FormatZeroPadded(c.value, 2), c.text) << c.text;
    }
    EXPECT_EQ(engine::FormatZeroPadded(7, 3), "007");
    EXPECT_EQ(engine::FormatZeroPadded(100, 3), "100");
    EXPECT_EQ(engine::FormatZeroPadded(7, 0), "7");
    // A floating value is rounded to a whole number before padding: 5.5 gives 6, then 06.
    EXPECT_EQ(engine::FormatZeroPadded(5.5, 2), "06");
    EXPECT_EQ(engine::FormatZeroPadded(0.4, 2), "00");
    EXPECT_EQ(engine::FormatZeroPadded(-0.4, 2), "00");
}

TEST(NumberFormat, OrdinalSuffixes) {
    // Numbers ending in 11, 12 or 13 take th, so 111 differs from 101. The sign plays no part in
    // the choice.
    const Case<std::int64_t> cases[] = {
        {1, "1st"},       {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {10, "10th"},
        {11, "11th"},     {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},
        {23, "23rd"},     {101, "101st"}, {111, "111th"}, {112, "112th"}, {113, "113th"},
        {1000, "1000th"}, {0, "0th"},     {-1, "-1st"},   {-11, "-11th"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::FormatOrdinal(c.value), c.text) << c.text;
    }
    EXPECT_STREQ(engine::OrdinalSuffix(std::numeric_limits<std::int64_t>::min()), "th");
}

TEST(NumberFormat, MinutesAndSeconds) {
    // Rounding comes before the split into minutes, so 59.9995 at three decimals shows 01:00.000
    // and not 00:60.000. Minutes run on past 59 with no hours field, and NaN or infinity gives
    // dashes in the same layout.
    const DecimalsCase<double> cases[] = {
        {0.0, 3, "00:00.000"},     {65.25, 3, "01:05.250"},  {59.9995, 3, "01:00.000"},
        {1.0005, 3, "00:01.001"},  {3600.0, 3, "60:00.000"}, {-1.5, 3, "-00:01.500"},
        {-0.0001, 3, "00:00.000"}, {75.4, 0, "01:15"},       {75.45, 1, "01:15.5"},
        {0.005, 2, "00:00.01"},    {kNaN, 3, "--:--.---"},   {kInfinity, 0, "--:--"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::FormatMinutesSeconds(c.value, c.decimals), c.text) << c.text;
    }
    EXPECT_EQ(engine::FormatMinutesSeconds(61.2f), "01:01.200");
}

}  // namespace
