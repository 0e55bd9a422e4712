/*
 * Checks that WriteTwelveDecimals writes the same text as printf's "%.12f", over many magnitudes
 * and at ties of the twelfth decimal. Also checks that SplitTwelveDecimals yields a whole part and
 * trillionths only below 2 to the 63rd.
 */
#include "numbers/twelve_decimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "many_values.h"

namespace quorvane::numbers {
namespace {

std::string PrintfText(double magnitude) {
    // The buffer is sixteen bytes beyond the capacity, so printf text longer than
    // WriteTwelveDecimals may write shows up as a mismatch instead of being cut at the same place.
    char text[kTwelveDecimalsCapacity + 16];
    std::snprintf(text, sizeof text, "%.12f", magnitude);
    return text;
}

std::string OurText(double magnitude) {
    char text[kTwelveDecimalsCapacity];
    return std::string(text, WriteTwelveDecimals(magnitude, text));
}

TEST(TwelveDecimals, TextIsPrintfsOverManyValues) {
    int failures = 0;
    for (const double x : testing::ManyValues()) {
        const double magnitude = std::fabs(x);
        const std::string expected = PrintfText(magnitude);
        if (OurText(magnitude) != expected && ++failures <= 10)
            ADD_FAILURE() << "%.12f of " << expected << " written as " << OurText(magnitude);
    }
    EXPECT_EQ(failures, 0);
}

// 2^-13 is exactly 0.0001220703125, a tie that stays on the even 2; 3 × 2^-13 ends in ...9375, and
// its tie goes up to the even 8.
TEST(TwelveDecimals, TiesOfTheTwelfthDecimalGoToTheEvenDigit) {
    const struct {
        double x;
        const char* expected;
    } cases[] = {
        {std::ldexp(1.0, -13), "0.000122070312"},  // 0.0001220703125
        {std::ldexp(3.0, -13), "0.000366210938"},  // 0.0003662109375
        {std::ldexp(1.0, -40), "0.000000000001"},  // 9.09e-13
        {5e-13, "0.000000000000"},                 // just below 5e-13 as a double
        {0.9999999999995, "0.999999999999"},   // 0.99999999999949996...
        {0.99999999999951, "1.000000000000"},
        {1e20, "100000000000000000000.000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(OurText(c.x), c.expected);
        EXPECT_EQ(OurText(c.x), PrintfText(c.x));
    }
}

TEST(TwelveDecimals, PartsExistBelowTwoToTheSixtyThird) {
    const auto below = SplitTwelveDecimals(std::nextafter(std::ldexp(1.0, 63), 0.0));
    ASSERT_TRUE(below.has_value());
    // Doubles just below 2^63 are 1024 apart, so the largest one is 2^63 - 1024 with no fraction.
    EXPECT_EQ(below->whole, (std::uint64_t{1} << 63) - 1024);
    EXPECT_EQ(below->trillionths, 0u);
    EXPECT_FALSE(SplitTwelveDecimals(std::ldexp(1.0, 63)).has_value());
    // The double just below 2.675 still rounds to 675000000000 trillionths at the twelfth decimal.
    const auto cents = SplitTwelveDecimals(2.675);  // 2.67499999999999982236431605997495353221893310546875
    ASSERT_TRUE(cents.has_value());
    EXPECT_EQ(cents->whole, 2u);
    EXPECT_EQ(cents->trillionths, 675000000000u);
}

}  // namespace
}  // namespace quorvane::numbers
