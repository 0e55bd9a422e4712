// The user manual in memory: the file's bytes in one buffer and a table of
// lines that point into it. Nothing is copied line by line.
//
// A line ends at CR LF, and also at a lone LF or a lone CR, so that a text
// written with other line ends still reads line by line. A last line
// without an end keeps all its characters, and an end-of-file character
// (26) at the very end of the file is no text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::manual {

// The viewer holds at most this many bytes and lines of the manual; a
// longer file is shown up to these limits.
inline constexpr std::size_t kMaxManualBytes = 63999;
inline constexpr int kMaxManualLines = 2000;

// Where one line's text lies in the buffer.
struct LineSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool operator==(const LineSpan&) const = default;
};

// The lines of `text`, at most maxLines of them.
std::vector<LineSpan> SplitLines(std::string_view text, int maxLines);

class ManualText {
public:
    // `fileSize` is the size of the whole file, of which `bytes` is the
    // part that was read (at most kMaxManualBytes).
    ManualText(std::string bytes, std::size_t fileSize);

    int lineCount() const { return static_cast<int>(lines_.size()); }
    // Line n (1..lineCount) as the file holds it, without its line end.
    std::string_view line(int n) const;
    // True when the file holds more than the viewer keeps (bytes or lines).
    bool cutShort() const { return cutShort_; }
    // True when the bytes above 127 are UTF-8 sequences, not code page 437.
    bool utf8() const { return utf8_; }

private:
    std::string bytes_;
    std::vector<LineSpan> lines_;
    bool cutShort_ = false;
    bool utf8_ = false;
};

// True when `text` holds bytes above 127 and every one of them belongs to a
// well-formed UTF-8 sequence.
bool LooksLikeUtf8(std::string_view text);

}  // namespace quorvane::manual
