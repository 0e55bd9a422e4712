/*
 * Checks the rate calculator two ways: ConvertedRate is called directly over a table of rates and
 * compounding codes, and the calculator screen is driven by keystrokes on the debt entry fixture.
 * Each screen test queues its keys, runs the calculator or the whole screen, and then inspects
 * what the machine showed and the fields the calculator kept.
 */
#include "illustration/rate_calculator.h"

#include <gtest/gtest.h>

#include "debt_entry_fixture.h"
#include "numbers/numbers.h"

namespace quorvane::illustration {
namespace {

using testing::DebtEntryTest;

// Code 1 is annual and 4 is monthly, as the first two rows show; when from equals to, the rate
// comes back unchanged, and a rate of 0 stays 0.
TEST(ConvertedRate, BetweenCompoundings) {
    struct Case {
        double rate;
        std::int16_t from, to;
        const char* shown;  // FormatNumber(rate, 1, 4)
    };
    const Case cases[] = {
        {18.0, 1, 4, "19.5618"},  // (1 + 0.18/12)^12 - 1
        {18.0, 4, 1, "16.6661"},  // 12 * (1.18^(1/12) - 1)
        {18.0, 5, 5, "18.0000"},  // equal compounding: the rate itself
        {18.1234, 6, 6, "18.1234"},
        {10.0, 2, 3, "10.1250"},  // x = 2 * (1.1^(1/2) - 1) = 0.0976177, (1 + x/4)^4 - 1
        {0.0, 1, 4, "0.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rate << " " << c.from << "->" << c.to);
        // The test compares the formatted text rather than the double, so each case only has to
        // agree to the four places the screen shows.
        EXPECT_EQ(numbers::FormatNumber(ConvertedRate({c.rate, c.from, c.to}), 1, 4), c.shown);
    }
}

class CalculatorTest : public DebtEntryTest {};

TEST_F(CalculatorTest, DefaultsGiveTheMonthlyCompoundedRateOnF2) {
    // F2 computes with the defaults and Esc leaves the screen; after the run, lastKey is 0 and the
    // label at index 1 is empty.
    Keys("<F2><Esc>");
    RunCalculator(ui, calculator);
    EXPECT_TRUE(machine.everShown(" New Rate = 19.5618%"));
    EXPECT_TRUE(machine.everShown("F2=CALCULATE NEW RATE"));
    EXPECT_TRUE(machine.everShown("\xBA Current Compound: Annual       \xBA"));
    EXPECT_TRUE(machine.everShown("\xBA Desired Compound: Monthly      \xBA"));
    EXPECT_EQ(ui.lastKey, 0);
    EXPECT_EQ(ui.fkeyLabels[1], "");
}

TEST_F(CalculatorTest, ValuesAreKeptBetweenOpeningsAndTheDebtsAreUntouched) {
    FillRows(1, 2);
    // This snapshot is taken before the calculator runs, so the last check can show that the debt
    // block is unchanged.
    const auto before = illustration.CopyBlockOut();
    // Rate 12, Current Monthly, Desired Annual; F2; leave; open again.
    Keys("<AltE>12<Tab>41<F2><Esc><AltE>");
    RunScreen();
    // Worked: 12 * (1.12^(1/12) - 1) = 0.113866, matching the 18 -> 16.6661 row of the table
    // above.
    EXPECT_TRUE(machine.everShown(" New Rate = 11.3866%"));
    EXPECT_EQ(calculator.currentRate, 12.0);
    EXPECT_EQ(calculator.currentCompound, 4);
    EXPECT_EQ(calculator.desiredCompound, 1);
    // The second opening shows the values last entered, the rate as the
    // editor of field 1 presents it.
    EXPECT_EQ(Shown(47, 7, 9), "12       ");
    EXPECT_EQ(Shown(47, 8, 12), "Monthly     ");
    EXPECT_EQ(Shown(47, 9, 12), "Annual      ");
    EXPECT_EQ(illustration.CopyBlockOut(), before);
}

TEST_F(CalculatorTest, PickListLeftWithoutChoiceKeepsTheCompounding) {
    // Tab reaches the compounding pick list, and Esc leaves it without a choice.
    Keys("<Tab><Esc>");
    RunCalculator(ui, calculator);
    EXPECT_TRUE(machine.everShown(" Current Cmpd "));
    EXPECT_EQ(calculator.currentCompound, kCompoundAnnual);
}

}  // namespace
}  // namespace quorvane::illustration
