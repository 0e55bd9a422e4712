/*
 * Converts text between code page 437 bytes and UTF-8. Cp437ToUtf8 maps each byte through the
 * kToUnicode table and encodes the result. Utf8ToCp437 decodes one character at a time and maps it
 * back with FromUnicode, failing the whole text on the first bad sequence or unmapped character.
 */
#include "cli/text_encoding.h"

#include <cstdint>

#include "platform/cp437.h"

namespace quorvane::cli {

namespace {

// Standard UTF-8 chosen by the code point's range; for example, U+00E9 is below 0x800, so it
// becomes the two bytes 0xC3 0xA9.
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

// The next character of `text` from `at`, moving `at` past it; nothing for a
// malformed, overlong or surrogate sequence.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    int length = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // The whole sequence must lie inside text before any continuation byte is read, so a truncated
    // lead byte at the end fails.
    if (at + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[at + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // least rejects overlong forms: for example, 0xC0 0x80 decodes to 0, which is below 0x80.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    at += static_cast<std::size_t>(length);
    return c;
}

}  // namespace

std::string Cp437ToUtf8(std::string_view bytes) {
    std::string out;
    // One byte per input byte is only a lower bound; characters above 0x7F need two or more.
    out.reserve(bytes.size());
    for (const char byte : bytes) AppendUtf8(out, platform::cp437::kToUnicode[static_cast<std::uint8_t>(byte)]);
    return out;
}

std::optional<std::string> Utf8ToCp437(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // Only NextCharacter advances at, and a failure returns before the loop could repeat on
        // the same byte.
        const auto c = NextCharacter(text, at);
        if (!c) return std::nullopt;
        const auto byte = platform::cp437::FromUnicode(*c);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

}  // namespace quorvane::cli
