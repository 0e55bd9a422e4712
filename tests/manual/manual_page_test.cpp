// The window over the manual's lines, the position indicator and each line
// as the screen and the printer get it.
#include "manual/manual_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::manual {
namespace {

namespace k = ui::key;

TEST(ManualWindowTest, MovesStayInsideTheManual) {
    struct Case {
        const char* what;
        ManualWindow from;
        ui::KeyCode key;
        // The manual's total number of lines, the bound a move is clamped against.
        int lineCount;
        ManualWindow expected;
    };
    const std::vector<Case> cases = {
        {"PgDn stops at the end", {1, 20}, k::kPgDn, 25, {6, 25}},
        {"Down at the end", {6, 25}, k::kDown, 25, {6, 25}},
        {"PgDn at the end", {6, 25}, k::kPgDn, 25, {6, 25}},
        {"Up", {6, 25}, k::kUp, 25, {5, 24}},
        {"PgUp stops at the top", {6, 25}, k::kPgUp, 25, {1, 20}},
        {"PgUp at the top", {1, 20}, k::kPgUp, 25, {1, 20}},
        {"Up at the top", {1, 20}, k::kUp, 25, {1, 20}},
        {"Down", {1, 20}, k::kDown, 25, {2, 21}},
        {"PgDn a whole page", {1, 20}, k::kPgDn, 2000, {21, 40}},
        {"PgDn to the last of 2000", {1971, 1990}, k::kPgDn, 2000, {1981, 2000}},
        {"PgUp a whole page", {41, 60}, k::kPgUp, 2000, {21, 40}},
        // Fewer lines than the window: nothing below the last line to go to.
        {"short manual, Down", {1, 5}, k::kDown, 5, {1, 5}},
        {"short manual, PgDn", {1, 5}, k::kPgDn, 5, {1, 5}},
        {"short manual, PgUp", {1, 5}, k::kPgUp, 5, {1, 5}},
        {"other keys", {6, 25}, k::kHome, 25, {6, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MoveManualWindow(c.from, c.key, c.lineCount), c.expected);
    }
}

TEST(ManualWindowTest, OpensOnTheFirstTwentyLinesOrAllOfAShorterManual) {
    EXPECT_EQ(FirstManualWindow(25), (ManualWindow{1, 20}));
    EXPECT_EQ(FirstManualWindow(20), (ManualWindow{1, 20}));
    EXPECT_EQ(FirstManualWindow(7), (ManualWindow{1, 7}));
}

TEST(ManualWindowTest, PositionLineKeepsItsWidth) {
    EXPECT_EQ(ManualPositionLine({1, 20}),
              "\xC4\xB4 Line 1 - 20 \xC3\xC4\xC4\xC4" + std::string(5, '\xC4'));
    EXPECT_EQ(ManualPositionLine({1981, 2000}), "\xC4\xB4 Line 1981 - 2000 \xC3\xC4\xC4\xC4");
    // 99-118 and 100-119 differ in digit count, so equal sizes show that the padding makes up the
    // difference.
    EXPECT_EQ(ManualPositionLine({99, 118}).size(), ManualPositionLine({100, 119}).size());
}

// The screen form of a line is always 78 bytes: longer lines are cut, control bytes (NUL, tab,
// Esc, form feed, DEL) become blanks, and high bytes pass through unchanged unless the line is
// UTF-8. In that case each sequence becomes one byte, and a '?' stands for a character with no
// equivalent or for a sequence cut off at the end.
TEST(ManualLineTest, ScreenShowsSeventyEightCleanCharacters) {
    struct Case {
        const char* what;
        std::string line;
        bool utf8;
        std::string shown;  // before the padding to 78
    };
    const std::vector<Case> cases = {
        {"plain", "Hello", false, "Hello"},
        {"empty", "", false, ""},
        {"exactly 78", std::string(78, 'a'), false, std::string(78, 'a')},
        {"79 cut", std::string(78, 'a') + "b", false, std::string(78, 'a')},
        {"300 cut", std::string(300, 'c'), false, std::string(78, 'c')},
        {"NUL, tab and escape as blanks", std::string("a\0b\tc\x1B" "d", 7), false, "a b c d"},
        {"a form-feed line as a blank line", "\f", false, " "},
        {"DEL as a blank", "a\x7F" "b", false, "a b"},
        {"code page 437 bytes as they are", "\xC4\xB4 caf\x82", false, "\xC4\xB4 caf\x82"},
        {"UTF-8 as code page 437", "caf\xC3\xA9 \xE2\x94\x80", true, "caf\x82 \xC4"},
        {"UTF-8 without a code page 437 character", "\xE2\x82\xAC 5", true, "? 5"},
        {"UTF-8 cut short", "ab\xE2\x94", true, "ab?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string expected = c.shown;
        // Only the shown text is listed per case; the padding to 78 blanks is added here.
        expected.resize(78, ' ');
        EXPECT_EQ(ScreenText(c.line, c.utf8), expected);
    }
    // UTF-8 lines are cut after 78 characters, not 78 bytes.
    std::string utf8Line;
    // These are 100 two-byte sequences, 200 bytes in all. A cut by bytes would keep 39 characters,
    // but a cut by characters keeps 78, each one shown as a single byte.
    for (int i = 0; i < 100; ++i) utf8Line += "\xC3\xA9";
    EXPECT_EQ(ScreenText(utf8Line, true), std::string(78, '\x82'));
}

// A form-feed line holds exactly one form feed and nothing else but blanks; two form feeds, other
// text, or no form feed at all do not count.
TEST(ManualLineTest, FormFeedLinesAndPrintedText) {
    EXPECT_TRUE(IsFormFeedLine("\f"));
    EXPECT_TRUE(IsFormFeedLine("  \f "));
    EXPECT_FALSE(IsFormFeedLine(""));
    EXPECT_FALSE(IsFormFeedLine("   "));
    EXPECT_FALSE(IsFormFeedLine("\f\f"));
    EXPECT_FALSE(IsFormFeedLine("x\f"));
    // The printed form of these 8 bytes turns NUL, Esc and the form feed into blanks and keeps the
    // high byte. Unlike the screen form, it is neither cut nor padded to 78.
    EXPECT_EQ(PrintedText(std::string("a\0b\x1B" "E\fc\xC4", 8)), "a b E c\xC4");
}

}  // namespace
}  // namespace quorvane::manual
