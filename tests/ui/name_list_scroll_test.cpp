/*
 * Covers NameListScroll, the paging model behind the name lists. It holds an entry count and a
 * window height and tracks the current entry, the bar's line in the window and the entry on each
 * line. Press turns a short key string into calls. The parameterised cases trace one path and
 * check the end state. A random walk checks the bounds for every count from 1 to 60.
 */
#include "ui/name_list_scroll.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quorvane::ui {
namespace {

// Keys: d Down, u Up, n PgDn, p PgUp.
void Press(NameListScroll& s, std::string_view keys) {
    for (char k : keys) {
        switch (k) {
            case 'd': s.Down(); break;
            case 'u': s.Up(); break;
            case 'n': s.PageDown(); break;
            case 'p': s.PageUp(); break;
            default: break;
        }
    }
}

struct PagingCase {
    const char* name;
    int count;
    std::string keys;
    int current, barLine, firstShown;
};

class NameListPagingTest : public ::testing::TestWithParam<PagingCase> {};

TEST_P(NameListPagingTest, EndsOnTheEntryAndLine) {
    const PagingCase& c = GetParam();
    // 17 lines, as in the client window.
    NameListScroll s(c.count, 17);
    Press(s, c.keys);
    EXPECT_EQ(s.current(), c.current);
    EXPECT_EQ(s.barLine(), c.barLine);
    EXPECT_EQ(s.EntryOnLine(1), c.firstShown);
}

INSTANTIATE_TEST_SUITE_P(
    ClientList, NameListPagingTest,
    ::testing::Values(
        PagingCase{"FiveDownStopsAtTheLast", 5, "dddddd", 5, 5, 1},
        PagingCase{"FivePageDownDoesNothing", 5, "dn", 2, 2, 1},
        PagingCase{"FivePageUpGoesToTheFirst", 5, "dddp", 1, 1, 1},
        PagingCase{"UpAtTheTopDoesNothing", 5, "u", 1, 1, 1},
        PagingCase{"ThirtyThreeGoesToTheLast", 33, "n", 33, 17, 17},
        PagingCase{"ThirtyThreeSecondPageDownStays", 33, "nn", 33, 17, 17},
        PagingCase{"ThirtyFourShowsAWholePage", 34, "n", 18, 1, 18},
        PagingCase{"FortyFromTheLastLine", 40, std::string(16, 'd') + "n", 34, 17, 18},
        PagingCase{"FortyThenToTheEnd", 40, std::string(16, 'd') + "nn", 40, 17, 24},
        PagingCase{"DownOnTheLastLineScrolls", 40, std::string(17, 'd'), 18, 17, 2},
        PagingCase{"UpOnTheFirstLineScrolls", 40, "nu", 17, 1, 17},
        PagingCase{"PageUpAWholePage", 40, "nnp", 23, 17, 7},
        PagingCase{"PageUpToTheFirst", 40, "np", 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NameListScrollTest, FewerEntriesShrinkTheWindow) {
    // The window is the smaller of the entry count and the requested lines.
    EXPECT_EQ(NameListScroll(5, 17).visible(), 5);
    EXPECT_EQ(NameListScroll(300, 17).visible(), 17);
    EXPECT_EQ(NameListScroll(300, 19).visible(), 19);
}

// Whatever is pressed, the bar shows an entry and no line shows one
// beyond the last.
TEST(NameListScrollTest, NoLineEverShowsAnEntryBeyondTheLast) {
    // A fixed seed makes the walk the same on every run.
    std::mt19937 random(7);
    for (int count = 1; count <= 60; ++count) {
        NameListScroll s(count, 17);
        for (int step = 0; step < 400; ++step) {
            Press(s, std::string(1, "dunp"[random() % 4]));
            ASSERT_GE(s.current(), 1);
            ASSERT_LE(s.current(), count);
            ASSERT_GE(s.barLine(), 1);
            ASSERT_LE(s.barLine(), s.visible());
            ASSERT_GE(s.EntryOnLine(1), 1) << count;
            // The last visible line never goes past the final entry, so short lists are never
            // padded with entries that do not exist.
            ASSERT_LE(s.EntryOnLine(s.visible()), count) << count;
        }
    }
}

}  // namespace
}  // namespace quorvane::ui
