/*
 * Covers ShowClientList and ShowPrinterList, the scrolling windows that pick an entry from a
 * NameIndex. Clients builds an index whose record numbers run opposite to sorted order. Values
 * returned are list positions, while deletion marks are indexed by record number. NameListTest
 * sets the menu attributes and a background. ShowClients passes a marks vector and a callback that
 * counts F3 deletions. Tests check frame, bar, return value, marking, F3, silent ignoring of other
 * keys, help topics and the printer window's layout.
 */
#include "ui/name_list.h"

#include <gtest/gtest.h>

#include <string>

#include "editor_test_keys.h"

namespace quorvane::ui {
namespace {

using namespace quorvane::ui::testing;

constexpr std::uint8_t kNormal = 0x3F, kHighlight = 0x70, kBackground = 0x1E;
// Used to build the expected text of a marked line.
const char kMark = static_cast<char>(kDeletionMark);

// "Client 01".."Client NN", saved in reverse so that record numbers and
// list positions differ: entry i is record count + 1 - i.
NameIndex Clients(int count) {
    NameIndex index(300);
    for (int record = 1; record <= count; ++record) {
        // With count 40, record 1 is "Client 40" and record 39 is "Client 02".
        const int number = count + 1 - record;
        // The zero pad makes byte-wise sorting agree with numeric order up to 99.
        index.Add(std::string("Client ") + (number < 10 ? "0" : "") + std::to_string(number), record);
    }
    index.Sort();
    return index;
}

class NameListTest : public EditorTest {
protected:
    void SetUp() override {
        ui.settings.attributes.menuNormal = kNormal;
        ui.settings.attributes.menuHighlight = kHighlight;
        for (int row = 1; row <= 25; ++row) ui.screen.PaintAttr(1, row, kBackground, 80);
    }
    std::optional<int> ShowClients(const NameIndex& index) {
        // The tests read marks after the call, and the lambda counts each time the list asks for
        // the marked records to be deleted.
        return ShowClientList(ui, index, DeletionMarks{marks, [this] { ++deletions; }});
    }
    // The text of a client line in the last frame shown: mark cell and name.
    std::string ClientLine(int row) const { return machine.rowText(row).substr(33, 41); }

    std::vector<bool> marks;
    int deletions = 0;
};

TEST_F(NameListTest, FiveClientsShrinkTheWindowToFiveLines) {
    // Six Downs stop at entry 5 and PgDn does nothing with five entries. Enter returns position 5,
    // even though that entry is record 1.
    Script(machine, "<Down><Down><Down><Down><Down><Down><PgDn>\r");
    const auto before = ui.screen.cells();
    EXPECT_EQ(ShowClients(Clients(5)), 5);
    // Frame rows 3 to 9, shadow row 10, lines on rows 4 to 8.
    EXPECT_EQ(machine.rowText(3).substr(32, 43).substr(0, 1), "\xC9");
    EXPECT_NE(machine.rowText(3).find(" Clients "), std::string::npos);
    EXPECT_EQ(machine.rowText(9)[32], '\xC8');
    // Row 10 is the shadow under the frame.
    EXPECT_EQ(machine.attrAt(40, 10), 0x07);
    EXPECT_EQ(ClientLine(4), " Client 01" + std::string(31, ' '));
    EXPECT_EQ(ClientLine(8), " Client 05" + std::string(31, ' '));
    // The bar: 41 cells from column 34 on the fifth line.
    EXPECT_EQ(machine.attrAt(34, 8), kHighlight);
    EXPECT_EQ(machine.attrAt(74, 8), kHighlight);
    EXPECT_EQ(machine.attrAt(75, 8), kNormal);
    EXPECT_EQ(machine.attrAt(34, 4), kNormal);
    EXPECT_NE(machine.rowText(24).find("Use Arrow Keys & <Enter> to Select Client"), std::string::npos);
    EXPECT_NE(machine.rowText(25).find("F2=MARK FOR DELETE   F3=DELETE ALL MARKED"), std::string::npos);
    EXPECT_EQ(machine.cursorShape(), CursorShape::Hidden);
    // Closing brings back what lay under the window.
    for (int row = 3; row <= 10; ++row)
        for (int column = 33; column <= 77; ++column)
            EXPECT_EQ(ui.screen.at(column, row), before[static_cast<std::size_t>((row - 1) * 80 + column - 1)]);
}

TEST_F(NameListTest, PageDownWithThirtyFourClientsShowsEighteenToThirtyFour) {
    Script(machine, "<PgDn>\r");
    // 34 entries leave a whole page below, so PgDn shows 18 to 34 with the bar on the first line,
    // row 4.
    EXPECT_EQ(ShowClients(Clients(34)), 18);
    EXPECT_EQ(ClientLine(4).substr(1, 9), "Client 18");
    EXPECT_EQ(ClientLine(20).substr(1, 9), "Client 34");
    EXPECT_EQ(machine.attrAt(34, 4), kHighlight);
    EXPECT_EQ(machine.attrAt(34, 20), kNormal);
}

TEST_F(NameListTest, PageDownWithThirtyThreeClientsGoesToTheLast) {
    Script(machine, "<PgDn>\r");
    // 33 entries do not, so PgDn lands on 33 on the last line, with 17 shown first.
    EXPECT_EQ(ShowClients(Clients(33)), 33);
    EXPECT_EQ(ClientLine(4).substr(1, 9), "Client 17");
    EXPECT_EQ(ClientLine(20).substr(1, 9), "Client 33");
    EXPECT_EQ(machine.attrAt(34, 20), kHighlight);
    EXPECT_EQ(machine.attrAt(34, 4), kNormal);
}

TEST_F(NameListTest, EscLeavesWithoutAChoice) {
    // Esc returns no choice even after the bar has moved.
    Script(machine, "<Down>\x1B");
    EXPECT_EQ(ShowClients(Clients(3)), std::nullopt);
}

TEST_F(NameListTest, MarksFollowTheirRecordsWhileScrolling) {
    // Mark entry 2 (record 39), page away and back, then mark and unmark entry 3.
    Script(machine, "<Down><F2><PgDn><PgUp><Down>");
    // F2 toggles, so the second of these two presses undoes the first.
    machine.key(Extended(scan::kF2));
    machine.pause(std::chrono::milliseconds(1));
    machine.key(Extended(scan::kF2));
    machine.pause(std::chrono::milliseconds(1));
    Script(machine, "\x1B");
    const NameIndex index = Clients(40);
    EXPECT_EQ(ShowClients(index), std::nullopt);
    // WasShown searches earlier frames, proving the mark was drawn on the second line during the
    // session.
    EXPECT_TRUE(machine.WasShown(kMark + std::string("Client 02"), 5));
    EXPECT_EQ(ClientLine(5), kMark + std::string("Client 02") + std::string(31, ' '));
    EXPECT_EQ(ClientLine(6).substr(0, 10), " Client 03");
    ASSERT_GT(marks.size(), 39u);
    // Entry 2 is record 39, so the mark lands at index 39, not 2.
    EXPECT_TRUE(marks[39]);
    EXPECT_FALSE(marks[38]);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), true), 1);
}

