#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace quorvane::numbers {
namespace {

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
    const std::vector<std::pair<double, double>> cases = {
        {12.3449, 12.34}, {12.3451, 12.35}, {-12.3451, -12.35}, {0.0, 0.0},
        {2.675, 2.68},    {-1.236, -1.24},  {381.0 * 0.015, 5.72}, {0.005, 0.01},
    };
    for (const auto& [x, expected] : cases) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(RoundCents(x), expected, 1e-9);
    }
}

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
    EXPECT_EQ(Centre("ab", 5), " ab  ");
    EXPECT_EQ(Centre("abcdef", 5), "abcdef");
}

}  // namespace
}  // namespace quorvane::numbers
