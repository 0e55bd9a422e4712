/*
 * Exercises the 80-column character screen: text that wraps or runs off the end, attribute
 * painting, centring, framed windows with titles and shadows, and saving and restoring rectangles.
 * Each test starts from a fresh Screen of spaces in attribute 07h. work is the scratch buffer the
 * window drawers need. Rect fields read top, bottom, left, right, and columns and rows count from
 * 1.
 */
#include "ui/screen.h"

#include <gtest/gtest.h>

namespace quorvane::ui {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    Screen screen;
    RegionBuffer work{};

    // Columns are 1-based, so column 75 is index 74 of the row string.
    std::string Text(int column, int row, int count) const {
        return screen.rowText(row).substr(static_cast<std::size_t>(column - 1),
                                          static_cast<std::size_t>(count));
    }
};

TEST_F(ScreenTest, TextRunsOnToTheNextRowAndIsCutAtEightyCharacters) {
    // Ten characters from column 75 fill columns 75-80 and carry GHIJ to the start of row 4. The
    // 81-character string fills row 10, and its y, which would start row 11, is dropped.
    screen.WriteText("ABCDEFGHIJ", 75, 3);
    EXPECT_EQ(Text(75, 3, 6), "ABCDEF");
    EXPECT_EQ(Text(1, 4, 5), "GHIJ ");

    screen.WriteText(std::string(80, 'x') + "y", 1, 10);
    EXPECT_EQ(screen.rowText(10), std::string(80, 'x'));
    EXPECT_EQ(screen.at(1, 11).ch, ' ');
}

TEST_F(ScreenTest, WritesBeyondTheLastCellAreDropped) {
    // Only columns 78-80 remain on the last row, so LO is dropped instead of wrapped.
    screen.WriteTextAttr("HELLO", 78, 25, 0x1F);
    EXPECT_EQ(Text(78, 25, 3), "HEL");
}

TEST_F(ScreenTest, WriteTextKeepsAttributesAndPaintKeepsCharacters) {
    screen.WriteTextAttr("ab", 1, 1, 0x70);
    screen.WriteText("cd", 1, 1);
    EXPECT_EQ(screen.at(1, 1), (Cell{'c', 0x70}));
    screen.PaintAttr(1, 1, 0x1E, 1);
    EXPECT_EQ(screen.at(1, 1), (Cell{'c', 0x1E}));
    EXPECT_EQ(screen.at(2, 1), (Cell{'d', 0x70}));
    screen.PaintAttr(2, 1, 0x4F, 0);
    EXPECT_EQ(screen.at(2, 1).attr, 0x70);
}

TEST_F(ScreenTest, CentringPutsTheOddColumnOnTheRight) {
    // Both values fit (80 - length) / 2 + 1 with integer division: 69 / 2 gives 35 and 70 / 2
    // gives 36.
    EXPECT_EQ(CentreColumn(11), 35);
    EXPECT_EQ(CentreColumn(10), 36);
    screen.CentreText("0123456789", 5);
    EXPECT_EQ(Text(36, 5, 10), "0123456789");
}

TEST_F(ScreenTest, FrameWithTitleAndShadow) {
    // The rectangle includes the shadow, so the frame itself covers rows 10-14 and columns 24-54:
    // a corner, two title brackets, three title characters, 24 fill characters and a corner make
    // the 31.
    screen.DrawShadowWindow(work, Rect{10, 15, 24, 56}, 0x70, " T ", 1);
    EXPECT_EQ(Text(24, 10, 31), "\xC9\xB5 T \xC6" + std::string(24, '\xCD') + "\xBB");
    EXPECT_EQ(Text(24, 14, 31), "\xC8" + std::string(29, '\xCD') + "\xBC");
    EXPECT_EQ(screen.at(24, 12).ch, 0xBA);
    EXPECT_EQ(screen.at(54, 12).ch, 0xBA);
    EXPECT_EQ(screen.at(30, 12), (Cell{' ', 0x70}));
    // Shadow: columns 55-56 of rows 11-14 and row 15 from column 26 to 56.
    for (int row = 11; row <= 14; ++row) {
        EXPECT_EQ(screen.at(55, row).attr, kShadowAttr);
        EXPECT_EQ(screen.at(56, row).attr, kShadowAttr);
    }
    EXPECT_EQ(screen.at(55, 10).attr, 0x07);  // untouched: the screen started as 07h
    for (int column = 26; column <= 56; ++column) EXPECT_EQ(screen.at(column, 15).attr, kShadowAttr);
    EXPECT_EQ(screen.at(25, 15).ch, ' ');
}

TEST_F(ScreenTest, TitlesAreCutToTheFrameWidthLessFour) {
    // Width 8 leaves room for four title characters; at width 4 nothing is left, so the title is
    // left out and the border runs unbroken.
    screen.DrawWindow(work, Rect{1, 3, 1, 8}, 0x07, "ABCDEFGH", 2);
    EXPECT_EQ(Text(1, 1, 8), "\xDA\xB4" "ABCD" "\xC3\xBF");
    screen.DrawWindow(work, Rect{5, 7, 1, 4}, 0x07, "ABC", 2);
    EXPECT_EQ(Text(1, 5, 4), "\xDA\xC4\xC4\xBF");
    screen.DrawWindow(work, Rect{9, 11, 1, 6}, 0x07, "", 1);
    EXPECT_EQ(Text(1, 9, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
}

TEST_F(ScreenTest, SaveAndRestoreLeaveTheScreenAsItWas) {
    for (int row = 1; row <= kRows; ++row)
        screen.WriteTextAttr(std::string(80, static_cast<char>('A' + row)), 1, row,
                             static_cast<std::uint8_t>(row));
    const auto before = screen.cells();
    RegionBuffer saved{};
    const Rect r{4, 9, 10, 30};
    screen.SaveRegion(saved, r);
    screen.DrawShadowWindow(work, r, 0x4E, " X ", 3);
    // Proves the window really covered the saved cells before they are put back.
    EXPECT_NE(screen.cells(), before);
    screen.RestoreRegion(saved, r);
    EXPECT_EQ(screen.cells(), before);
}

TEST_F(ScreenTest, RegionsArePackedRowAfterRow) {
    screen.WriteTextAttr("abc", 5, 2, 0x11);
    screen.WriteTextAttr("def", 5, 3, 0x22);
    RegionBuffer saved{};
    screen.SaveRegion(saved, Rect{2, 3, 6, 7});
    EXPECT_EQ(saved[0], (Cell{'b', 0x11}));
    EXPECT_EQ(saved[1], (Cell{'c', 0x11}));
    EXPECT_EQ(saved[2], (Cell{'e', 0x22}));
}

TEST_F(ScreenTest, ClearRowLeavesTheBorderColumns) {
    screen.WriteText(std::string(80, '#'), 1, 24);
    screen.ClearRow(24);
    EXPECT_EQ(screen.rowText(24), "#" + std::string(78, ' ') + "#");
}

}  // namespace
}  // namespace quorvane::ui
