/*
 * Covers ShowPickList, the numbered or lettered pop-up list opened below a field. PickListTest
 * paints the whole screen in one background attribute and sets the menu attribute, so frame,
 * shadow and restored cells can be told apart by attribute alone. Each test fills entries, queues
 * keys with Script and calls Show with fixed geometry. It then checks the machine's last frame,
 * the choice returned, ui.lastKey, ui.fieldChanged and the buzz count. The parameterised cases run
 * a table of keystrokes against the same list.
 */
#include <gtest/gtest.h>

#include "editor_test_keys.h"
#include "ui/menu.h"

namespace quorvane::ui {
namespace {

using namespace quorvane::ui::testing;

class PickListTest : public EditorTest {
protected:
    void SetUp() override {
        ui.settings.attributes.menuNormal = 0x3F;
        // Every cell starts at 0x1E, so any cell the list does not touch keeps that attribute. The
        // shadow and restore checks rely on this.
        for (int row = 1; row <= 25; ++row) ui.screen.PaintAttr(1, row, 0x1E, 80);
    }
    void Fill(int n) {
        for (int i = 0; i < n; ++i) entries.push_back("Item " + std::to_string(i + 1));
    }
    int Show() {
        // With left 33 and width 14, the frame spans columns 33 to 48: 14 inner cells plus two
        // borders. fieldColumn and fieldRow are where the hidden cursor is parked.
        return ShowPickList(ui, {.entries = entries,
                                 .title = " Type ",
                                 .left = 33,
                                 .top = 4,
                                 .width = 14,
                                 .fieldColumn = 30,
                                 .fieldRow = 4,
                                 .hideCursor = true});
    }
    MenuEntries entries;
};

TEST_F(PickListTest, ThreeEntriesAtLeft33Top4Width14) {
    Fill(3);
    // This copy is taken before the list opens so every cell it covered can be compared after it
    // closes.
    const auto before = ui.screen.cells();
    machine.pause(std::chrono::milliseconds(1));
    Script(machine, "\r");
    Show();
    // Frame rows 5-9, columns 33-48, in frame style 3 with the title.
    EXPECT_EQ(machine.rowText(5).substr(32, 16), "\xD5\xB5 Type \xC6" + std::string(6, '\xCD') + "\xB8");
    EXPECT_EQ(machine.rowText(9).substr(32, 16), "\xD4" + std::string(14, '\xCD') + "\xBE");
    for (int row = 6; row <= 8; ++row) {
        EXPECT_EQ(machine.rowText(row)[32], '\xB3') << row;
        EXPECT_EQ(machine.rowText(row)[47], '\xB3') << row;
    }
    // Labels start at column 35, one blank cell inside the left border.
    EXPECT_EQ(machine.rowText(6).substr(34, 9), "1. Item 1");
    EXPECT_EQ(machine.rowText(8).substr(34, 9), "3. Item 3");
    EXPECT_EQ(machine.attrAt(33, 5), 0x3F);
    EXPECT_EQ(machine.attrAt(48, 9), 0x3F);
    // The shadow: columns 49 and 50 from row 6, row 10 from column 35.
    EXPECT_EQ(machine.attrAt(49, 5), 0x1E);
    // The shadow lies one row down and two columns right of the frame. Column 49 of row 5 and
    // column 34 of row 10 therefore keep the background.
    for (int row = 6; row <= 10; ++row) {
        EXPECT_EQ(machine.attrAt(49, row), 0x07) << row;
        EXPECT_EQ(machine.attrAt(50, row), 0x07) << row;
        EXPECT_EQ(machine.attrAt(51, row), 0x1E) << row;
    }
    EXPECT_EQ(machine.attrAt(34, 10), 0x1E);
    EXPECT_EQ(machine.attrAt(35, 10), 0x07);
    EXPECT_EQ(machine.attrAt(33, 11), 0x1E);
    // The field sits on row 4, just above the frame's top row 5, and is left uncovered.
    EXPECT_EQ(machine.rowText(4), std::string(80, ' '));  // the field's row stays visible
    EXPECT_EQ(machine.rowText(24).substr(25, 29), "Press Number to Select Choice");
    EXPECT_EQ(machine.cursorShape(), CursorShape::Hidden);
    EXPECT_EQ(machine.cursorColumn(), 30);
    EXPECT_EQ(machine.cursorRow(), 4);

    // Everything under the list comes back.
    for (int row = 5; row <= 10; ++row)
        for (int column = 33; column <= 50; ++column)
            EXPECT_EQ(ui.screen.at(column, row), before[static_cast<std::size_t>((row - 1) * 80 + column - 1)]);
    // The list hides the cursor while open. Afterwards ui.screen's shape is Underline again.
    EXPECT_EQ(ui.screen.cursorShape(), CursorShape::Underline);
}

TEST_F(PickListTest, TenEntriesAreLetteredWithTheLetterPrompt) {
    // With ten entries, the labels are letters from A to J and the prompt asks for a letter.
    Fill(10);
    machine.pause(std::chrono::milliseconds(1));
    Script(machine, "\r");
    Show();
    EXPECT_EQ(machine.rowText(6).substr(34, 9), "A. Item 1");
    EXPECT_EQ(machine.rowText(15).substr(34, 10), "J. Item 10");
    EXPECT_EQ(machine.rowText(24).substr(25, 29), "Press Letter to Select Choice");
}

// One row of the key table: entry count, whether F2 to F10 are added to ui.exitKeys, the key
// script, the result expected from Show, ui.lastKey afterwards, whether fieldChanged ends true,
// and the buzz count.
struct PickCase {
    const char* name;
    int entries;
    bool functionKeysOffered;  // F2 to F10 in ExitKeys
    const char* keys;
    int expected;
    KeyCode lastKey;
    bool changed;
    int buzzes;
};

// gtest prints parameters through PrintTo, so failures name the case instead of dumping the
// struct.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

// A choice by digit or letter reports Enter as the last key. Left and Right leave as Ctrl-Left and
// Ctrl-Right. Each refused key adds one buzz, and the list stays open until a later key chooses or
// leaves.
const PickCase kPickCases[] = {
    {"EnterLeavesWithoutChoice", 3, false, "\r", kNoChoice, key::kEnter, false, 0},
    {"DigitChooses", 3, false, "2", 2, key::kEnter, true, 0},
    {"DigitBeyondTheEntriesBuzzes", 3, false, "4\r", kNoChoice, key::kEnter, false, 1},
    {"LettersBuzzInANumberedList", 3, false, "a1", 1, key::kEnter, true, 1},
    {"DigitChoosesInALetteredList", 10, false, "3", 3, key::kEnter, true, 0},
    {"LetterChoosesInEitherCase", 10, false, "j", 10, key::kEnter, true, 0},
    {"LetterBeyondTheEntriesBuzzes", 10, false, "k<Esc>", kNoChoice, key::kEsc, false, 1},
    {"LeftLeavesToTheLeft", 3, false, "<Left>", kNoChoice, key::kCtrlLeft, false, 0},
    {"RightLeavesToTheRight", 3, false, "<Right>", kNoChoice, key::kCtrlRight, false, 0},
    {"UpLeaves", 3, false, "<Up>", kNoChoice, key::kUp, false, 0},
    {"HomeLeaves", 3, false, "<Home>", kNoChoice, key::kHome, false, 0},
    {"ShiftTabLeaves", 3, false, "<ShiftTab>", kNoChoice, key::kShiftTab, false, 0},
    {"DelAndCtrlHomeBuzz", 3, false, "<Del><CtrlHome><AltA>1", 1, key::kEnter, true, 3},
    {"FunctionKeyTheScreenDoesNotOfferBuzzes", 3, false, "<F5>\r", kNoChoice, key::kEnter, false, 1},
    {"FunctionKeyTheScreenOffersLeaves", 3, true, "<F5>", kNoChoice, key::kF5, false, 0},
    // F2, F4 and F7 to F10 share their codes with letters of code page 437
    // that fold to A, E and I; they are still function keys, not letters.
    {"FunctionKeysTheScreenDoesNotOfferBuzzInALetteredList", 10, false, "<F2><F4><F7><F10><Esc>",
     kNoChoice, key::kEsc, false, 4},
    {"AccentedLettersBuzzInALetteredList", 10, false, "\xA0\x83<Esc>", kNoChoice, key::kEsc, false, 2},
    {"AltKeyInExitKeysLeaves", 3, false, "<AltC>", kNoChoice, key::kAltC, false, 0},
    {"InsOnlyRefreshesTheStatus", 3, false, "<Ins>2", 2, key::kEnter, true, 0},
};

class PickListKeys : public PickListTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickListKeys, ChooseOrLeave) {
    const PickCase& c = GetParam();
    Fill(c.entries);
    const KeySet functionKeys = KeySet::Range(key::kF2, key::kF10);
    // Adding or removing the F2 to F10 range decides whether <F5> leaves the list or buzzes.
    ui.exitKeys = c.functionKeysOffered ? ui.exitKeys + functionKeys : ui.exitKeys - functionKeys;
    // Starting from true shows that leaving without a choice resets fieldChanged to false.
    ui.fieldChanged = true;  // from an earlier field
    Script(machine, c.keys);
    EXPECT_EQ(Show(), c.expected);
    EXPECT_EQ(ui.lastKey, c.lastKey);
    EXPECT_EQ(ui.fieldChanged, c.changed);
    EXPECT_EQ(Buzzes(), c.buzzes);
}

INSTANTIATE_TEST_SUITE_P(Keys, PickListKeys, ::testing::ValuesIn(kPickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickListTest, HelpWindowFollowsHelpMode) {
    Fill(3);
    ui.helpMode = true;
    ui.currentField = 2;
    // Field 2 has a help topic, and help mode is on, so the list opens with a help window.
    ui.helpTopicTable[2] = 1001;  // fixed at row 11
    machine.pause(std::chrono::milliseconds(1));
    Script(machine, "1");
    EXPECT_EQ(Show(), 1);
    // The help window appears in the frame shown while the list waits. Once Show returns, the
    // window is closed and row 11 of ui.screen is blank again.
    EXPECT_NE(machine.rowText(11).find(" HELP "), std::string::npos);
    EXPECT_FALSE(ui.helpWindowOpen);
    EXPECT_EQ(ui.screen.rowText(11), std::string(80, ' '));
}

}  // namespace
}  // namespace quorvane::ui
