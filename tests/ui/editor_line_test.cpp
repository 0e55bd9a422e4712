#include <gtest/gtest.h>

#include "editor_test_keys.h"
#include "ui/editor.h"

namespace quorvane::ui {
namespace {

using namespace quorvane::ui::testing;

constexpr int kColumn = 11;
constexpr int kRow = 5;

struct LineCase {
    const char* name;
    std::string start;
    LineField field;
    bool numeric;  // IntegerChars/RealChars instead of AlphaChars
    const char* keys;
    std::string expected;
    KeyCode lastKey;
    int cursorPos;  // 1-based position within the field afterwards
    int buzzes;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

LineField Text10(bool erase = false) { return LineField{kColumn, kRow, 10, 0, 0, false, erase}; }
LineField Real9x2() { return LineField{kColumn, kRow, 9, 2, 0, false, false}; }
LineField Signed(int length) { return LineField{kColumn, kRow, length, 0, 0, true, false}; }

const LineCase kLineCases[] = {
    {"OverwriteStaysOnTheLastCell", "", Text10(), false, "abcdefghijk\r", "abcdefghik", 13, 10, 0},
    {"InsertReplacesTheLastCell", "abcdefghij", Text10(), false, "<Ins><End>x\r", "abcdefghix", 13, 10, 0},
    {"InsertBeforeTheCursor", "abc", Text10(), false, "<Ins><Right>X\r", "aXbc", 13, 3, 0},
    {"RightMovesPastTheEndThenLeaves", "abc", Text10(), false, "<Right><Right><Right><Right>", "abc",
     key::kCtrlRight, 4, 0},
    {"RightOnTheLastCellLeaves", "abcdefghij", Text10(), false, "<End><Right>", "abcdefghij",
     key::kCtrlRight, 10, 0},
    {"LeftOnTheFirstCellLeaves", "abc", Text10(), false, "<Left>", "abc", key::kCtrlLeft, 1, 0},
    {"BackspaceBuzzesOnTheFirstCellAndDeletesElsewhere", "abc", Text10(), false, "<BS><End><BS>\r",
     "ab", 13, 3, 1},
    {"DelRemovesTheCharacterUnderTheCursor", "abc", Text10(), false, "<Right><Del>\r", "ac", 13, 2, 0},
    {"CtrlHomeRestoresTheStartText", "abc", Text10(), false, "xyz<Home><Del><CtrlHome>\r", "abc", 13, 1,
     0},
    {"ExitKeyEndsWithoutChange", "abc", Text10(), false, "<Up>", "abc", key::kUp, 1, 0},
    {"FirstKeyErases", "hello", Text10(true), false, "x\r", "x", 13, 2, 0},
    {"MovingFirstKeepsTheText", "hello", Text10(true), false, "<Right>x\r", "hxllo", 13, 3, 0},
    {"InsFirstDoesNotStopTheErase", "hello", Text10(true), false, "<Ins>x\r", "x", 13, 2, 0},
    {"AutoPointAfterAFullIntegerPart", "", Real9x2(), true, "123456\r", "123456.00", 13, 8, 0},
    {"TypedPointGetsItsDecimals", "", Real9x2(), true, "12.3\r", "12.30", 13, 5, 0},
    {"PointOnTheFirstCellBuzzes", "", Real9x2(), true, ".5\r", "5", 13, 2, 1},
    {"PointBeyondItsRoomBuzzes", "1234567", Real9x2(), true, "<End>.\r", "1234567", 13, 8, 1},
    {"TypedPointMovesTheOldOne", "123.45", Real9x2(), true, "<Right>.\r", "1.34", 13, 3, 0},
    // Removing the old point shortens the text under a cursor that stood past its end.
    {"PointAfterTheEndMovesTheOldOne", "1.5", Real9x2(), true, "<Ins><End>.\r", "15.00", 13, 4, 0},
    {"MinusGoesInFront", "12", Signed(5), true, "<End>-\r", "-12", 13, 4, 0},
    {"MinusIgnoredWhenNotAllowed", "12", LineField{kColumn, kRow, 5, 0, 0, false, false}, true, "-\r",
     "12", 13, 1, 0},
    // The cursor never leaves the field when the sign pushes the text right.
    {"MinusAtTheEndKeepsTheCursorInTheField", "1234", Signed(5), true, "<End>-9\r", "-1239", 13, 5, 0},
    {"CommaIsAcceptedInNumbers", "", Signed(6), true, "1,234\r", "1,234", 13, 6, 0},
    {"LettersAreRefusedInNumbers", "", Signed(6), true, "1a2\r", "12", 13, 3, 1},
};

class LineEditorCases : public EditorTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineEditorCases, EditsAsTyped) {
    const LineCase& c = GetParam();
    Script(machine, c.keys);
    std::string text = c.start;
    const KeySet accepted = c.numeric ? RealChars(c.field.decimals) : ui.alphaChars;
    EditLine(ui, text, accepted, c.field);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(ui.lastKey, c.lastKey);
    EXPECT_EQ(ui.screen.CursorColumn(), kColumn + c.cursorPos - 1);
    EXPECT_EQ(Buzzes(), c.buzzes);
    EXPECT_EQ(Text(kColumn, kRow, static_cast<int>(c.expected.size())), c.expected);
    EXPECT_TRUE(machine.scriptFinished());
}

INSTANTIATE_TEST_SUITE_P(Keys, LineEditorCases, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

using LineEditorTest = EditorTest;

TEST_F(LineEditorTest, PaintsEditWhileEditingAndFieldAfterwards) {
    ui.settings.attributes.edit = 0x70;
    ui.settings.attributes.field = 0x1E;
    ui.screen.WriteText("##############", kColumn, kRow);
    Script(machine, "ab\r");
    std::string text = "xyz";
    EditLine(ui, text, ui.alphaChars, LineField{kColumn, kRow, 10, 0, 2, false, false});
    // While Enter was awaited: the field in the Edit attribute, the text
    // written over the old cells, the rest blanked up to length + extra.
    EXPECT_EQ(machine.rowText(kRow).substr(kColumn - 1, 14), "abz         ##");
    EXPECT_EQ(ShownAttr(kColumn, kRow), 0x70);
    EXPECT_EQ(ShownAttr(kColumn + 9, kRow), 0x70);
    EXPECT_EQ(ShownAttr(kColumn + 10, kRow), 0x07);
    EXPECT_EQ(ui.screen.at(kColumn, kRow).attr, 0x1E);
    EXPECT_EQ(ui.screen.at(kColumn + 9, kRow).attr, 0x1E);
}

struct RefusalCase {
    const char* name;
    std::string start;
    LineField field;
    const char* keys;
    const char* message;
};

// Each refusal opens the message window, waits for a key ('z') and leaves
// the text as it was.
const RefusalCase kRefusals[] = {
    {"InsertIntoAFullLine", "abcdefghij", Text10(), "<Ins><Right><Right>xz\r",
     "You cannot insert into a full input line."},
    {"SecondMinus", "-12", Signed(5), "-z\r", " A negative sign is already present. "},
    {"MinusIntoAFullLine", "12345", Signed(5), "-z\r", "You cannot insert into a full input line."},
    // A point that cannot be inserted must not cut the digits after it.
    {"PointIntoAFullLine", "123456789", Real9x2(), "<Ins><Right><Right>.z\r",
     "You cannot insert into a full input line."},
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class LineEditorRefusals : public EditorTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LineEditorRefusals, ShowTheMessageAndKeepTheText) {
    const RefusalCase& c = GetParam();
    Script(machine, c.keys);
    std::string text = c.start;
    const KeySet accepted = c.field.length == 10 ? ui.alphaChars : RealChars(c.field.decimals);
    EditLine(ui, text, accepted, c.field);
    EXPECT_EQ(text, c.start);
    EXPECT_EQ(ui.lastKey, key::kEnter);
    // The cursor is on row 5, so the window opens from row 13 with its text on row 14.
    EXPECT_TRUE(machine.WasShown(c.message, 14));
    EXPECT_EQ(CountSounds(machine, IsErrorSweep), 1);
}

INSTANTIATE_TEST_SUITE_P(Messages, LineEditorRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineEditorTest, HelpWindowFollowsHelpModeAndF1) {
    ui.helpMode = true;
    ui.helpTopicTable[1] = 501;
    ui.currentField = 1;
    Script(machine, "a<F1>\r");
    std::string text;
    EditLine(ui, text, ui.alphaChars, Text10());
    // The field is on row 5, so the help window opens from row 15.
    EXPECT_TRUE(machine.WasShown(" HELP ", 15));
    EXPECT_FALSE(ui.helpMode);
    EXPECT_FALSE(ui.helpWindowOpen);
    for (int row = 6; row <= 22; ++row) EXPECT_EQ(ui.screen.rowText(row), std::string(80, ' ')) << row;
    EXPECT_EQ(text, "a");
}

// A pasted text is typed as by hand up to the field's last cell and stops
// there, in either mode; a later typed key edits as usual.
TEST_F(LineEditorTest, APasteStopsAtTheFieldsEnd) {
    const std::string sixty =
        "The Quorvane Debt Payoff Illustration for the Smith Family 4";
    ASSERT_EQ(sixty.size(), 60u);
    for (const bool insert : {false, true}) {
        SCOPED_TRACE(insert);
        if (insert) machine.key(Extended(scan::kIns)).pause(std::chrono::milliseconds(1));
        machine.key(platform::paste::kStart).type(sixty).key(platform::paste::kEnd);
        machine.key(Char('\r'));
        std::string text;
        EditLine(ui, text, ui.alphaChars, LineField{kColumn, kRow, 40, 0, 0, false, false});
        EXPECT_EQ(text, sixty.substr(0, 40));
        EXPECT_EQ(ui.lastKey, key::kEnter);
        EXPECT_EQ(Buzzes(), 0);
        EXPECT_FALSE(machine.everShown("You cannot insert"));
        EXPECT_FALSE(ui.pasting);
        if (insert) machine.key(Extended(scan::kIns));  // back to overwrite
        machine.key(Char('\r'));
        std::string dummy;
        EditLine(ui, dummy, ui.alphaChars, LineField{kColumn, kRow, 4, 0, 0, false, false});
    }
    // After the paste the last cell is replaced by typing, as always.
    machine.key(platform::paste::kStart).type("abcdef").key(platform::paste::kEnd).type("Z\r");
    std::string text;
    EditLine(ui, text, ui.alphaChars, LineField{kColumn, kRow, 4, 0, 0, false, false});
    EXPECT_EQ(text, "abcZ");
}

}  // namespace
}  // namespace quorvane::ui
