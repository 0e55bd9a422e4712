/*
 * Splits the manual's bytes into line spans and judges their encoding. The constructor drops a
 * final end-of-file character only when the whole file was read, asks SplitLines for one line past
 * the limit to learn whether the text goes on, then trims the table and runs LooksLikeUtf8 over
 * the same text. Each line() call slices the owned buffer, so a returned view is valid only while
 * its ManualText lives.
 */
#include "manual/manual_text.h"

#include <utility>

namespace quorvane::manual {

namespace {
constexpr char kEndOfFile = 26;
}  // namespace

std::vector<LineSpan> SplitLines(std::string_view text, int maxLines) {
    std::vector<LineSpan> lines;
    const auto wanted = static_cast<std::size_t>(maxLines);
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size() && lines.size() < wanted) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back({start, i - start});
        // CR LF is one line end and is skipped whole; a CR before anything else, or at the very
        // end, ends a line alone. For "a\r\nb\rc" the lines are a, b and c.
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // A text ending in a line end adds no empty last line, since start then equals the size.
    if (start < text.size() && lines.size() < wanted) lines.push_back({start, text.size() - start});
    return lines;
}

ManualText::ManualText(std::string bytes, std::size_t fileSize) : bytes_(std::move(bytes)) {
    std::string_view text = bytes_;
    if (bytes_.size() == fileSize && !text.empty() && text.back() == kEndOfFile) text.remove_suffix(1);
    // One line more than is kept tells whether the text goes on.
    lines_ = SplitLines(text, kMaxManualLines + 1);
    // A file read only in part counts as cut short even when all its lines fit.
    cutShort_ = bytes_.size() < fileSize || lines_.size() > static_cast<std::size_t>(kMaxManualLines);
    if (lines_.size() > static_cast<std::size_t>(kMaxManualLines)) lines_.resize(kMaxManualLines);
    utf8_ = LooksLikeUtf8(text);
}

std::string_view ManualText::line(int n) const {
    // at() throws std::out_of_range for n outside 1..lineCount.
    const LineSpan& span = lines_.at(static_cast<std::size_t>(n - 1));
    return std::string_view(bytes_).substr(span.offset, span.length);
}

namespace {

// Length of the UTF-8 sequence that starts with `lead`; 0 for a byte that
// cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

bool LooksLikeUtf8(std::string_view text) {
    bool sawSequence = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(lead);
        if (length == 0) return false;
        // A text cut at the viewer's limit may end inside a sequence.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            if (!Continuation(static_cast<unsigned char>(text[i + k]))) return false;
        sawSequence = true;
        i += length;
    }
    return sawSequence;
}

}  // namespace quorvane::manual
