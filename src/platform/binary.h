// Byte-exact field codecs for the program's fixed records: 48-bit reals,
// counted strings, little-endian 16-bit integers and Y/N bytes. Records are
// held as plain byte arrays and read and written through these, so that a
// record read from a file is written back unchanged where the program did
// not change it (the undefined tail of a counted string included).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvane::binary {

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

inline constexpr std::size_t kReal48Size = 6;

// Six-byte real: byte 0 the exponent biased by 129 (0 means zero), bytes 1..5
// a 39-bit fraction least significant byte first, bit 7 of byte 5 the sign.
std::array<std::uint8_t, kReal48Size> encodeReal48(double value);
double decodeReal48(ConstBytes six);

double readReal48(ConstBytes record, std::size_t offset);
void writeReal48(Bytes record, std::size_t offset, double value);

std::int16_t readInt16(ConstBytes record, std::size_t offset);
void writeInt16(Bytes record, std::size_t offset, std::int16_t value);

// A counted string occupies 1 + capacity bytes. Reading clamps a damaged
// length byte to the capacity. Writing sets the length and the characters
// and leaves the bytes behind them as they were.
std::string readCounted(ConstBytes record, std::size_t offset, std::size_t capacity);
void writeCounted(Bytes record, std::size_t offset, std::size_t capacity, std::string_view text);

// Y/N setting: one byte holding 'Y' or 'N'. True only for 'Y'.
bool readYes(ConstBytes record, std::size_t offset);
void writeYes(Bytes record, std::size_t offset, bool yes);

}  // namespace quorvane::binary
