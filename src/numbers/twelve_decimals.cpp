#include "numbers/twelve_decimals.h"

#include <bit>
#include <charconv>

namespace quorvane::numbers {

namespace {

constexpr std::uint64_t kTrillion = 1'000'000'000'000;
constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1075;  // the bias of 1023 plus the 52 mantissa bits

// A finite double >= 0 as mantissa * 2^exponent, both whole numbers.
struct BinaryValue {
    std::uint64_t mantissa;
    int exponent;
};

BinaryValue Decompose(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> kMantissaBits);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << kMantissaBits) - 1);
    if (biased == 0) return {fraction, 1 - kExponentBias};  // subnormal
    return {fraction | (std::uint64_t{1} << kMantissaBits), biased - kExponentBias};
}

char* WriteTwelveDigits(std::uint64_t value, char* out) {
    for (int i = 11; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + 12;
}

}  // namespace

std::optional<TwelveDecimalParts> SplitTwelveDecimals(double magnitude) {
    const BinaryValue value = Decompose(magnitude);
    if (value.exponent >= 0) {
        // A whole number; 2^53 * 2^10 is the first beyond 2^63.
        if (value.exponent > 10) return std::nullopt;
        return TwelveDecimalParts{value.mantissa << value.exponent, 0};
    }
    const int shift = -value.exponent;
    if (shift >= 128) return TwelveDecimalParts{};  // below 2^-75: under half a trillionth
    // magnitude * 10^12 = mantissa * 10^12 / 2^shift, rounded to a whole
    // number, a tie to even; mantissa * 10^12 < 2^93 fits the wide product.
    using Wide = unsigned __int128;
    const Wide scaled = static_cast<Wide>(value.mantissa) * kTrillion;
    Wide total = scaled >> shift;
    const Wide dropped = scaled - (total << shift);
    const Wide half = Wide{1} << (shift - 1);
    if (dropped > half || (dropped == half && (total & 1) != 0)) ++total;
    if ((total >> 64) == 0) {  // below 2^64 trillionths, about 1.8e7: the usual case
        const auto trillionths = static_cast<std::uint64_t>(total);
        return TwelveDecimalParts{trillionths / kTrillion, trillionths % kTrillion};
    }
    return TwelveDecimalParts{static_cast<std::uint64_t>(total / kTrillion),
                              static_cast<std::uint64_t>(total % kTrillion)};
}

std::size_t WriteTwelveDecimals(double magnitude, char* out) {
    char* const end = out + kTwelveDecimalsCapacity;
    if (const auto parts = SplitTwelveDecimals(magnitude)) {
        char* next = std::to_chars(out, end, parts->whole).ptr;
        *next++ = '.';
        return static_cast<std::size_t>(WriteTwelveDigits(parts->trillionths, next) - out);
    }
    // From 2^63 on every double is a whole number; to_chars writes it exactly.
    return static_cast<std::size_t>(std::to_chars(out, end, magnitude, std::chars_format::fixed, 12).ptr - out);
}

}  // namespace quorvane::numbers
