// The manual's bytes split into lines, and how much of a file the viewer keeps.
#include "manual/manual_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::manual {
namespace {

// Lines are numbered from 1 to lineCount; they are copied out as strings so that whole cases
// compare in one expectation.
std::vector<std::string> Lines(const ManualText& text) {
    std::vector<std::string> lines;
    for (int n = 1; n <= text.lineCount(); ++n) lines.emplace_back(text.line(n));
    return lines;
}

// CR LF, a bare LF and a lone CR each end a line, while LF CR is two ends with an empty line
// between them. A last line without an end is kept. An end-of-file byte is dropped only at the
// very end, not inside the text. An empty file has no lines, but a single CR LF makes one empty
// line.
TEST(ManualTextTest, SplitsAtEveryKindOfLineEnd) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"CR LF", "One\r\nTwo\r\n", {"One", "Two"}},
        {"empty lines kept", "One\r\n\r\n\r\nTwo\r\n", {"One", "", "", "Two"}},
        {"a file of one line end", "\r\n", {""}},
        {"an empty file", "", {}},
        // The last line keeps its characters: none of the text is lost.
        {"no line end after the last line", "One\r\nTwo", {"One", "Two"}},
        {"one character without a line end", "A", {"A"}},
        {"end-of-file character after the last line end", "One\r\nTwo\r\n\x1A", {"One", "Two"}},
        {"end-of-file character after an open line", "One\r\nTwo\x1A", {"One", "Two"}},
        {"end-of-file character inside the text stays", "A\x1A" "B\r\n", {"A\x1A" "B"}},
        {"bare LF", "One\nTwo\n\nFour", {"One", "Two", "", "Four"}},
        {"lone CR", "One\rTwo\r", {"One", "Two"}},
        {"LF CR is two line ends", "One\n\rTwo", {"One", "", "Two"}},
        {"form-feed line", "Page 1\r\n\f\r\nPage 2\r\n", {"Page 1", "\f", "Page 2"}},
        {"NUL bytes are text", std::string("A\0B\r\n", 5), {std::string("A\0B", 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second argument is the file's size; passing the buffer's own size means the whole
        // file was read, so none of these is cut short.
        const ManualText text(c.bytes, c.bytes.size());
        EXPECT_EQ(Lines(text), c.lines);
        EXPECT_FALSE(text.cutShort());
    }
}

// Spans are offset and length into the buffer, line ends excluded: "cde" starts at 4 after "ab"
// and CR LF. A second argument of 2 returns only the first two spans, so it caps the number of
// lines.
TEST(ManualTextTest, LinesPointIntoTheBufferWithoutTheirEnds) {
    EXPECT_EQ(SplitLines("ab\r\ncde\nf", 10), (std::vector<LineSpan>{{0, 2}, {4, 3}, {8, 1}}));
    EXPECT_EQ(SplitLines("ab\r\ncde\nf", 2), (std::vector<LineSpan>{{0, 2}, {4, 3}}));
}

TEST(ManualTextTest, LongLinesKeepEveryCharacter) {
    // Line lengths are not held in a byte: 300 characters stay 300.
    const std::string longLine(300, 'x');
    // 300 characters, CR LF, "next" and CR LF come to 308, the buffer's exact size, so the text
    // counts as read whole.
    const ManualText text(longLine + "\r\nnext\r\n", longLine.size() + 8);
    ASSERT_EQ(text.lineCount(), 2);
    EXPECT_EQ(text.line(1).size(), 300u);
    EXPECT_EQ(text.line(2), "next");
}

// Line n reads n, so line kMaxManualLines reading "2000" shows both the cap and that the lines
// kept are the first ones. One more line leaves the count at the cap and sets cutShort.
TEST(ManualTextTest, KeepsTwoThousandLinesAndSaysWhenThereWereMore) {
    std::string exact;
    for (int n = 1; n <= kMaxManualLines; ++n) exact += std::to_string(n) + "\r\n";
    const ManualText whole(exact, exact.size());
    EXPECT_EQ(whole.lineCount(), kMaxManualLines);
    EXPECT_FALSE(whole.cutShort());

    const std::string longer = exact + "2001\r\n";
    const ManualText cut(longer, longer.size());
    EXPECT_EQ(cut.lineCount(), kMaxManualLines);
    EXPECT_EQ(cut.line(kMaxManualLines), "2000");
    EXPECT_TRUE(cut.cutShort());
}

TEST(ManualTextTest, AFileReadOnlyInPartIsCutShort) {
    // Seven bytes held against a stated size of 100000 means the read stopped early: cutShort is
    // set, yet the partial last line "Tw" is still kept.
    const ManualText text("One\r\nTw", 100000);
    EXPECT_TRUE(text.cutShort());
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"One", "Tw"}));
}

// Plain ASCII is not taken as UTF-8, and neither are high bytes that form no valid sequence. A
// sequence cut off at the end of the buffer still counts as UTF-8, but a continuation byte without
// a lead byte rules UTF-8 out even after a valid sequence.
TEST(ManualTextTest, TellsUtf8FromCodePage437) {
    struct Case {
        const char* what;
        std::string bytes;
        bool utf8;
    };
    const std::vector<Case> cases = {
        {"plain ASCII", "Plain text\r\n", false},
        {"UTF-8 e acute", "Caf\xC3\xA9\r\n", true},
        {"UTF-8 box drawing", "\xE2\x94\x80\xE2\x94\x80\r\n", true},
        {"code page 437 box drawing", "\xC4\xC4\xC4\r\n", false},
        {"code page 437 letters", "Caf\x82 \x84\r\n", false},
        {"UTF-8 cut inside a sequence at the end", "Caf\xC3\xA9 \xE2\x94", true},
        {"a stray continuation byte", "Caf\xC3\xA9 \xA9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LooksLikeUtf8(c.bytes), c.utf8);
    }
}

}  // namespace
}  // namespace quorvane::manual
