/*
 * Helpers for the manual viewer: a window of 1-based line numbers that keys move within the
 * manual, the text line that shows its position, and conversion of a manual line into a
 * fixed-width screen row or into printable text.
 */
#include "manual/manual_page.h"

#include <algorithm>

#include "platform/cp437.h"

namespace quorvane::manual {

namespace {

const std::string kHorizontal = "\xC4";
// "─┤ Line 1981 - 2000 ├───"
constexpr std::size_t kPositionLineWidth = 24;

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Decodes the UTF-8 sequence at text[i] into its character and moves i
// past it; a byte that starts no complete sequence is taken alone as
// U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The lead byte sets how many continuation bytes follow and, through 0x3F >> more, which of
    // its own bits are kept: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = U+00E9. A byte that fails
    // as a continuation is not consumed, so it starts the next character.
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0) return U'\uFFFD';
    char32_t c = lead & (0x3F >> more);
    for (; more > 0; --more) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return U'\uFFFD';
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

}  // namespace

ManualWindow FirstManualWindow(int lineCount) { return {1, std::min(kPageLines, lineCount)}; }

ManualWindow MoveManualWindow(ManualWindow w, ui::KeyCode key, int lineCount) {
    namespace k = ui::key;
    int down = 0;
    int up = 0;
    switch (key) {
    case k::kDown: down = std::min(1, lineCount - w.last); break;
    case k::kPgDn: down = std::min(kPageLines, lineCount - w.last); break;
    case k::kUp: up = std::min(1, w.first - 1); break;
    case k::kPgUp: up = std::min(kPageLines, w.first - 1); break;
    default: break;
    }
    // A manual shorter than the window has nothing below its last line.
    const int step = std::max(down, 0) - std::max(up, 0);
    w.first += step;
    w.last += step;
    return w;
}

std::string ManualPositionLine(const ManualWindow& w) {
    std::string text = kHorizontal + "\xB4 Line " + std::to_string(w.first) + " - " +
                       std::to_string(w.last) + " \xC3" + kHorizontal + kHorizontal + kHorizontal;
    while (text.size() < kPositionLineWidth) text += kHorizontal;
    return text;
}

std::string ScreenText(std::string_view line, bool utf8) {
    std::string shown;
    shown.reserve(kShownColumns);
    for (std::size_t i = 0; i < line.size() && shown.size() < kShownColumns;) {
        const auto c = static_cast<unsigned char>(line[i]);
        // Without UTF-8, each byte takes one column as it stands. With UTF-8, a multibyte
        // character becomes its code page 437 byte, or '?' when it has none.
        if (c < 0x80 || !utf8) {
            shown.push_back(IsControl(c) ? ' ' : static_cast<char>(c));
            ++i;
            continue;
        }
        const auto byte = platform::cp437::FromUnicode(DecodeUtf8(line, i));
        shown.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    shown.resize(kShownColumns, ' ');
    return shown;
}

std::string PrintedText(std::string_view line) {
    // Unlike ScreenText, this keeps the full length and every byte as given, turning only control
    // bytes (tab and form feed included) into spaces.
    std::string printed(line);
    std::replace_if(printed.begin(), printed.end(),
                    [](char c) { return IsControl(static_cast<unsigned char>(c)); }, ' ');
    return printed;
}

bool IsFormFeedLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t last = line.find_last_not_of(' ');
    // True only when a form feed is the sole non-space character: "  \f " is one, while "\f\f" and
    // an all-space line are not.
    return first != std::string_view::npos && first == last && line[first] == '\f';
}

}  // namespace quorvane::manual
