/*
 * Compares FormatNumber and RoundCents with reference versions built from printf's "%.12f" text
 * and strtod, over every value of testing::ManyValues() and on chosen cases, then checks values
 * without digits, Power, Max, Min and the text helpers. The sweeping tests report only the first
 * ten mismatches in detail, then expect a count of zero.
 */
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "many_values.h"

namespace quorvane::numbers {
namespace {

// The figures as printf and strtod make them: |x| written with "%.12f",
// that text rounded by its next digit (halves up) and grouped by threes,
// or cut to cents and read back with a cent added for a third decimal of
// 5 or more. The program's own formatting must give the same bytes.
std::string PrintfTwelveDecimals(double magnitude) {
    // 400 bytes hold "%.12f" of any finite double: up to 309 whole digits, the point and twelve
    // decimals.
    char text[400];
    std::snprintf(text, sizeof text, "%.12f", magnitude);
    return text;
}

std::string PrintfFormatNumber(double x, int w, int d) {
    // The sign is added only after rounding, so a negative value that rounds to zero prints
    // without a minus.
    std::string text = PrintfTwelveDecimals(std::fabs(x));
    const std::size_t point = text.find('.');
    // With "1234567.891000000000" and d = 2, point is 7 and keep is 10, leaving "1234567.89"; for
    // d of 0 or less the text ends before the point.
    const std::size_t keep = d > 0 ? point + 1 + static_cast<std::size_t>(d) : point;
    // The first dropped digit decides, or the first decimal when d is 0 or less; at d = 12 nothing
    // is dropped and the size test leaves roundUp false.
    const bool roundUp = keep + (d > 0 ? 0 : 1) < text.size() && text[d > 0 ? keep : point + 1] >= '5';
    text.resize(keep);
    if (roundUp) {
        // The carry moves leftwards past the point: nines turn to zeros until a smaller digit is
        // raised, and a leading 1 is added if no digit was raised, so 999999.996 at d = 2 becomes
        // "1000000.00".
        int i = static_cast<int>(text.size()) - 1;
        for (; i >= 0; --i) {
            char& digit = text[static_cast<std::size_t>(i)];
            if (digit == '.') continue;
            if (digit != '9') {
                ++digit;
                break;
            }
            digit = '0';
        }
        if (i < 0) text.insert(text.begin(), '1');
    }
    const bool allZero = text.find_first_not_of("0.") == std::string::npos;
    if (x < 0 && !allZero) text.insert(text.begin(), '-');
    // p counts the characters right of the next comma: d decimals plus the point and three digits,
    // then four more for each comma added. "1234567.89" gets commas before its last 6 and last 10
    // characters, giving "1,234,567.89".
    for (std::size_t p = d > 0 ? static_cast<std::size_t>(d) + 4 : 3; text.size() > p; p += 4)
        text.insert(text.size() - p, 1, ',');
    // The minus is already in place when grouping runs, so "-123456.00" becomes "-,123,456.00",
    // and the comma after the minus is removed.
    if (x < 0 && text.size() > 1 && text[1] == ',') text.erase(1, 1);
    if (static_cast<int>(text.size()) < w) text.insert(0, static_cast<std::size_t>(w) - text.size(), ' ');
    return text;
}

double PrintfRoundCents(double x) {
    // NaN fails the comparison, so NaN and magnitudes from 1e15 up come back unchanged.
    if (!(std::fabs(x) < 1e15)) return x;
    const std::string text = PrintfTwelveDecimals(std::fabs(x));
    const std::size_t point = text.find('.');
    // Cutting the text after two decimals and adding a cent for a third decimal of 5 or more makes
    // the text decide: 2.675 is stored just below, prints "2.675000000000" and becomes 2.68.
    double v = std::strtod(text.substr(0, point + 3).c_str(), nullptr);
    if (text[point + 3] >= '5') v += 0.01;
    return x < 0 ? -v : v;
}

TEST(FormatNumber, GivesPrintfsFiguresOverManyValuesWidthsAndDecimals) {
    int failures = 0;
    int n = 0;
    for (const double x : testing::ManyValues()) {
        // d cycles through 0 to 12 and w through 0 to 23 as n climbs.
        const int d = n % 13;
        const int w = n / 13 % 24;
        ++n;
        const std::string expected = PrintfFormatNumber(x, w, d);
        const std::string actual = FormatNumber(x, w, d);
        if (actual != expected && ++failures <= 10)
            ADD_FAILURE() << "FormatNumber(" << PrintfTwelveDecimals(x) << ", " << w << ", " << d << ") is \""
                          << actual << "\", printf gives \"" << expected << "\"";
    }
    EXPECT_EQ(failures, 0);
}

TEST(FormatNumber, EveryDecimalsOfTheMoneyFiguresIsPrintfs) {
    for (const double x : {0.0, -0.0, 0.5, -0.5, 2.675, -2.675, 0.045, 999.9995, -999.9995, 1234567.891, 5e-13,
                           -4e-13, 0.9999999999995, 123456789012.345678, 1e15, -1e20, 1e300})
        for (int d = -1; d <= 13; ++d) {
            SCOPED_TRACE(PrintfTwelveDecimals(x) + " with " + std::to_string(d) + " decimals");
            // The reference gets d held to the range 0 to 12, so FormatNumber is expected to treat
            // out-of-range decimals the same way.
            EXPECT_EQ(FormatNumber(x, 14, d), PrintfFormatNumber(x, 14, d < 0 ? 0 : (d > 12 ? 12 : d)));
        }
}

TEST(RoundCents, GivesThePrintfAndStrtodValueOverManyValues) {
    int failures = 0;
    for (const double x : testing::ManyValues()) {
        const double expected = PrintfRoundCents(x);
        const double actual = RoundCents(x);
        // The comparison is bitwise, so 0.0 and -0.0 differ and a NaN can match.
        if (std::bit_cast<std::uint64_t>(actual) != std::bit_cast<std::uint64_t>(expected) && ++failures <= 10)
            ADD_FAILURE() << "RoundCents(" << PrintfTwelveDecimals(x) << ") is " << FormatNumber(actual, 1, 12)
                          << ", printf and strtod give " << FormatNumber(expected, 1, 12);
    }
    EXPECT_EQ(failures, 0);
}

struct FormatCase {
    double x;
    int w;
    int d;
    std::string expected;
};

TEST(FormatNumber, WorkedExamples) {
    const std::vector<FormatCase> cases = {
        {1234567.891, 1, 2, "1,234,567.89"},
        {-123456, 12, 2, " -123,456.00"},
        {1234, 1, 0, "1,234"},
        {19.5618, 9, 4, "  19.5618"},
        {123.45, 1, 2, "123.45"},
        {0, 1, 2, "0.00"},
        {0, 1, 0, "0"},
        {-123.45, 1, 2, "-123.45"},
        {1000, 3, 0, "1,000"},
        {999999.996, 1, 2, "1,000,000.00"},
        {-999, 1, 0, "-999"},
        {-1000, 1, 0, "-1,000"},
        {5.715, 1, 2, "5.72"},
        {12.5, 6, 0, "    13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatNumber(c.x, c.w, c.d), c.expected);
    }
}

TEST(RoundCents, HalvesGoAwayFromZeroByTheDecimalText) {
    // 381.0 * 0.015 lies within 1e-15 of 5.715, so its twelve-decimal text reads 5.715000000000
    // and rounds up to 5.72.
    const std::vector<std::pair<double, double>> cases = {
        {12.3449, 12.34}, {12.3451, 12.35}, {-12.3451, -12.35}, {0.0, 0.0},
        {2.675, 2.68},    {-1.236, -1.24},  {381.0 * 0.015, 5.72}, {0.005, 0.01},
    };
    for (const auto& [x, expected] : cases) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(RoundCents(x), expected, 1e-9);
    }
}

// Infinities and NaN format as one asterisk right-justified in the width, and RoundCents passes
// them through unchanged.
TEST(Numbers, ValuesWithoutDigitsDoNotBreakFormattingOrRounding) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FormatNumber(inf, 5, 2), "    *");
    EXPECT_EQ(FormatNumber(-inf, 1, 0), "*");
    EXPECT_EQ(FormatNumber(nan, 3, 2), "  *");
    EXPECT_EQ(RoundCents(inf), inf);
    EXPECT_TRUE(std::isnan(RoundCents(nan)));
    EXPECT_EQ(RoundCents(1e300), 1e300);
    EXPECT_EQ(FormatNumber(1e20, 1, 0), "100,000,000,000,000,000,000");
}