TEST_F(NameListTest, MarksAreClearedWhenTheListOpens) {
    // 301 entries cover indices up to 300, the index capacity. Opening the list clears every one.
    marks.assign(301, true);
    Script(machine, "\r");
    ShowClients(Clients(3));
    EXPECT_EQ(std::count(marks.begin(), marks.end(), true), 0);
    EXPECT_EQ(ClientLine(4)[0], ' ');
}

TEST_F(NameListTest, F3DeletesTheMarkedAndCloses) {
    // F3 calls the callback once and closes with no choice, even with nothing marked.
    machine.key(Extended(scan::kF3));
    EXPECT_EQ(ShowClients(Clients(3)), std::nullopt);
    EXPECT_EQ(deletions, 1);
}

TEST_F(NameListTest, OtherKeysDoNothingAndMakeNoSound) {
    // None of these keys moves the bar or buzzes, so Enter returns entry 1.
    Script(machine, "a<Home><Left><F10><Ins><Del>\r");
    EXPECT_EQ(ShowClients(Clients(3)), 1);
    EXPECT_TRUE(machine.sounds().empty());
}

TEST_F(NameListTest, F1ShowsTheClientTopicAndTheCallersTopicsComeBack) {
    // While the list is open, F1 shows the list's own help. The caller's topic table and current
    // field are the same after it closes.
    ui.helpTopicTable = {{1, 501}, {2, 502}};
    ui.currentField = 2;
    Script(machine, "<F1>\r");
    ShowClients(Clients(3));
    EXPECT_TRUE(ui.helpMode);
    EXPECT_FALSE(ui.helpWindowOpen);
    EXPECT_TRUE(machine.WasShown(" HELP ", ui.helpWindowRect.top));
    EXPECT_EQ(ui.helpTopicTable, (std::map<int, int>{{1, 501}, {2, 502}}));
    EXPECT_EQ(ui.currentField, 2);
}

TEST_F(NameListTest, PrinterListUsesItsOwnWindowAndIgnoresTheClientKeys) {
    NameIndex printers(80);
    // 25 printers named A to Y. The F2 and F3 queued first neither mark nor delete here.
    for (int i = 1; i <= 25; ++i) printers.Add("Printer " + std::string(1, static_cast<char>('A' + i - 1)), i);
    printers.Sort();
    machine.key(Extended(scan::kF2));
    machine.pause(std::chrono::milliseconds(1));
    machine.key(Extended(scan::kF3));
    machine.pause(std::chrono::milliseconds(1));
    Script(machine, "<PgDn>\r");
    // No whole page below the 19 lines: PgDn goes to the last, Printer Y.
    EXPECT_EQ(ShowPrinterList(ui, printers, " CHOOSE SYSTEM PRINTER "), 25);
    // Rows 3 to 24, columns 5 to 75: 19 lines, names from column 7, a 67-cell bar.
    EXPECT_NE(machine.rowText(3).find(" CHOOSE SYSTEM PRINTER "), std::string::npos);
    // 19 lines with PgDn to the last show G to Y on rows 4 to 22. Names start at column 7 and
    // there is no mark column.
    EXPECT_EQ(machine.rowText(4).substr(6, 51), "Printer G" + std::string(42, ' '));
    EXPECT_EQ(machine.rowText(22).substr(6, 9), "Printer Y");
    EXPECT_EQ(machine.rowText(5)[5], ' ');
    EXPECT_EQ(machine.attrAt(6, 4), kNormal);
    // The bar runs from column 6 to 72.
    EXPECT_EQ(machine.attrAt(6, 22), kHighlight);
    EXPECT_EQ(machine.attrAt(72, 22), kHighlight);
    EXPECT_EQ(machine.attrAt(73, 22), kNormal);
    EXPECT_NE(machine.rowText(24).find("Use Arrow Keys & <Enter> to Select Printer"), std::string::npos);
}

}  // namespace
}  // namespace quorvane::ui
