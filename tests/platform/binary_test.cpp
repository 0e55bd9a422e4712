/*
 * Tests the byte-level record helpers, each of which reads or writes at an offset in a byte
 * vector. They cover the six-byte real format, checked against reference encodings and round
 * trips. They also cover counted strings with a length byte and a character capacity,
 * little-endian signed 16-bit integers, and Y/N flags.
 */
#include "platform/binary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quorvane::binary {
namespace {

// A value paired with its expected six-byte encoding.
struct RealVector {
    double value;
    std::array<std::uint8_t, 6> bytes;
};

// Reference encodings of the six-byte real format.
const std::vector<RealVector> kRealVectors = {
    {0.01, {0x7A, 0x71, 0x3D, 0x0A, 0xD7, 0x23}},
    {18.0, {0x85, 0x00, 0x00, 0x00, 0x00, 0x10}},
    {100.0, {0x87, 0x00, 0x00, 0x00, 0x00, 0x48}},
    {-12.35, {0x84, 0x9A, 0x99, 0x99, 0x99, 0xC5}},
    {0.0, {0, 0, 0, 0, 0, 0}},
    {1.0, {0x81, 0, 0, 0, 0, 0}},
    {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
};

TEST(Real48, EncodesAndDecodesReferenceValues) {
    for (const auto& v : kRealVectors) {
        SCOPED_TRACE(v.value);
        EXPECT_EQ(encodeReal48(v.value), v.bytes);
        // The tolerance scales with the value, so 0.0 must decode exactly.
        EXPECT_NEAR(decodeReal48(v.bytes), v.value, std::fabs(v.value) * 1e-11);
    }
}

TEST(Real48, RoundTripKeepsElevenSignificantDigits) {
    // Covers tiny, huge, negative and many-digit values that are still within range.
    for (double x : {0.015, 19.561817146, 1234567.89, 1e-30, 3.4e37, -0.005}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(decodeReal48(encodeReal48(x)), x, std::fabs(x) * 2e-12);
    }
}

TEST(Real48, OutOfRangeAndNonFiniteValuesStayDecodable) {
    // A value too small for the format encodes as all-zero bytes, and so does NaN.
    EXPECT_EQ(encodeReal48(1e-60), (std::array<std::uint8_t, 6>{}));  // underflow to zero
    EXPECT_EQ(encodeReal48(std::nan("")), (std::array<std::uint8_t, 6>{}));
    // A value beyond the range saturates to a finite value above 1e38 rather than failing.
    const double huge = decodeReal48(encodeReal48(1e300));
    EXPECT_TRUE(std::isfinite(huge));
    EXPECT_GT(huge, 1e38);
}

TEST(Real48, FractionCarryMovesToTheNextExponent) {
    // Just below 2.0 rounds up to 2.0 exactly.
    EXPECT_EQ(encodeReal48(2.0 - 1e-15), encodeReal48(2.0));
}

TEST(CountedString, WriteKeepsTheUndefinedTail) {
    std::vector<std::uint8_t> record = {5, 'H', 'E', 'L', 'L', 'O', 0xEE};
    // Capacity 6 means a length byte plus six character bytes. Bytes past the new length keep
    // their old contents.
    writeCounted(record, 0, 6, "AB");
    EXPECT_EQ(record, (std::vector<std::uint8_t>{2, 'A', 'B', 'L', 'L', 'O', 0xEE}));
    EXPECT_EQ(readCounted(record, 0, 6), "AB");
}

TEST(CountedString, DamagedLengthIsClampedToCapacityAndLongTextIsCut) {
    std::vector<std::uint8_t> record = {200, 'a', 'b', 'c'};
    // A length byte of 200 is read as the capacity of 3.
    EXPECT_EQ(readCounted(record, 0, 3), "abc");
    writeCounted(record, 0, 3, "wxyz");
    // "wxyz" is cut to three characters, and the length byte records 3.
    EXPECT_EQ(readCounted(record, 0, 3), "wxy");
    EXPECT_EQ(record[0], 3);
}

TEST(LittleEndian, SixteenBitSignedIntegers) {
    std::vector<std::uint8_t> record(4);
    writeInt16(record, 1, -2);
    // -2 is stored as two's complement, low byte first.
    EXPECT_EQ(record, (std::vector<std::uint8_t>{0, 0xFE, 0xFF, 0}));
    EXPECT_EQ(readInt16(record, 1), -2);
    writeInt16(record, 0, 841);
    // 841 = 3 * 256 + 73, giving low byte 0x49 and high byte 0x03.
    EXPECT_EQ(record[0], 0x49);
    EXPECT_EQ(record[1], 0x03);
}

TEST(YesNo, OnlyYIsYes) {
    std::vector<std::uint8_t> record = {'Y', 'N', 'y', 0};
    EXPECT_TRUE(readYes(record, 0));
    EXPECT_FALSE(readYes(record, 1));
    // Lowercase y does not count as yes.
    EXPECT_FALSE(readYes(record, 2));
    writeYes(record, 3, true);
    EXPECT_EQ(record[3], 'Y');
}

}  // namespace
}  // namespace quorvane::binary