TEST(Power, CasesOfTheTable) {
    EXPECT_NEAR(Power(1.18, 1.0 / 12.0), 1.013888, 1e-6);
    EXPECT_NEAR(Power(10, 3), 1000, 1e-9);
    EXPECT_EQ(Power(0, 0), 1.0);
    EXPECT_EQ(Power(0, 2), 0.0);
    EXPECT_EQ(Power(5, 0), 1.0);
    EXPECT_EQ(Power(-3, 1), -3.0);
    EXPECT_NEAR(Power(-2, 2), 4.0, 1e-12);
    EXPECT_NEAR(Power(-2, 3), -8.0, 1e-12);
    EXPECT_EQ(Power(-8, 0.5), 1.0);  // 2y = 1 is whole
    EXPECT_NEAR(Power(-8, 1.0 / 3.0), -2.0, 1e-12);
}

TEST(MaxMin, EqualValuesReturnTheFirstArgument) {
    // Equal arguments return the first one, shown by -0.0 keeping its sign bit in both calls.
    EXPECT_TRUE(std::signbit(Max(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(Min(-0.0, 0.0)));
    EXPECT_EQ(Max(1, 2), 2);
    EXPECT_EQ(Min(1, 2), 1);
}

TEST(TextOperations, PaddingTrimmingAndCentring) {
    EXPECT_EQ(StringOfChar('x', 0), "");
    EXPECT_EQ(StringOfChar('-', 3), "---");
    EXPECT_EQ(PadRight(std::string(30, 'a'), 25), std::string(30, 'a'));
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    EXPECT_EQ(TrimRight("  ab  "), "  ab");
    EXPECT_EQ(Trim("  ab  "), "ab");
    EXPECT_EQ(Trim("    "), "");
    // Centre puts the odd extra blank on the right.
    EXPECT_EQ(Centre("ab", 5), " ab  ");
    EXPECT_EQ(Centre("abcdef", 5), "abcdef");
}

}  // namespace
}  // namespace quorvane::numbers
