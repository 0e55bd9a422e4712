/*
 * Encodes and decodes the record field formats on byte spans at a given offset. None of the
 * functions checks that the span reaches offset plus the field's size, so callers must pass
 * records that are long enough. The 48-bit real keeps a hidden leading 1 bit, so encoding splits
 * the magnitude into a power of two and a 39-bit fraction of the part above 1.
 */
#include "platform/binary.h"

#include <algorithm>
#include <cmath>

namespace quorvane::binary {

namespace {
constexpr double kFractionScale = 549755813888.0;  // 2^39
constexpr int kExponentBias = 129;
}  // namespace

// Example: 0.75 gives frexp m = 0.75 and exponent2 = 0, so fraction = 0.5 * 2^39 = 2^38 and biased
// = 128, and the bytes are 128, 0, 0, 0, 0, 40h. Zero, infinities and NaN all encode as six zero
// bytes.
std::array<std::uint8_t, kReal48Size> encodeReal48(double value) {
    std::array<std::uint8_t, kReal48Size> out{};
    if (value == 0.0 || !std::isfinite(value)) return out;
    const bool negative = value < 0.0;
    int exponent2 = 0;
    // |value| = m * 2^exponent2 with m in [0.5, 1), so |value| = (2m) * 2^(exponent2 - 1).
    const double m = std::frexp(std::fabs(value), &exponent2);
    double fraction = std::nearbyint((2.0 * m - 1.0) * kFractionScale);
    int biased = exponent2 - 1 + kExponentBias;
    if (fraction >= kFractionScale) {  // rounding carried into the next power of two
        fraction = 0.0;
        ++biased;
    }
    if (biased <= 0) return out;  // too small: zero
    if (biased > 255) {           // too large: the largest magnitude
        biased = 255;
        fraction = kFractionScale - 1.0;
    }
    auto bits = static_cast<std::uint64_t>(fraction);
    out[0] = static_cast<std::uint8_t>(biased);
    for (std::size_t i = 1; i < kReal48Size; ++i) {
        out[i] = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    // The fraction is below 2^39, so bit 7 of byte 5 is still clear here and free for the sign.
    if (negative) out[5] |= 0x80;
    return out;
}

double decodeReal48(ConstBytes six) {
    if (six[0] == 0) return 0.0;
    std::uint64_t bits = six[5] & 0x7F;
    for (int i = 4; i >= 1; --i) bits = (bits << 8) | six[static_cast<std::size_t>(i)];
    // Decoding reverses the split: 128, 0, 0, 0, 0, 40h gives bits = 2^38, so the result is (1 +
    // 0.5) * 2^(128 - 129) = 0.75.
    const double magnitude =
        std::ldexp(1.0 + static_cast<double>(bits) / kFractionScale, six[0] - kExponentBias);
    return (six[5] & 0x80) ? -magnitude : magnitude;
}

double readReal48(ConstBytes record, std::size_t offset) {
    return decodeReal48(record.subspan(offset, kReal48Size));
}

void writeReal48(Bytes record, std::size_t offset, double value) {
    const auto six = encodeReal48(value);
    std::copy(six.begin(), six.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::int16_t readInt16(ConstBytes record, std::size_t offset) {
    // Little-endian: the bytes FFh, FFh form 0xFFFF, which converts to -1.
    return static_cast<std::int16_t>(record[offset] | (record[offset + 1] << 8));
}

void writeInt16(Bytes record, std::size_t offset, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    record[offset] = static_cast<std::uint8_t>(u & 0xFF);
    record[offset + 1] = static_cast<std::uint8_t>(u >> 8);
}

std::string readCounted(ConstBytes record, std::size_t offset, std::size_t capacity) {
    const std::size_t length = std::min<std::size_t>(record[offset], capacity);
    const auto* first = reinterpret_cast<const char*>(record.data() + offset + 1);
    return std::string(first, length);
}

void writeCounted(Bytes record, std::size_t offset, std::size_t capacity, std::string_view text) {
    const std::size_t length = std::min(text.size(), capacity);
    record[offset] = static_cast<std::uint8_t>(length);
    std::copy_n(text.begin(), length, record.begin() + static_cast<std::ptrdiff_t>(offset + 1));
}

// Only an uppercase 'Y' counts; 'y', 'N' and any other byte read as false.
bool readYes(ConstBytes record, std::size_t offset) { return record[offset] == 'Y'; }

void writeYes(Bytes record, std::size_t offset, bool yes) { record[offset] = yes ? 'Y' : 'N'; }

}  // namespace quorvane::binary
