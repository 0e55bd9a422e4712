/*
 * Tests EditChoice, a one-cell field that takes one of a string of answer characters, and
 * NextField, which picks the next field number from the key that ended the last field.
 * ChoiceFieldCases runs each key script on a field holding N with answers "YN" and checks the
 * answer, lastKey, the changed flag, buzzes and the painted cell. The fixed tests cover attributes
 * and cursor placement, exit keys removed from ui.exitKeys, and digit answers.
 */
#include <gtest/gtest.h>

#include "editor_test_keys.h"
#include "ui/editor.h"

namespace quorvane::ui {
namespace {

using namespace quorvane::ui::testing;

constexpr int kColumn = 30;
constexpr int kRow = 7;

struct ChoiceCase {
    const char* name;
    const char* keys;
    char expected;
    KeyCode lastKey;
    bool changed;
    int buzzes;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

// The field shows N with the answers "YN"; LastKey held Enter from the field before.
const ChoiceCase kChoiceCases[] = {
    // A valid answer ends the editor with LastKey still the field's old value.
    {"ValidAnswerIsFoldedAndEndsTheField", "y", 'Y', 'N', true, 0},
    {"SameAnswerIsNoChange", "N", 'N', 'N', false, 0},
    {"InvalidAnswerBuzzes", "x\r", 'N', key::kEnter, false, 1},
    {"EnterKeepsTheValue", "\r", 'N', key::kEnter, false, 0},
    {"LeftLeavesToTheLeft", "<Left>", 'N', key::kCtrlLeft, false, 0},
    {"RightLeavesToTheRight", "<Right>", 'N', key::kCtrlRight, false, 0},
    {"EditKeysAreNotAccepted", "<Home>\r", 'N', key::kEnter, false, 1},
};

class ChoiceFieldCases : public EditorTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceFieldCases, AnswersAndLeaves) {
    const ChoiceCase& c = GetParam();
    // Preset so each case shows whether EditChoice overwrote lastKey or left it alone.
    ui.lastKey = key::kEnter;
    Script(machine, c.keys);
    char answer = 'N';
    EditChoice(ui, answer, kColumn, kRow, "YN");
    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(ui.lastKey, c.lastKey);
    EXPECT_EQ(ui.fieldChanged, c.changed);
    EXPECT_EQ(Buzzes(), c.buzzes);
    EXPECT_EQ(Text(kColumn, kRow, 1), std::string(1, c.expected));
    // No edit keys remain queued after any case.
    EXPECT_TRUE(ui.editKeys.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, ChoiceFieldCases, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ChoiceFieldTest = EditorTest;

TEST_F(ChoiceFieldTest, PaintsEditWhileEditingAndFieldAfterwards) {
    ui.settings.attributes.edit = 0x70;
    ui.settings.attributes.field = 0x1E;
    Script(machine, "x\r");
    char answer = 'N';
    EditChoice(ui, answer, kColumn, kRow, "YN");
    EXPECT_EQ(ShownAttr(kColumn, kRow), 0x70);
    // The cursor is left on the field's single cell.
    EXPECT_EQ(machine.cursorColumn(), kColumn);
    EXPECT_EQ(machine.cursorRow(), kRow);
    EXPECT_EQ(ui.screen.at(kColumn, kRow).attr, 0x1E);
}

// A screen that does not leave on Ctrl-Left: Left is read but does not end
// the field, and it must not become the answer either.
TEST_F(ChoiceFieldTest, CursorKeysThatDoNotLeaveNeverBecomeTheValue) {
    // With Ctrl-Left removed, Left no longer ends the field, and the following Enter does.
    ui.exitKeys.remove(key::kCtrlLeft);
    Script(machine, "<Left>\r");
    char answer = 'N';
    EditChoice(ui, answer, kColumn, kRow, "YN");
    EXPECT_EQ(answer, 'N');
    EXPECT_EQ(ui.lastKey, key::kEnter);
    EXPECT_FALSE(ui.fieldChanged);
}

TEST_F(ChoiceFieldTest, DigitChoicesAreNotFolded) {
    Script(machine, "3");
    char answer = '1';
    EditChoice(ui, answer, kColumn, kRow, "123");
    // Digits are stored as typed, unlike 'y', which is stored as 'Y'.
    EXPECT_EQ(answer, '3');
    EXPECT_TRUE(ui.fieldChanged);
}

struct NavigationCase {
    KeyCode lastKey;
    int from;
    int expectedField;
    KeyCode expectedLastKey;
};

TEST(NextField, MovesByTheKeyThatEndedTheField) {
    // The four numbers are the fields that Up, Down, Ctrl-Left and Ctrl-Right go to, as the table
    // shows with 10, 20, 30 and 40.
    const NavigationEntry entry{10, 20, 30, 40};
    constexpr int kLast = 5;
    // Enter from the last field wraps to 1, and Shift-Tab from 1 wraps to kLast; PgUp goes to 1
    // and reports Enter, PgDn goes to kLast and reports Shift-Tab; Esc and F4 leave the field
    // number as it was.
    const NavigationCase cases[] = {
        {key::kEnter, 2, 3, key::kEnter},        {key::kEnter, kLast, 1, key::kEnter},
        {key::kTab, 3, 4, key::kTab},            {key::kShiftTab, 3, 2, key::kShiftTab},
        {key::kShiftTab, 1, kLast, key::kShiftTab}, {key::kUp, 3, 10, key::kUp},
        {key::kDown, 3, 20, key::kDown},         {key::kCtrlLeft, 3, 30, key::kCtrlLeft},
        {key::kCtrlRight, 3, 40, key::kCtrlRight}, {key::kPgUp, 3, 1, key::kEnter},
        {key::kPgDn, 3, kLast, key::kShiftTab},  {key::kEsc, 3, 3, key::kEsc},
        {key::kF4, 3, 3, key::kF4},
    };
    platform::ScriptedPlatform machine;
    Ui ui{machine};
    for (const NavigationCase& c : cases) {
        // int{} makes the key print as a number in the trace.
        SCOPED_TRACE(::testing::Message() << "key " << int{c.lastKey} << " from " << c.from);
        ui.lastKey = c.lastKey;
        ui.currentField = c.from;
        NextField(ui, entry, kLast);
        EXPECT_EQ(ui.currentField, c.expectedField);
        EXPECT_EQ(ui.lastKey, c.expectedLastKey);
    }
}

}  // namespace
}  // namespace quorvane::ui
