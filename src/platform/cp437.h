// Code page 437, the character set of the PC text screen: each byte's
// Unicode character as the PC shows it (the control range 00h..1Fh and 7Fh
// as their graphic glyphs), and a plain ASCII stand-in for terminals that
// cannot show Unicode. Used where cells are presented and where typed
// characters become screen bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::platform::cp437 {

// Every entry is non-zero; byte 00h shows as a space and FFh as a no-break space.
extern const std::array<char32_t, 256> kToUnicode;

// Every entry is a printable ASCII character (20h..7Eh); 20h..7Eh map to themselves.
extern const std::array<char, 256> kToAscii;

// The byte that shows the Unicode character c: ASCII 20h..7Eh maps to
// itself, other characters to the byte whose glyph they are (with a few
// look-alikes such as Greek beta for the sharp s). Nothing for characters
// the code page lacks and for the ASCII control range, which is keys, not glyphs.
std::optional<std::uint8_t> FromUnicode(char32_t c);

// Texts of the program's records are code page 437 bytes; outside it (the
// terminal, the command line, CSV and JSON files) they are UTF-8.
void AppendUtf8(std::string& out, char32_t c);
// Every byte as the character the PC screen shows for it.
std::string ToUtf8(std::string_view bytes);
// Nothing when the text is not valid UTF-8 or holds a character the code
// page lacks (or an ASCII control character).
std::optional<std::string> FromUtf8(std::string_view text);

}  // namespace quorvane::platform::cp437
