/*
 * Converts between code page 437 bytes and Unicode. kToUnicode gives each byte's glyph, and a
 * compile-time table built from it, sorted by code point, answers the reverse lookup with a binary
 * search. ToUtf8 maps every byte through kToUnicode and encodes it. FromUtf8 decodes one UTF-8
 * character at a time and turns each back into a byte through FromUnicode, giving up on the first
 * one that fails.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <utility>

namespace quorvane::platform::cp437 {

// clang-format off
constexpr std::array<char32_t, 256> kToUnicode{
    // 00h..1Fh: the glyphs the PC shows for the control codes
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    // 20h..7Fh: ASCII, with the house glyph at 7Fh
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'\u2302',
    // 80h..AFh: accented letters, currency, punctuation
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    // B0h..DFh: shades, box drawing, blocks
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    // E0h..FFh: Greek letters and mathematical signs
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

constexpr std::array<char, 256> kToAscii{
    // 00h..1Fh
    ' ', 'o', 'O', 'v', '+', '*', '*', '*', '#', 'o', '#', 'm', 'f', 'd', 'd', '*',
    '>', '<', '|', '!', 'P', 'S', '_', '|', '^', 'v', '>', '<', 'L', '-', '^', 'v',
    // 20h..7Fh
    ' ', '!', '"', '#', '$', '%', '&', '\'', '(', ')', '*', '+', ',', '-', '.', '/',
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', ':', ';', '<', '=', '>', '?',
    '@', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O',
    'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '[', '\\', ']', '^', '_',
    '`', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o',
    'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', '{', '|', '}', '~', '^',
    // 80h..AFh
    'C', 'u', 'e', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'i', 'i', 'i', 'A', 'A',
    'E', 'a', 'A', 'o', 'o', 'o', 'u', 'u', 'y', 'O', 'U', 'c', 'L', 'Y', 'P', 'f',
    'a', 'i', 'o', 'u', 'n', 'N', 'a', 'o', '?', '-', '-', '%', '%', '!', '<', '>',
    // B0h..DFh: vertical lines |, horizontal - and =, corners and junctions +
    '.', ':', '#', '|', '+', '+', '+', '+', '+', '+', '|', '+', '+', '+', '+', '+',
    '+', '+', '+', '+', '-', '+', '+', '+', '+', '+', '+', '+', '+', '=', '+', '+',
    '+', '+', '+', '+', '+', '+', '+', '+', '+', '+', '+', '#', '#', '#', '#', '#',
    // E0h..FFh
    'a', 'B', 'G', 'n', 'E', 's', 'u', 't', 'O', 'O', 'O', 'd', '8', 'o', 'e', 'n',
    '=', '+', '>', '<', '(', ')', '/', '~', 'o', '.', '.', 'v', 'n', '2', '#', ' ',
};
// clang-format on

namespace {

// Ordered by code point only, so sorting and lower_bound key on the Unicode character and the byte
// rides along.
struct Glyph {
    char32_t unicode;
    std::uint8_t byte;
    constexpr bool operator<(const Glyph& o) const { return unicode < o.unicode; }
};

// Characters that look like a code page glyph but are other code points.
constexpr Glyph kLookAlikes[] = {
    {U'\u03B2', 0xE1},  // Greek beta, for the sharp s
    {U'\u2126', 0xEA},  // ohm sign
    {U'\u2211', 0xE4},  // n-ary summation
    {U'\u03BC', 0xE6},  // Greek mu, for the micro sign
    {U'\u2208', 0xEE},  // element of
    {U'\u2205', 0xED},  // empty set
};

// Bytes 01h..1Fh and 7Fh..FFh.
constexpr std::size_t kReverseSize = 0x1F + 0x81 + std::size(kLookAlikes);

// Unicode -> byte for the bytes 01h..1Fh and 7Fh..FFh plus the look-alikes,
// sorted by code point. ASCII is handled before this table is consulted.
constexpr auto kReverse = [] {
    // The 160 bytes (31 from 01h..1Fh and 129 from 7Fh..FFh) plus the look-alikes fill the array
    // exactly, leaving no default entries for the search to find. Byte 00h is left out because its
    // glyph is the space that ASCII 20h already maps to.
    std::array<Glyph, kReverseSize> table{};
    std::size_t n = 0;
    for (int b = 1; b < 256; ++b)
        if (b < 0x20 || b >= 0x7F) table[n++] = {kToUnicode[static_cast<std::size_t>(b)], static_cast<std::uint8_t>(b)};
    for (const Glyph& g : kLookAlikes) table[n++] = g;
    // std::sort is constexpr, so the table is sorted during compilation.
    std::sort(table.begin(), table.end());
    return table;
}();

}  // namespace

// Example: U+2502 is neither ASCII nor below 80h, so the search finds the entry for byte B3h.
// U+03B2 finds E1h through its look-alike entry.
std::optional<std::uint8_t> FromUnicode(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return static_cast<std::uint8_t>(c);
    // What is left below 80h is 00h..1Fh and 7Fh, which get no byte even though those bytes have
    // glyphs. The bytes are reached through their glyphs' own code points instead.
    if (c < 0x80) return std::nullopt;
    // The byte in the probe is ignored, since Glyph compares code points alone.
    const auto it = std::lower_bound(kReverse.begin(), kReverse.end(), Glyph{c, 0});
    // lower_bound returns the first entry not below c, so a code point missing from the table
    // shows up as a different one or as the end.
    if (it == kReverse.end() || it->unicode != c) return std::nullopt;
    return it->byte;
}

namespace {

// The next character of `text` from `at`, moving `at` past it; nothing for a
// malformed, overlong or surrogate sequence.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at) {
    // Precondition: at is inside text, which the loop in FromUtf8 guarantees.
    const auto lead = static_cast<std::uint8_t>(text[at]);
    int length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        // ASCII, controls included, takes one byte; FromUnicode later refuses the controls.
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // The lead byte's top bits give the length, its low bits give the first payload bits, and
        // least is the smallest value that length may encode.
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        // A continuation byte 80h..BFh where a lead is expected, or a lead of F8h or above.
        return std::nullopt;
    }
    // A sequence cut off by the end of the text.
    if (at + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[at + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // Example: C3h A9h gives 3, then (3 << 6) | 29h = E9h, which is at least 80h and accepted. C0h
    // 80h decodes to 0, below least, and is refused as overlong.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    at += static_cast<std::size_t>(length);
    return c;
}

}  // namespace

// Example: U+2502 takes the three-byte branch. 2502h >> 12 = 2 gives E2h, the middle six bits 14h
// give 94h, and the low six bits 2 give 82h.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    // Each byte becomes one to three UTF-8 bytes, so the input size is a lower bound.
    out.reserve(bytes.size());
    for (const char byte : bytes) AppendUtf8(out, kToUnicode[static_cast<std::uint8_t>(byte)]);
    return out;
}

// An empty text gives an empty string, not nothing.
std::optional<std::string> FromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto c = NextCharacter(text, at);
        // One bad character discards the whole text rather than being skipped.
        if (!c) return std::nullopt;
        const auto byte = FromUnicode(*c);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

}  // namespace quorvane::platform::cp437
