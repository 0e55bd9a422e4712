// The twelve-decimal text of a number, exactly as printf's "%.12f" writes
// it (the binary value rounded once, a tie to the even digit), built with
// whole-number arithmetic and std::to_chars instead of printf: the money
// figures of the program are rounded and shown from this text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quorvane::numbers {

// Room for the text of any finite double: 309 whole digits, the point and
// twelve decimals.
inline constexpr std::size_t kTwelveDecimalsCapacity = 330;

// The text's two parts as whole numbers: the digits before the point, and
// the twelve after it as trillionths (0 .. 999,999,999,999).
struct TwelveDecimalParts {
    std::uint64_t whole = 0;
    std::uint64_t trillionths = 0;
};

// The parts of a finite magnitude >= 0 whose whole part is below 2^63;
// nothing for larger magnitudes.
std::optional<TwelveDecimalParts> SplitTwelveDecimals(double magnitude);

// Writes the text of a finite magnitude >= 0 (digits, a point, twelve
// decimals) into out, which holds kTwelveDecimalsCapacity characters, and
// returns its length.
std::size_t WriteTwelveDecimals(double magnitude, char* out);

}  // namespace quorvane::numbers
