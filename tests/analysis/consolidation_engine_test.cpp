/*
 * Checks the debt consolidation engine against schedules worked by hand. Build runs
 * ComputeDebtCosts, which costs each debt row at its own current payment, and then
 * BuildConsolidationPlan, which schedules the single new loan. Every test reads the results
 * through the plan's accessors. TwoDebts leaves row 2 empty, so the tests also see that an empty
 * row costs nothing. The last test feeds random blocks and an unpayable loan to show that the
 * month counts stay within their limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "analysis/consolidation_engine.h"

namespace quorvane::analysis {
namespace {

using illustration::DebtEntry;

// Exactly 1 % a month as an annual effective rate: (1.01^12 - 1) x 100.
const double kOnePercentMonthly = (std::pow(1.01, 12) - 1.0) * 100.0;

// Rows 1 and 3 filled (row 2 empty): 1,000.00 owed, 100.00 paid a month.
ConsolidationInputs TwoDebts(int method, double newRate) {
    ConsolidationInputs inputs;
    inputs.rows[0] = DebtEntry{"Car", 0, 60.0, 600.0, 0.0, 1};
    inputs.rows[2] = DebtEntry{"Card", 0, 40.0, 400.0, kOnePercentMonthly, 2};
    inputs.consolidateMethod = method;
    inputs.paymentAmount = 250.0;
    inputs.monthsInLoan = 12;
    inputs.newEffectiveRate = newRate;
    return inputs;
}

ConsolidationPlan Build(const ConsolidationInputs& inputs) {
    ConsolidationPlan plan;
    // This runs first because InterestSaved compares the new loan against the current-payment
    // totals it fills.
    ComputeDebtCosts(inputs, plan);
    BuildConsolidationPlan(inputs, plan);
    return plan;
}

TEST(ComputeDebtCosts, EachRowAtItsCurrentPaymentAndTheTotals) {
    const ConsolidationPlan plan = Build(TwoDebts(illustration::kConsolidateAutomatic, kOnePercentMonthly));
    // Car: 600.00 at 60.00 and no interest, 10 x 60.00 exactly.
    EXPECT_EQ(plan.CostOf(1).months, 10);
    EXPECT_DOUBLE_EQ(plan.CostOf(1).totalPaid, 600.0);
    EXPECT_EQ(plan.CostOf(1).interestPaid, 0.0);
    // Card, by hand: interest 4.00, 3.64, 3.28, 2.91, 2.54, 2.16, 1.79, 1.40,
    // 1.02, 0.63, 0.23 = 23.60; the 11th payment is 23.60 short of 40.00.
    EXPECT_EQ(plan.CostOf(3).months, 11);
    // The tolerance allows for eleven cent amounts summed in doubles.
    EXPECT_NEAR(plan.CostOf(3).interestPaid, 23.60, 1e-9);
    EXPECT_NEAR(plan.CostOf(3).totalPaid, 423.60, 1e-9);
    // Row 2 is left empty and row 21 is never filled; both report zero months.
    EXPECT_EQ(plan.CostOf(2).months, 0);
    EXPECT_EQ(plan.CostOf(21).months, 0);
    EXPECT_DOUBLE_EQ(plan.totalBalance, 1000.0);
    EXPECT_DOUBLE_EQ(plan.totalCurrentPayment, 100.0);
    EXPECT_NEAR(plan.totalPaidCurrent, 1023.60, 1e-9);
    EXPECT_NEAR(plan.totalInterestCurrent, 23.60, 1e-9);
}

// One expected schedule per consolidate method: the regular payment, the month count, the last
// payment and the total interest.
struct LoanCase {
    const char* name;
    int method;
    double newRate;
    double payment;
    int months;
    double finalPayment;
    double totalInterest;
};

TEST(BuildConsolidationPlan, ByConsolidateMethod) {
    const LoanCase cases[] = {
        // 1,000.00 at 1 % paid 100.00, by hand: interest 10.00, 9.10, 8.19,
        // 7.27, 6.35, 5.41, 4.46, 3.51, 2.54, 1.57, 0.58 = 58.98; the 11th
        // payment is 58.40 + 0.58 = 58.98.
        {"Automatic", illustration::kConsolidateAutomatic, kOnePercentMonthly, 100.0, 11, 58.98, 58.98},
        // Paid 250.00: interest 10.00, 7.60, 5.18, 2.73, 0.26 = 25.77; last 25.77.
        {"Payment", illustration::kConsolidatePayment, kOnePercentMonthly, 250.0, 5, 25.77, 25.77},
        // Rate 0 over 12 months: 83.33 a month, 4 cents short after 12
        // payments, so a 13th payment of 0.04 follows.
        {"Term at rate 0", illustration::kConsolidateTerm, 0.0, 83.33, 13, 0.04, 0.0},
    };
    for (const LoanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ConsolidationPlan plan = Build(TwoDebts(c.method, c.newRate));
        EXPECT_DOUBLE_EQ(plan.payment, c.payment);
        // ASSERT stops a case with the wrong month count before PaymentOf and BalanceOf are read
        // at that month.
        ASSERT_EQ(plan.months, c.months);
        EXPECT_TRUE(plan.complete);
        EXPECT_NEAR(plan.PaymentOf(c.months), c.finalPayment, 1e-9);
        EXPECT_EQ(plan.BalanceOf(c.months), 0.0);
        EXPECT_NEAR(plan.totalInterest, c.totalInterest, 1e-9);
        EXPECT_NEAR(plan.totalPaid, 1000.0 + c.totalInterest, 1e-9);
        EXPECT_DOUBLE_EQ(plan.PaidToDate(c.months), plan.totalPaid);
        EXPECT_DOUBLE_EQ(plan.InterestToDate(c.months), plan.totalInterest);
        // A month after the last one has no payment.
        EXPECT_EQ(plan.PaymentOf(c.months + 1), 0.0);
        // 23.60 is the debts' current interest from the first test. For the automatic case the
        // saving is 23.60 - 58.98 = -35.38, a negative value.
        EXPECT_NEAR(plan.InterestSaved(), 23.60 - c.totalInterest, 1e-9);
    }
}

TEST(BuildConsolidationPlan, AutomaticScheduleMonthByMonth) {
    const ConsolidationPlan plan = Build(TwoDebts(illustration::kConsolidateAutomatic, kOnePercentMonthly));
    EXPECT_NEAR(plan.InterestOf(3), 8.19, 1e-9);    // 819.10 x 1 % = 8.191
    EXPECT_NEAR(plan.BalanceOf(2), 819.10, 1e-9);   // 910.00 + 9.10 - 100.00
    EXPECT_NEAR(plan.PaidToDate(2), 200.0, 1e-9);
    EXPECT_NEAR(plan.InterestToDate(2), 19.10, 1e-9);
}

TEST(BuildConsolidationPlan, TermPaymentIsRoundedAndTheLastPaymentAbsorbsTheDifference) {
    // 1,000.00 over 12 months at 1 %: 10 / (1 - 1.01^-12) = 88.8488 -> 88.85.
    ConsolidationInputs inputs = TwoDebts(illustration::kConsolidateTerm, kOnePercentMonthly);
    const ConsolidationPlan plan = Build(inputs);
    EXPECT_DOUBLE_EQ(plan.payment, 88.85);
    EXPECT_EQ(plan.months, 12);
    // Rounding up to 88.85 pays slightly too much each month, so the 12th payment is smaller.
    EXPECT_LT(plan.PaymentOf(12), 88.85);
    EXPECT_NEAR(plan.totalPaid - plan.totalInterest, 1000.0, 1e-9);  // the principal, all of it
}

TEST(BuildConsolidationPlan, ExactPayoffNeedsNoSmallerPayment) {
    ConsolidationInputs inputs;
    // 300.00 paid at 100.00 with no interest ends exactly at month 3, so the last payment is the
    // full 100.00 rather than a remainder.
    inputs.rows[0] = DebtEntry{"Loan", 0, 100.0, 300.0, 0.0, 1};
    inputs.newEffectiveRate = 0.0;
    const ConsolidationPlan plan = Build(inputs);
    EXPECT_EQ(plan.months, 3);
    EXPECT_EQ(plan.PaymentOf(3), 100.0);
}

TEST(BuildConsolidationPlan, HostileInputsStayBounded) {
    // The fixed seed 5 gives the same six blocks on every run.
    std::mt19937 random(5);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        illustration::IllustrationBlock block{};
        for (auto& byte : block) byte = static_cast<std::uint8_t>(random());
        illustration::Illustration garbage;
        // The inputs come straight from the random block, whatever rates, balances and payments
        // those bytes make.
        garbage.CopyBlockIn(block);
        ConsolidationPlan plan;
        ComputeDebtCosts(garbage, plan);
        BuildConsolidationPlan(garbage, plan);
        EXPECT_LE(plan.months, kConsolidationMonths);
        for (int row = 1; row <= illustration::kMaxDebts; ++row) EXPECT_LE(plan.CostOf(row).months, kDebtCostMonthLimit);
    }
    // A payment that never covers the interest stops at the end of the schedule.
    ConsolidationInputs never = TwoDebts(illustration::kConsolidatePayment, kOnePercentMonthly);
    // 1.00 a month against 10.00 of monthly interest on 1,000.00 means the balance never falls, so
    // the schedule runs to its limit and is marked not complete.
    never.paymentAmount = 1.0;
    const ConsolidationPlan plan = Build(never);
    EXPECT_EQ(plan.months, kConsolidationMonths);
    EXPECT_FALSE(plan.complete);
}

}  // namespace
}  // namespace quorvane::analysis
