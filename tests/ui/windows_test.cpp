/*
 * Tests the message, frame, function-key and help windows through a scripted platform that feeds
 * queued keys and pauses and records presented frames and sounds. A frame shown while a window
 * waits is read from the platform, while ui.screen is the toolkit's own copy, restored once the
 * window closes. Message rectangles include a shadow of two columns and one row, and accepted keys
 * come back folded to upper case.
 */
#include "ui/windows.h"

#include <gtest/gtest.h>

#include "toolkit_fixture.h"
#include "ui/keyboard.h"

namespace quorvane::ui {
namespace {

using namespace quorvane::ui::testing;

class MessageWindowTest : public ToolkitTest {
protected:
    // Shows the message; the key comes after a pause so that the window is
    // presented while it waits.
    void ShowAndCapture(const Message& message, std::uint8_t attr, int style, char key) {
        machine.pause(std::chrono::milliseconds(1)).key(Char(key));
        ShowMessage(ui, message, attr, style);
    }
    std::string ShownText(int column, int row, int count) const {
        std::string text;
        for (int c = column; c < column + count; ++c)
            text.push_back(static_cast<char>(machine.screen()[static_cast<std::size_t>((row - 1) * 80 + c - 1)].ch));
        return text;
    }
};

TEST_F(MessageWindowTest, OpensInTheLowerHalfWhenTheCursorIsHigh) {
    const std::vector<std::string> lines{std::string(40, 'm')};
    ui.screen.MoveCursor(10, 5);
    // A 40-character line needs 46 columns: 40, two border columns, one padding column on each
    // side and two shadow columns, centred at 18-63. One line needs three frame rows plus the
    // shadow row.
    EXPECT_EQ(MessageRect(ui, lines), (Rect{13, 16, 18, 63}));
    ui.screen.MoveCursor(10, 20);
    EXPECT_EQ(MessageRect(ui, lines), (Rect{4, 7, 18, 63}));
}

TEST_F(MessageWindowTest, DrawsTheLinesWaitsForAnyKeyAndRestores) {
    const auto before = ui.screen.cells();
    ui.screen.MoveCursor(10, 5);
    ShowAndCapture(Message{{std::string(40, 'm')}}, ui.settings.attributes.error, 1, 'x');
    // The frame covers rows 13-15, columns 18-61, the text is on row 14 from column 20.
    EXPECT_EQ(ShownText(18, 13, 10), "\xC9\xB5 Error \xC6");
    EXPECT_EQ(ShownText(61, 13, 1), "\xBB");
    EXPECT_EQ(ShownText(20, 14, 40), std::string(40, 'm'));
    EXPECT_EQ(ShownText(18, 15, 1), "\xC8");
    EXPECT_EQ(machine.cursorShape(), CursorShape::Hidden);
    // After an any-key message lastKey stays 0 even though x was pressed.
    EXPECT_EQ(ui.lastKey, 0);
    for (int row = 2; row <= 25; ++row)  // row 1 carries the clock
        for (int column = 1; column <= 80; ++column)
            EXPECT_EQ(ui.screen.at(column, row), before[static_cast<std::size_t>((row - 1) * 80 + column - 1)]);
    // The platform is left with the hidden cursor, while the toolkit's screen records the
    // underline shape again.
    EXPECT_EQ(ui.screen.cursorShape(), CursorShape::Underline);
    ASSERT_EQ(machine.sounds().size(), 1u);
    EXPECT_EQ(machine.sounds()[0].tones.size(), 42u);  // the error sweep
}

TEST_F(MessageWindowTest, MessageKeysAreFoldedAndOthersIgnoredSilently) {
    // q is outside the key set and F1 is not a character, so both are skipped; n is folded to N
    // and answers.
    machine.type("q").key(Extended(scan::kF1)).type("n");
    EXPECT_EQ(ShowMessage(ui, Message{{"Are you sure? (Y/N)"}, "", KeySet{'Y', 'N', 'y', 'n'}},
                          ui.settings.attributes.edit, 2),
              'N');
    EXPECT_EQ(ui.lastKey, 'N');
    ASSERT_EQ(machine.sounds().size(), 1u);  // the alert beep only: no buzz for q
    EXPECT_EQ(machine.sounds()[0].tones.front().hertz, 800);
}

TEST_F(MessageWindowTest, FunctionKeysNeverAnswerAsCharacters) {
    // F1's second byte is 59 (';') and Shift-F6's is 89 ('Y'): neither closes.
    machine.key(Extended(scan::kF1)).pause(std::chrono::milliseconds(5));
    // The range 32-127 would accept both second bytes if they were read as characters.
    // scriptFinished shows every queued key was consumed rather than left waiting.
    machine.key(Extended(89)).pause(std::chrono::milliseconds(5)).key(Char('q'));
    ShowMessage(ui, Message{{"Are you sure? (Y/N)"}, " Error ", KeySet::Range(32, 127)}, 0x70, 1);
    EXPECT_EQ(ui.lastKey, 'Q');
    EXPECT_TRUE(machine.scriptFinished());
}

TEST_F(MessageWindowTest, NothingOfOneMessageCarriesIntoTheNext) {
    machine.type("Y");
    ShowMessage(ui, Message{{"one", "two"}, " Notice ", KeySet{'Y'}}, 0x70, 1);
    // The next message has its defaults: the " Error " title, one line, any key.
    ui.screen.MoveCursor(1, 20);
    // Cursor row 20 puts the window in the upper half. lastKey 0 and a second 42-tone sweep show
    // that neither the Y-only key set nor the Notice title survived.
    ShowAndCapture(Message{{"three"}}, 0x70, 1, 'x');
    EXPECT_EQ(ui.lastKey, 0);
    ASSERT_EQ(machine.sounds().size(), 2u);
    EXPECT_EQ(machine.sounds()[1].tones.size(), 42u);  // the error sweep of an " Error " title
}

TEST_F(MessageWindowTest, EmptyTitleGivesAnUnbrokenBorder) {
    ui.screen.MoveCursor(1, 20);
    ShowAndCapture(Message{{"abcd"}, ""}, 0x70, 2, ' ');
    // abcd needs 10 columns, centred at 36-45. The frame ends at column 43, so its top row is a
    // corner, six fill characters and a corner.
    const Rect r{4, 7, 36, 45};
    EXPECT_EQ(ShownText(r.left, r.top, 8), "\xDA" + std::string(6, '\xC4') + "\xBF");
}

TEST_F(MessageWindowTest, WaitYesNoBeepsUntilYesOrNo) {
    machine.type("xy");
    WaitYesNo(ui);
    EXPECT_EQ(ui.lastKey, 'Y');
    ASSERT_EQ(machine.sounds().size(), 1u);
    EXPECT_EQ(machine.sounds()[0].tones.front().hertz, 800);
}

using FrameTest = ToolkitTest;

TEST_F(FrameTest, MainFrameHeadingIsBracketedAndCentred) {
    DrawMainFrame(ui, "System Configuration");
    // The 24 characters span columns 28-51, and only the heading between the two brackets takes
    // the status attribute.
    EXPECT_EQ(Text(28, 2, 24), "\xB4 System Configuration \xC3");
    EXPECT_EQ(ui.screen.at(29, 2).attr, ui.settings.attributes.status);
    EXPECT_EQ(ui.screen.at(28, 2).attr, ui.settings.attributes.screen);
    EXPECT_EQ(Text(1, 23, 1), "\xC0");
    EXPECT_EQ(Text(80, 2, 1), "\xBF");
}

TEST_F(FrameTest, FunctionKeyLine) {
    ui.fkeyLabels[3] = "VIEW/PRINT";
    ShowFKeyLine(ui);
    // Each set label is written as key=label followed by three spaces, in key order, and the rest
    // of row 25 is blank.
    std::string expected = "F1=HELP   F4=VIEW/PRINT   ";
    expected.resize(80, ' ');
    EXPECT_EQ(ui.screen.rowText(25), expected);
    EXPECT_EQ(ui.screen.at(1, 25).attr, ui.settings.attributes.fkey);
    ClearFKeyLabels(ui);
    EXPECT_EQ(ui.fkeyLabels[0], "HELP");
    EXPECT_TRUE(ui.fkeyLabels[3].empty());
}

class HelpWindowTest : public ToolkitTest {};

TEST_F(HelpWindowTest, PlacementFollowsTheCursorUnlessFixed) {
    // With the other arguments the same, moving the last argument from 7 to 14 moves the window
    // from rows 15-19 to rows 3-7, while its columns 13-68 stay put.
    EXPECT_EQ(HelpRect(501, 2, 50, 7), (Rect{15, 19, 13, 68}));
    EXPECT_EQ(HelpRect(501, 2, 50, 14), (Rect{3, 7, 13, 68}));
    EXPECT_EQ(HelpRect(99, 3, 40, 20), (Rect{3, 8, 2, 47}));
    EXPECT_EQ(HelpRect(505, 3, 40, 2), (Rect{12, 17, 18, 63}));
    EXPECT_EQ(HelpRect(712, 1, 10, 2), (Rect{2, 5, 2, 17}));
}

TEST_F(HelpWindowTest, ToggleOpensAndClosesWithSweeps) {
    const auto before = ui.screen.cells();
    ui.currentField = 1;
    ui.helpTopicTable[1] = 9999;  // a topic without text: two frame rows
    // With the cursor on row 7 the window opens in the lower half, so its top frame row is row 15.
    ui.screen.MoveCursor(1, 7);
    ToggleHelp(ui);
    EXPECT_TRUE(ui.helpMode);
    EXPECT_EQ(ui.helpWindowRect.bottom - ui.helpWindowRect.top, 2);
    EXPECT_EQ(Text(ui.helpWindowRect.left, 15, 1), "\xC9");
    ToggleHelp(ui);
    EXPECT_FALSE(ui.helpMode);
    ASSERT_EQ(machine.sounds().size(), 2u);
    EXPECT_EQ(machine.sounds()[0].tones.size(), 15u);
    EXPECT_EQ(machine.sounds()[1].tones.size(), 10u);
    // Apart from the clock and the status boxes, everything is back.
    for (int row = 2; row <= 22; ++row) EXPECT_EQ(ui.screen.rowText(row), Screen().rowText(row));
    // Row 16 lies inside the help window's area; it is compared with the cell from before the
    // toggle at index (16 - 1) * 80 + (30 - 1).
    EXPECT_EQ(ui.screen.at(30, 16), before[15 * 80 + 29]);
}

}  // namespace
}  // namespace quorvane::ui
