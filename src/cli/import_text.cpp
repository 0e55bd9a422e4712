/*
 * Checks imported bytes: a leading UTF-8 byte-order mark is dropped, then the text is walked one
 * sequence at a time until the first malformed one, whose line and column go into the error.
 * result.text is a view into the caller's bytes, so those bytes must outlive it.
 */
#include "cli/import_text.h"

#include <cstdio>

namespace quorvane::cli {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `at` (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF); 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The second byte's range narrows for some lead bytes: E0 needs A0 to BF and F0 needs 90 to
    // BF, which rejects overlong forms; ED stops at 9F, which rejects surrogates; F4 stops at 8F,
    // which caps at U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    // Lead bytes C0, C1, F5 and above, stray continuation bytes, and a sequence cut off by the end
    // of the text all give 0.
    if (length == 0 || at + length > text.size()) return 0;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) return 0;
    return length;
}

}  // namespace

TextPosition PositionIn(std::string_view text, std::size_t offset) {
    TextPosition position;
    // Continuation bytes add no column, so each character counts once; a CR counts as a column
    // like any other byte.
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++position.line;
            position.column = 1;
        } else if (!IsContinuation(byte)) {
            ++position.column;
        }
    }
    return position;
}

std::string PositionText(const TextPosition& position) {
    return "line " + std::to_string(position.line) + ", column " + std::to_string(position.column);
}

ImportText CheckImportText(std::string_view bytes) {
    ImportText result;
    result.text = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark ? bytes.substr(kByteOrderMark.size()) : bytes;
    for (std::size_t at = 0; at < result.text.size();) {
        const std::size_t length = SequenceLength(result.text, at);
        if (length == 0) {
            char byte[8];
            // The offending byte is printed as two hex digits, so a byte 0xE9 appears as E9h.
            std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned>(static_cast<unsigned char>(result.text[at])));
            result.error = std::string("is not UTF-8 text: ") + PositionText(PositionIn(result.text, at)) +
                           " holds the byte " + byte + "h (save the file as UTF-8)";
            return result;
        }
        at += length;
    }
    return result;
}

bool LooksLikeJson(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Empty or all-blank text is not JSON.
    return first != std::string_view::npos && (text[first] == '[' || text[first] == '{');
}

}  // namespace quorvane::cli
