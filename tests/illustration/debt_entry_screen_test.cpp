#include "illustration/debt_entry_screen.h"

#include <gtest/gtest.h>

#include "debt_entry_fixture.h"
#include "numbers/numbers.h"
#include "platform/key_decoder.h"

namespace quorvane::illustration {
namespace {

using testing::DebtEntryTest;

const std::string kRule17(17, '\xC4');
const std::string kRule9(9, '\xC4');

TEST_F(DebtEntryTest, NewCaseShowsHeadingPlaceholdersAndNoTotals) {
    RunScreen();
    EXPECT_TRUE(reportOutdated);
    EXPECT_NE(Shown(1, 2, 80).find("\xB4 Debt Entry \xC3"), std::string::npos);
    EXPECT_EQ(Shown(2, 3, 13), "Title       :");
    EXPECT_EQ(Shown(2, 4, 48), "Produced For:                                By:");
    EXPECT_EQ(Shown(2, 5, 22), "Start Date  : 01/15/24");
    EXPECT_EQ(Shown(2, 6, 40), "Debt Reduction Type: Debt Payoff Matrix ");
    EXPECT_EQ(Shown(2, 7, 66), "Use Minimum Payment: Y                Extra Payment : 0.00        ");
    EXPECT_EQ(Shown(2, 8, 36), "Priority Method    : User Specified ");
    EXPECT_EQ(Shown(2, 12, 76), "    " + kRule17 + "   " + kRule9 + "  " + kRule9 + "  " + kRule9 +
                                    "  " + kRule9 + "  " + std::string(8, '\xC4'));
    EXPECT_EQ(Shown(2, 13, 2), " 1");
    EXPECT_EQ(Shown(6, 13, 18), "        *         ");
    for (int column : {26, 37, 48}) EXPECT_EQ(Shown(column, 13, 9), "    *    ") << column;
    EXPECT_EQ(Shown(61, 13, 7), "   *   ");
    EXPECT_EQ(Shown(71, 13, 2), "* ");
    EXPECT_EQ(Shown(2, 20, 2), " 8");
    EXPECT_EQ(Shown(2, 21, 73), "    " + std::string(69, '\xC4'));
    EXPECT_EQ(Shown(2, 22, 78), "    TOTALS:" + std::string(67, ' '));
    EXPECT_EQ(Shown(1, 25, 80),
              numbers::PadRight("F1=HELP   F4=VIEW/PRINT   F5=MISC   F6=FILER   F7=MANUAL   F8=CONFIG", 80));
    EXPECT_EQ(Shown(1, 24, 80).find("Enter the title you want displayed on the report."), 15u);
}

TEST_F(DebtEntryTest, TypedDebtsFillTheGridAndTheTotals) {
    Keys("<Up>Visa<Tab>25<Tab>50<Tab>1000<Tab>18<Tab><Tab>"
         "Car loan<Tab>200<Tab>250<Tab>5000<Tab>6.5<Tab>");
    RunScreen();
    EXPECT_EQ(illustration.DebtName(1), "Visa");
    EXPECT_EQ(illustration.CurrentBalance(2), 5000.0);
    EXPECT_EQ(illustration.EffectiveInterestRate(2), 6.5);
    // Amounts end on columns 34, 45 and 56, the rate on 67, the priority on 72.
    EXPECT_EQ(Shown(2, 13, 71),
              " 1  Visa                    25.00      50.00   1,000.00    18.0000    1");
    EXPECT_EQ(Shown(2, 14, 66),
              " 2  Car loan               200.00     250.00   5,000.00     6.5000");
    EXPECT_EQ(Shown(2, 22, 66),
              "    TOTALS:                225.00     300.00   6,000.00    12.2500");
    EXPECT_EQ(machine.cursorColumn(), 71);  // waiting on the priority of row 2
    EXPECT_EQ(machine.cursorRow(), 14);
}

TEST_F(DebtEntryTest, HelpTopicsFollowTheReductionType) {
    struct Case {
        std::int16_t type, method;
        int field6, field7, field8;
    };
    for (const Case c : {Case{kDebtPayoffMatrix, 1, 506, 507, 523},
                         Case{kLoanConsolidation, kConsolidatePayment, 520, 521, 508},
                         Case{kLoanConsolidation, kConsolidateTerm, 520, 522, 508},
                         Case{kLoanConsolidation, kConsolidateAutomatic, 520, 522, 508}}) {
        SCOPED_TRACE(::testing::Message() << c.type << "/" << c.method);
        illustration.SetDebtReductionType(c.type);
        illustration.SetConsolidateMethod(c.method);
        RunScreen();
        EXPECT_EQ(ui.helpTopicTable[1], 501);
        EXPECT_EQ(ui.helpTopicTable[5], 505);
        EXPECT_EQ(ui.helpTopicTable[6], c.field6);
        EXPECT_EQ(ui.helpTopicTable[7], c.field7);
        EXPECT_EQ(ui.helpTopicTable[8], c.field8);
        EXPECT_EQ(ui.helpTopicTable[9], 509);
        EXPECT_EQ(ui.helpTopicTable[14], 514);
    }
}

TEST_F(DebtEntryTest, SwitchingTheTypeRedrawsTheColumnsAndRanksOnReturn) {
    FillRows(1, 3);
    illustration.SetPriorityMethod(3);  // Largest Debt First: 3000, 2000, 1000
    // Field 5: choose Loan Consolidation; on to field 8, the new rate.
    Keys("<Down><Down><Down>2<Down>");
    RunScreen();
    EXPECT_EQ(illustration.DebtReductionType(), kLoanConsolidation);
    EXPECT_EQ(Shown(2, 10, 76),
              "                                    Current    Current   Effective          ");
    EXPECT_EQ(Shown(2, 7, 21), "Consolidate Method : ");
    EXPECT_EQ(Shown(40, 7, 15), "               ");
    EXPECT_EQ(Shown(26, 13, 11), std::string(11, ' '));
    EXPECT_EQ(Shown(71, 13, 7), std::string(7, ' '));
    EXPECT_EQ(Shown(26, 22, 11), std::string(11, ' '));
    EXPECT_EQ(illustration.PayoffPriority(1), 1);  // not ranked for a consolidation

    // Back to the matrix (the screen starts again on the Title): the columns
    // return and the priorities are ranked.
    Keys("<Down><Down><Down>1");
    RunScreen();
    EXPECT_EQ(illustration.DebtReductionType(), kDebtPayoffMatrix);
    EXPECT_EQ(Shown(2, 10, 74),
              "                         Minimum    Current    Current   Effective  Payoff");
    EXPECT_EQ(Shown(71, 13, 2), " 3");
    EXPECT_EQ(Shown(71, 15, 2), " 1");
    EXPECT_EQ(Shown(26, 13, 9), "    20.00");
}

TEST_F(DebtEntryTest, MonthsInLoanAbove360AreHeldAt360) {
    illustration.SetDebtReductionType(kLoanConsolidation);
    illustration.SetConsolidateMethod(kConsolidateTerm);
    Keys("<Down><Down><Down><Down><CtrlRight>400<Tab>");
    RunScreen();
    EXPECT_EQ(illustration.MonthsInLoan(), 360);
    EXPECT_EQ(Shown(40, 7, 25), "Months in Loan: 360      ");
    EXPECT_TRUE(reportOutdated);
}

// Priorities typed as 3, 2, 1 under Smallest Debt First with balances 1000,
// 2000 and 3000: only leaving the balance field ranks them again.
TEST_F(DebtEntryTest, RankingFollowsOnlyTheFieldOfTheMethodsKey) {
    struct Case {
        const char* keys;
        bool ranked;
    };
    const Case cases[] = {
        {"<PgDn>5<Tab>", false},                    // rate
        {"<Up><Tab><Tab>99<Tab>", false},           // name, minimum, current payment
        {"<PgDn><ShiftTab>1000<Tab>", true},        // balance, unchanged value
        {"<PgDn><ShiftTab><Tab>", true},            // balance, passed through
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        FillRows(1, 3);
        illustration.SetPriorityMethod(2);
        for (int row = 1; row <= 3; ++row) illustration.SetPayoffPriority(row, static_cast<std::int16_t>(4 - row));
        Keys(c.keys);
        RunScreen();
        EXPECT_EQ(illustration.PayoffPriority(1), c.ranked ? 1 : 3);
        EXPECT_EQ(illustration.PayoffPriority(3), c.ranked ? 3 : 1);
        EXPECT_EQ(Shown(71, 13, 2), c.ranked ? " 1" : " 3");
    }
}

TEST_F(DebtEntryTest, F4ShowsTheFirstValidationFailureAndStays) {
    int opened = 0;
    actions.printSettings = [&] { ++opened; };
    Keys("<Down><F4>x");
    RunScreen();
    EXPECT_TRUE(machine.everShown("    >>> Invalid Condition <<<"));
    EXPECT_TRUE(machine.everShown("No Debts have been specified.  You"));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(machine.cursorColumn(), 16);  // still on Produced For
    EXPECT_EQ(machine.cursorRow(), 4);
}

TEST_F(DebtEntryTest, F4OpensThePrintSettingsOfAValidIllustration) {
    Fill(1, {"Visa", 50, 60, 1000, 18});
    int opened = 0;
    actions.printSettings = [&] {
        ++opened;
        reportOutdated = false;  // as a finished output leaves it
    };
    Keys("<Down><F4>");
    RunScreen();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(reportOutdated);
    EXPECT_EQ(machine.cursorRow(), 4);
}

// After an output has cleared the flag, which keys mark the report outdated.
TEST_F(DebtEntryTest, ReportOutdatedAfterTheOtherScreensAndChanges) {
    struct Case {
        const char* keys;
        bool outdated;
        int screensOpened;  // filer, manual or configuration
    };
    const Case cases[] = {
        {"<F6>", true, 1},         {"<F7>", true, 1},          {"<F8>", true, 1},
        {"<AltS>", false, 0},      {"<AltE><Esc>", false, 0},  {"<F5><Esc>", false, 0},
        {"<AltC>n", false, 0},     {"<AltC>y", true, 0},       {"<AltR>1<Enter>", true, 0},
        {"<AltR>5<Enter>", false, 0}, {"Title<Tab>", true, 0}, {"<Tab>", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Fill(1, {"Visa", 50, 60, 1000, 18});
        int opened = 0;
        actions.printSettings = [&] { reportOutdated = false; };
        actions.filer = actions.manual = actions.configuration = [&] { ++opened; };
        illustration.SetTitle("");
        Keys(std::string("<F4>") + c.keys);
        RunScreen();
        EXPECT_EQ(reportOutdated, c.outdated);
        EXPECT_EQ(opened, c.screensOpened);
    }
}

TEST_F(DebtEntryTest, ClearingAllDebtsFromAnAmountFieldLeavesTheCursorOnTheName) {
    FillRows(1, 2);
    Keys("<Up><Tab><Tab><AltC>y");
    RunScreen();
    EXPECT_EQ(illustration.RowCount(), 0);
    EXPECT_EQ(machine.cursorColumn(), 6);
    EXPECT_EQ(machine.cursorRow(), 14);
    EXPECT_EQ(Shown(26, 14, 9), "    *    ");
}

// Texts longer than their fields (a client saved with them) survive being
// passed through; a change replaces them.
TEST_F(DebtEntryTest, LongTextsAreKeptUnlessEdited) {
    const std::string longName = "Department Store Card 123";  // 25 of the 17 shown
    const std::string longTitle(60, 'T');                       // 60 of the 59 shown
    Fill(1, {longName, 20, 30, 1000, 18});
    illustration.SetTitle(longTitle);
    Keys("<Tab><ShiftTab><Up><Tab>");
    RunScreen();
    EXPECT_EQ(illustration.Title(), longTitle);
    EXPECT_EQ(illustration.DebtName(1), longName);
    EXPECT_EQ(Shown(6, 13, 18), "Department Store  ");

    Keys("<Up><End>X<Tab>");
    RunScreen();
    EXPECT_EQ(illustration.DebtName(1), "Department StoreX");
}

// Heading texts from a client file may fill their 40-character capacity;
// the screen shows only as much as each field holds, so the labels and the
// frame beside them stay whole.
TEST_F(DebtEntryTest, LongHeadingTextsAreShownWithinTheirFields) {
    illustration.SetTitle(std::string(60, 'T'));
    illustration.SetProducedFor(std::string(40, 'F'));
    illustration.SetProducedBy(std::string(40, 'B'));
    RunScreen();
    EXPECT_EQ(Shown(16, 3, 60), std::string(59, 'T') + " ");
    EXPECT_EQ(Shown(16, 4, 34), std::string(29, 'F') + "  By:");
    EXPECT_EQ(Shown(51, 4, 30), std::string(28, 'B') + " \xB3");
    EXPECT_EQ(Shown(1, 5, 14), "\xB3Start Date  :");
}

TEST_F(DebtEntryTest, EscEndsTheScreen) {
    Keys("<Down><Esc>");
    RunDebtEntryScreen(context);  // returns instead of running out of keys
    EXPECT_EQ(ui.lastKey, ui::key::kEsc);
}


// A grid amount of five integer digits is one cell wider than the editor's
// own width; the grid shows it one column left of where it was typed.
TEST_F(DebtEntryTest, FiveDigitAmountsLeaveNoDigitBehind) {
    struct Case {
        const char* keys;  // from the name of a new debt row 1
        int column;        // where the grid shows the value
    };
    const Case cases[] = {
        {"<Tab>12345.67<Tab>", 26},
        {"<Tab><Tab>12345.67<Tab>", 37},
        {"<Tab><Tab><Tab>12345.67<Tab>", 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        illustration.SetDefaults("01/15/24", PrintSettingsBytes{});
        Keys(std::string("<Up>Gas") + c.keys);
        RunScreen();
        EXPECT_EQ(Shown(c.column, 13, 11), "12,345.67  ");
        EXPECT_EQ(Shown(c.column, 22, 11), "12,345.67  ");
    }
}

TEST_F(DebtEntryTest, AShrinkingTotalLeavesNoDigitBehind) {
    Fill(1, {"Visa", 20, 123456, 1000, 18});
    // The current payment of row 1 goes from 123,456.00 to 2,000.00.
    Keys("<Up><Tab><Tab><Del><Del><Del><Del><Del><Del>2000<Tab>");
    RunScreen();
    EXPECT_EQ(illustration.CurrentPayment(1), 2000.0);
    EXPECT_EQ(Shown(37, 13, 11), " 2,000.00  ");
    EXPECT_EQ(Shown(37, 22, 11), " 2,000.00  ");
}

TEST_F(DebtEntryTest, EditingAWideValueClearsItsWholeSpan) {
    Fill(1, {"Visa", 20, 100000, 1000, 18});
    EXPECT_EQ(numbers::FormatNumber(100000.0, 9, 2), "100,000.00");
    // While the payment is edited from column 38, nothing of the grid's
    // 100,000.00 from column 37 is left in front of it.
    Keys("<Up><Tab><Tab>");
    RunScreen();
    EXPECT_EQ(Shown(37, 13, 11), " 100000    ");
}
// Accented letters typed from a UTF-8 terminal, as the terminal decoder
// hands them on: each lands in the field as its code page 437 character and
// none acts as the extended key on the same byte value (à is F4's 133, é
// F1's 130, å F5's 134).
TEST_F(DebtEntryTest, AccentedLettersAreTypedAsLetters) {
    struct Case {
        char32_t letter;
        char cp437;
    };
    const Case cases[] = {{U'à', '\x85'}, {U'é', '\x82'}, {U'å', '\x86'}, {U'ô', '\x93'},
                          {U'ñ', '\xA4'}, {U'ü', '\x81'}, {U'ß', '\xE1'}, {U'ç', '\x87'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.letter));
        illustration.SetDefaults("01/15/24", PrintSettingsBytes{});
        platform::KeyDecoder decoder;
        decoder.feedChar(c.letter, 0);
        const platform::KeyEvent typed = decoder.takeKey();
        EXPECT_EQ(typed, platform::Char(c.cp437));
        // The letter in the Title, then a name of "x" and the letter.
        machine.key(typed);
        Keys("<Up>x");
        machine.pause(std::chrono::milliseconds(1)).key(typed);
        Keys("<Tab>");
        machine.clearSounds();
        RunScreen();
        EXPECT_EQ(illustration.Title(), std::string(1, c.cp437));
        EXPECT_EQ(illustration.DebtName(1), std::string("x") + c.cp437);
        EXPECT_FALSE(ui.helpMode);
        EXPECT_TRUE(machine.sounds().empty());
        EXPECT_EQ(Shown(1, 24, 80).find("Enter the minimum payment required on the loan."), 16u);
    }
}

// A whole row typed ahead, as one network packet brings it: every key
// reaches its field, in order.
TEST_F(DebtEntryTest, ARowArrivingInOneWriteReachesEveryField) {
    machine.key(platform::Extended(platform::scan::kUp)).type("Snowball Plan\t25\t50\t1000\t18\t");
    RunScreen();
    EXPECT_EQ(illustration.DebtName(1), "Snowball Plan");
    EXPECT_EQ(illustration.MinimumPayment(1), 25.0);
    EXPECT_EQ(illustration.CurrentPayment(1), 50.0);
    EXPECT_EQ(illustration.CurrentBalance(1), 1000.0);
    EXPECT_EQ(illustration.EffectiveInterestRate(1), 18.0);
    EXPECT_EQ(ui.currentField, 14);
}

// A refused key still throws away what was typed after it.
TEST_F(DebtEntryTest, ARefusedKeyDiscardsTheKeysBehindIt) {
    machine.key(platform::Extended(platform::scan::kUp)).type("Gas\t1x23\t");
    Keys("<Tab>");
    RunScreen();
    EXPECT_EQ(illustration.DebtName(1), "Gas");
    EXPECT_EQ(illustration.MinimumPayment(1), 1.0);
    EXPECT_EQ(ui.currentField, 11);  // only the Tab typed after the pause moved on
}

}  // namespace
}  // namespace quorvane::illustration
