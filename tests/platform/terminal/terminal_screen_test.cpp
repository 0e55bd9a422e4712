/*
 * Checks how SizeMessageLines lays out the too-small message. The full sentence stays on one line
 * when it fits, the two clauses split at the semicolon when the terminal is narrower, and words
 * wrap on very narrow terminals.
 */
#include "platform/terminal/terminal_screen.h"

#include <gtest/gtest.h>

namespace quorvane::platform::terminal {
namespace {

using Lines = std::vector<std::string>;

TEST(SizeMessageTest, OneLineWhenItFits) {
    EXPECT_EQ(SizeMessageLines(79, 30),
              Lines{"The Quorvane needs a terminal of at least 80 x 25; this one is 79 x 30."});
}

TEST(SizeMessageTest, ClausesOnTheirOwnLinesWhenNarrow) {
    EXPECT_EQ(SizeMessageLines(60, 20),
              (Lines{"The Quorvane needs a terminal of at least 80 x 25;", "this one is 60 x 20."}));
}

TEST(SizeMessageTest, WordsWrapOnVeryNarrowTerminals) {
    EXPECT_EQ(SizeMessageLines(30, 10),
              (Lines{"The Quorvane needs a terminal", "of at least 80 x 25;", "this one is 30 x 10."}));
    // At width 12 no line may be longer than the terminal is wide.
    for (const std::string& line : SizeMessageLines(12, 5)) EXPECT_LE(line.size(), 12u) << line;
}

}  // namespace
}  // namespace quorvane::platform::terminal
