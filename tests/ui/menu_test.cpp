/*
 * Covers ShowMenu and ShowMenuOverScreen, centred menus with numbered or lettered entries and a
 * highlight bar. MenuTest sets the screen and highlight attributes so BarRow can find the bar in
 * any presented frame by attribute alone. Tests check layout by text and attribute positions, bar
 * movement across frames with its chirps, which keys choose, leave or buzz, and F1's help mode.
 */
#include <gtest/gtest.h>

#include "editor_test_keys.h"
#include "ui/menu.h"

namespace quorvane::ui {
namespace {

using namespace quorvane::ui::testing;

class MenuTest : public EditorTest {
protected:
    void SetUp() override {
        ui.settings.attributes.screen = 0x17;
        ui.settings.attributes.menuHighlight = 0x70;
    }
    void Fill(int n) {
        for (int i = 0; i < n; ++i) entries.push_back("Entry " + std::to_string(i + 1));
    }
    MenuEntries entries;
    // The row the bar is on in a presented frame, or 0.
    static int BarRow(const platform::Cells& cells, int column) {
        for (int row = 1; row <= 25; ++row)
            if (cells[static_cast<std::size_t>((row - 1) * 80 + column - 1)].attr == 0x70) return row;
        return 0;
    }
};

TEST_F(MenuTest, DrawsNumberedEntriesCentredInTheFrame) {
    entries = {"Alpha", "Charlie", "Exit Menu"};
    machine.pause(std::chrono::milliseconds(1));
    Script(machine, "<Esc>");
    // The last argument is the entry the bar starts on. Entry 2 puts it on row 13, which the
    // attribute checks below confirm.
    EXPECT_EQ(ShowMenu(ui, "Filing System", entries, 2), kNoChoice);
    // Widest entry "3. Exit Menu" is 12: left 34, top 11, text from column 36,
    // bar of 14 cells from column 35.
    EXPECT_EQ(machine.rowText(12).substr(35, 8), "1. Alpha");
    EXPECT_EQ(machine.rowText(13).substr(35, 10), "2. Charlie");
    EXPECT_EQ(machine.rowText(14).substr(35, 12), "3. Exit Menu");
    EXPECT_NE(machine.rowText(2).find(" Filing System "), std::string::npos);
    EXPECT_EQ(machine.rowText(24).substr(11, 57),
              "Use Arrow Keys & <Enter> or Press Number to Select Choice");
    // On row 13 the bar runs from column 35 to 48 and the screen attribute surrounds it. Row 12
    // has no bar.
    EXPECT_EQ(machine.attrAt(34, 13), 0x17);
    EXPECT_EQ(machine.attrAt(35, 13), 0x70);
    EXPECT_EQ(machine.attrAt(48, 13), 0x70);
    EXPECT_EQ(machine.attrAt(49, 13), 0x17);
    EXPECT_EQ(machine.attrAt(35, 12), 0x17);
    EXPECT_EQ(machine.cursorShape(), CursorShape::Hidden);
    // The real cursor is hidden while the menu is shown. ui.screen's shape is Underline again
    // afterwards.
    EXPECT_EQ(ui.screen.cursorShape(), CursorShape::Underline);
}

TEST_F(MenuTest, BarWrapsAroundWithItsChirps) {
    Fill(5);
    machine.pause(std::chrono::milliseconds(1));
    Script(machine, "<Down><Up><Up>\r");
    // Starting on entry 5: Down wraps to 1, Up wraps back to 5, Up moves to 4, and Enter chooses
    // 4. The four frames are the first drawing plus one per move. The three sounds are one chirp
    // per move.
    EXPECT_EQ(ShowMenu(ui, "", entries, 5), 4);
    // Five entries: top 10, entry i on row 10 + i; the bar column is 35 or less.
    ASSERT_EQ(machine.frames.size(), 4u);
    EXPECT_EQ(BarRow(machine.frames[0], 36), 15);
    EXPECT_EQ(BarRow(machine.frames[1], 36), 11);
    EXPECT_EQ(BarRow(machine.frames[2], 36), 15);
    EXPECT_EQ(BarRow(machine.frames[3], 36), 14);
    const std::vector<platform::Tone> down{{2200, 5}, {1100, 5}, {2200, 5}};
    const std::vector<platform::Tone> up{{1200, 5}, {100, 5}, {2200, 5}};
    ASSERT_EQ(machine.sounds().size(), 3u);
    EXPECT_EQ(machine.sounds()[0].tones.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(machine.sounds()[0].tones[i].hertz, down[i].hertz);
        EXPECT_EQ(machine.sounds()[1].tones[i].hertz, up[i].hertz);
    }
}

struct MenuChoiceCase {
    const char* name;
    int entries;
    const char* keys;
    int expected;
    int buzzes;
};

void PrintTo(const MenuChoiceCase& c, std::ostream* os) { *os << c.name; }

// In a numbered menu, letters buzz like digits past the end. In a lettered menu, digits buzz and
// letters match either case ('B' picks 2). Enter picks the entry under the bar. Ins and F1 neither
// choose nor buzz.
const MenuChoiceCase kMenuChoices[] = {
    {"DigitChoosesANumberedEntry", 5, "3", 3, 0},
    {"DigitBeyondTheEntriesBuzzes", 5, "7a2", 2, 2},
    {"LetterChoosesALetteredEntry", 10, "j", 10, 0},
    {"DigitsBuzzInALetteredMenu", 10, "3c", 3, 1},
    {"LetterBeyondTheEntriesBuzzes", 10, "KB", 2, 1},
    {"EnterChoosesTheBarEntry", 5, "<Down>\r", 2, 0},
    {"EscLeavesWithoutChoice", 5, "<Esc>", kNoChoice, 0},
    {"OtherKeysBuzz", 5, "<Left><F2>x\r", 1, 3},
    {"InsAndF1DoNotChoose", 5, "<Ins><F1>\r", 1, 0},
};

class MenuChoices : public MenuTest, public ::testing::WithParamInterface<MenuChoiceCase> {};

TEST_P(MenuChoices, ReturnTheChosenEntry) {
    const MenuChoiceCase& c = GetParam();
    Fill(c.entries);
    Script(machine, c.keys);
    // The bar starts on entry 1, so an Enter with no moves returns 1.
    EXPECT_EQ(ShowMenu(ui, "", entries, 1), c.expected);
    EXPECT_EQ(Buzzes(), c.buzzes);
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuChoices, ::testing::ValuesIn(kMenuChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, LetteredMenuShowsLettersAndTheLetterPrompt) {
    Fill(10);
    Script(machine, "<Esc>");
    // The return is ignored, and the checks read ui.screen after the menu closes.
    ShowMenu(ui, "", entries, 1);
    // Ten entries: widest "A. Entry 10" has 11 characters, left 34, top 7.
    EXPECT_EQ(ui.screen.rowText(8).substr(35, 10), "A. Entry 1");
    EXPECT_EQ(ui.screen.rowText(17).substr(35, 11), "J. Entry 10");
    EXPECT_EQ(ui.screen.rowText(24).substr(11, 57),
              "Use Arrow Keys & <Enter> or Press Letter to Select Choice");
}

TEST_F(MenuTest, WithoutTheFrameOnlyTheEntryRowsAreRepainted) {
    // Every cell starts at 0x4F, so any cell the menu repaints shows up by attribute.
    for (int row = 1; row <= 25; ++row) ui.screen.PaintAttr(1, row, 0x4F, 80);
    Fill(3);
    Script(machine, "2");
    // Pressing '2' moves the bar to entry 2 before returning, so row 13 ends highlighted and row
    // 12 ends in the plain attribute.
    EXPECT_EQ(ShowMenuOverScreen(ui, entries, 1), 2);
    // "1. Entry 1" is 10 wide: left 35, top 11; W + 3 cells from column 36.
    EXPECT_EQ(ui.screen.at(35, 12).attr, 0x4F);
    EXPECT_EQ(ui.screen.at(36, 12).attr, 0x17);
    EXPECT_EQ(ui.screen.at(48, 12).attr, 0x17);
    EXPECT_EQ(ui.screen.at(49, 12).attr, 0x4F);
    EXPECT_EQ(ui.screen.at(36, 13).attr, 0x70);  // the bar moved to the chosen entry
    EXPECT_EQ(ui.screen.at(10, 2).attr, 0x4F);   // no main frame drawn
}

TEST_F(MenuTest, F1SwitchesHelpModeWithoutAHelpWindow) {
    Fill(3);
    Script(machine, "<F1>\r");
    ShowMenu(ui, "", entries, 1);
    // F1 turns help mode on without opening a window. The status row then shows HELP, and Enter
    // still chooses entry 1.
    EXPECT_TRUE(ui.helpMode);
    EXPECT_FALSE(ui.helpWindowOpen);
    EXPECT_EQ(ui.screen.rowText(23).substr(45, 4), "HELP");
}

}  // namespace
}  // namespace quorvane::ui
