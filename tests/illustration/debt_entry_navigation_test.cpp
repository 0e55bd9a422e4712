// Where the cursor of the debt entry screen ends up after a key script: the
// screen is left waiting in the editor of that field, so the cursor of the
// last presented frame tells the field (column) and the row.
#include <gtest/gtest.h>

#include "debt_entry_fixture.h"

namespace quorvane::illustration {
namespace {

using testing::DebtEntryTest;

// One key script and where it must leave the cursor. Keys use the fixture's Script syntax, type is
// the debt reduction type and priorityMethod is the Priority Method value.
struct NavigationCase {
    const char* name;
    int filledFrom, filledTo;  // rows filled before the screen starts; 0, 0 for none
    std::int16_t type;
    std::int16_t priorityMethod;
    const char* keys;
    int column, row;             // where the cursor waits at the end
    // The grid shows 8 rows from text row 13. " 1" there means unscrolled; with 20 rows filled,
    // going down to row 20 scrolls so rows 13..20 show and "13" heads the grid.
    const char* firstShownRow;   // the row number text on text row 13
};

// Fields in the grid: name 6, minimum 27, payment 38, balance 48, rate 61,
// priority 71; text row 12 + screen row.
const NavigationCase kCases[] = {
    {"UpOnTitleGoesToTheLowestFilledVisibleRow", 1, 3, kDebtPayoffMatrix, 10, "<Up>", 6, 15, " 1"},
    {"UpOnTitleWithNoFilledRowGoesToTheFirstRow", 0, 0, kDebtPayoffMatrix, 10, "<Up>", 6, 13, " 1"},
    {"DownOnTheTwentiethRowGoesToTheTitle", 1, 20, kDebtPayoffMatrix, 10,
     "<Up><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down>", 16, 3,
     "13"},
    {"EnterOnTheTwentiethRowPriorityGoesToTheTitle", 1, 20, kDebtPayoffMatrix, 10,
     "<Up><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><CtrlLeft><Enter>",
     16, 3, "13"},
    {"EnterOnThePriorityGoesToTheNextName", 1, 3, kDebtPayoffMatrix, 10, "<PgDn><Enter>", 6, 14,
     " 1"},
    {"TabOnThePriorityGoesToTheNextName", 1, 3, kDebtPayoffMatrix, 10, "<PgDn><Tab>", 6, 14,
     " 1"},
    {"TabOntoTheFilledEighthScreenRowKeepsThePriority", 1, 10, kDebtPayoffMatrix, 10,
     "<Up><Up><CtrlLeft><Tab>", 71, 20, " 1"},
    {"TabPastAnUneditablePriorityWalksDownToAnEmptyRow", 1, 10, kDebtPayoffMatrix, 2,
     "<Up><Up><CtrlLeft><Tab>", 6, 20, " 4"},
    {"DownKeepsTheColumnOnAFilledRow", 1, 3, kDebtPayoffMatrix, 10, "<PgDn><ShiftTab><Down>",
     61, 14, " 1"},
    {"DownOntoAnEmptyRowGoesToItsName", 1, 2, kDebtPayoffMatrix, 10, "<Up><Tab><Tab><Down>", 6, 15,
     " 1"},
    {"UpOnTheFirstRowGoesToField8", 1, 3, kDebtPayoffMatrix, 10, "<PgDn><Up>", 23, 8, " 1"},
    {"UpScrollsBackOnTheFirstScreenRow", 1, 12, kDebtPayoffMatrix, 10,
     "<Up><Down><Down><Down><Up><Up><Up><Up><Up><Up><Up><Up>", 6, 13, " 3"},
    {"PgUpInTheGridGoesToTheTitle", 1, 3, kDebtPayoffMatrix, 10, "<Up><PgUp>", 16, 3, " 1"},
    {"PgDnFromTheHeadingComesBackToTheFirstEditableField", 0, 0, kDebtPayoffMatrix, 10, "<PgDn>", 6,
     13, " 1"},
    {"PgDnInAConsolidationGoesToTheRateOfTheLowestFilledRow", 1, 3, kLoanConsolidation, 10,
     "<Up><Up><PgDn>", 61, 15, " 1"},
    {"PgDnUnderAutomaticRankingGoesToTheRate", 1, 3, kDebtPayoffMatrix, 1, "<Up><PgDn>", 61, 15, " 1"},
    {"PgDnUnderUserPrioritiesGoesToThePriority", 1, 3, kDebtPayoffMatrix, 10, "<Up><PgDn>", 71, 15,
     " 1"},
    {"CtrlLeftOnTheNameWrapsToThePriority", 1, 1, kDebtPayoffMatrix, 10, "<Up><CtrlLeft>", 71, 13, " 1"},
    {"CtrlRightOnThePriorityWrapsToTheName", 1, 1, kDebtPayoffMatrix, 10, "<Up><CtrlLeft><CtrlRight>",
     6, 13, " 1"},
    {"CtrlLeftInAConsolidationSkipsThePriority", 1, 1, kLoanConsolidation, 10, "<Up><CtrlLeft>", 61, 13,
     " 1"},
    {"TabInAConsolidationSkipsTheMinimumPayment", 1, 1, kLoanConsolidation, 10, "<Up><Tab>", 38, 13,
     " 1"},
    {"ShiftTabOnTheNameGoesToField8", 0, 0, kDebtPayoffMatrix, 10, "<Up><ShiftTab>", 23, 8, " 1"},
    {"ShiftTabOnTheTitleWrapsToTheLastField", 1, 1, kDebtPayoffMatrix, 10, "<ShiftTab>", 71, 13, " 1"},
    {"HeadingDownTable", 0, 0, kDebtPayoffMatrix, 10, "<Down><Down>", 16, 5, " 1"},
    {"HeadingCtrlRightTable", 0, 0, kDebtPayoffMatrix, 10, "<Down><CtrlRight>", 51, 4, " 1"},
    {"AutomaticConsolidationHasNoField7", 0, 0, kLoanConsolidation, 10,
     "<Down><Down><Down><Down><CtrlRight>", 23, 7, " 1"},
};

// The debt entry fixture with a NavigationCase parameter, so each case gets a fresh screen and
// Illustration.
class DebtEntryNavigationTest : public DebtEntryTest,
                                public ::testing::WithParamInterface<NavigationCase> {};

// Example: in the uneditable-priority case, rows 1..10 are filled and the end state shows " 4" on
// text row 13. The cursor on text row 20 is screen row 8, i.e. debt row 4 + 7 = 11, the first
// empty row, at its name column 6.
TEST_P(DebtEntryNavigationTest, CursorEndsOnTheExpectedField) {
    const NavigationCase& c = GetParam();
    // Rows, type and method are set before RunScreen, so the screen draws and navigates with them
    // from its first frame.
    if (c.filledFrom > 0) FillRows(c.filledFrom, c.filledTo);
    illustration.SetDebtReductionType(c.type);
    illustration.SetPriorityMethod(c.priorityMethod);
    Keys(c.keys);
    RunScreen();
    EXPECT_EQ(machine.cursorColumn(), c.column);
    EXPECT_EQ(machine.cursorRow(), c.row);
    // Checks the scroll position as well as the cursor, since a row number alone cannot tell which
    // debt the cursor is on.
    EXPECT_EQ(Shown(2, 13, 2), c.firstShownRow);
    // None of these scripts leaves an empty name forward, so the refusal must never appear to stop
    // a move.
    EXPECT_FALSE(machine.everShown("Debt Name must be entered"));
}

INSTANTIATE_TEST_SUITE_P(Keys, DebtEntryNavigationTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving an empty name forward is refused; the cursor stays on the name.
class EmptyNameTest : public DebtEntryTest, public ::testing::WithParamInterface<const char*> {};

// Up moves from the Title to row 1's empty name at column 6, text row 13. The forward key is
// refused there and "x" closes the message, so the cursor must still be at 6, 13 with row 1 empty.
TEST_P(EmptyNameTest, CannotBeLeftForward) {
    Keys(std::string("<Up>") + GetParam() + "x");  // x closes the message
    RunScreen();
    EXPECT_TRUE(machine.everShown("Debt Name must be entered before proceeding."));
    EXPECT_EQ(machine.cursorColumn(), 6);
    EXPECT_EQ(machine.cursorRow(), 13);
    EXPECT_TRUE(illustration.IsEmpty(1));
}

INSTANTIATE_TEST_SUITE_P(ForwardKeys, EmptyNameTest,
                         ::testing::Values("<Tab>", "<Enter>", "<Down>", "<CtrlRight>"));

// Backward or upward moves off an empty name are allowed and must show no message.
TEST_F(DebtEntryTest, EmptyNameCanBeLeftBackwardAndUp) {
    for (const char* keys : {"<Up><Up>", "<Up><ShiftTab>", "<Up><PgUp>", "<Up><CtrlLeft>"}) {
        SCOPED_TRACE(keys);
        Keys(keys);
        RunScreen();
        EXPECT_FALSE(machine.everShown("Debt Name must be entered"));
    }
}

}  // namespace
}  // namespace quorvane::illustration
