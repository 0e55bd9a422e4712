/*
 * Checks the debt formulas against hand-worked numbers. It covers converting an annual effective
 * rate to a monthly rate, first-month interest, the term in months, the level payment, the
 * month-by-month repayment count and the new loan payment for each consolidate method. Zero rates,
 * payments that never beat the interest, and NaN or infinite inputs are expected to give zero or
 * the never-repaid results rather than garbage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "illustration/model/debt_formulas.h"
#include "illustration/model/illustration.h"

namespace quorvane::illustration {
namespace {

// The annual effective rate of exactly 1 % a month: (1.01^12 - 1) x 100.
const double kOnePercentMonthly = (std::pow(1.01, 12) - 1.0) * 100.0;

// 1.01^12 is about 1.126825, so kOnePercentMonthly is about 12.6825 %, and MonthlyRate must undo
// the twelfth power to within 1e-15.
TEST(MonthlyRate, ZeroRateIsExactlyZeroAndEffectiveRatesConvertBack) {
    EXPECT_EQ(MonthlyRate(0.0), 0.0);
    EXPECT_NEAR(MonthlyRate(kOnePercentMonthly), 0.01, 1e-15);
    EXPECT_NEAR(MonthlyRate((std::pow(1.015, 12) - 1.0) * 100.0), 0.015, 1e-15);
}

TEST(FirstMonthInterest, RoundsUpOnTheThirdDecimal) {
    // 1,000.00 at 18.0 %: 13.888... rounds to 13.89.
    EXPECT_DOUBLE_EQ(FirstMonthInterest(1000.0, MonthlyRate(18.0)), 13.89);
    // At a zero rate no interest accrues, so nothing is rounded up.
    EXPECT_DOUBLE_EQ(FirstMonthInterest(1000.0, 0.0), 0.0);
}

// One expected TermInMonths result; source labels the case in the failure trace.
struct TermCase {
    double balance;
    double payment;
    double monthlyRate;
    int months;
    const char* source;
};

TEST(TermInMonths, FormulaCases) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // At rate 0 the term is balance / payment rounded half away from zero, so 10.5 gives 11. A NaN
    // input, or a payment not above the monthly interest (1000 x 0.01 = 10), is expected to give
    // kTermNeverRepaid, and so is 1e300 / 1e-300, whose 1e600 months cannot be held.
    const TermCase cases[] = {
        {1000.0, 100.0, 0.0, 10, "1000 / 100 at rate 0"},
        {1050.0, 100.0, 0.0, 11, "10.5 rounds half away from zero"},
        {1000.0, 100.0, 0.01, 11, "-ln(0.9)/ln(1.01) + 0.0001 = 10.5887"},
        {1000.0, 10.0, 0.01, kTermNeverRepaid, "payment equals the interest"},
        {1000.0, 5.0, 0.01, kTermNeverRepaid, "payment below the interest"},
        {1000.0, 0.0, 0.0, kTermNeverRepaid, "no payment at rate 0"},
        {nan, 100.0, 0.01, kTermNeverRepaid, "balance not a number"},
        {1000.0, 100.0, nan, kTermNeverRepaid, "rate not a number"},
        {1e300, 1e-300, 0.0, kTermNeverRepaid, "clamped"},
    };
    for (const TermCase& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(TermInMonths(c.balance, c.payment, c.monthlyRate), c.months);
    }
}

TEST(LevelPayment, AmortisingPaymentRoundedToCents) {
    // 1,000 over 12 months at 1 %: 10 / (1 - 1.01^-12) = 88.8488 -> 88.85.
    EXPECT_DOUBLE_EQ(LevelPayment(1000.0, 0.01, 12), 88.85);
    // Rate 0: the balance shared evenly, 333.333 -> 333.33.
    EXPECT_DOUBLE_EQ(LevelPayment(1000.0, 0.0, 3), 333.33);
    // Zero months is expected to yield a payment of 0 instead of a division by zero.
    EXPECT_EQ(LevelPayment(1000.0, 0.01, 0), 0.0);
}

TEST(MonthsToRepay, CountsTheMonthByMonthRun) {
    // The logo table's Gold Card: 400.00 at 25.00 and 1.5 % a month is paid
    // off in month 19.
    EXPECT_EQ(MonthsToRepay(400.0, 25.0, 0.015, 361), 19);
    // At rate 0, ten payments of 100 clear 1000 exactly in month 10.
    EXPECT_EQ(MonthsToRepay(1000.0, 100.0, 0.0, 361), 10);
    // 1000 at 1 % accrues 10 a month, which the payment of 10 only matches, so the count runs past
    // the 361 limit and returns one more.
    EXPECT_EQ(MonthsToRepay(1000.0, 10.0, 0.01, 361), 362);  // never repaid
    // Infinite and NaN balances are expected to stop at the same limit + 1 rather than loop.
    EXPECT_EQ(MonthsToRepay(std::numeric_limits<double>::infinity(), 10.0, 0.01, 361), 362);
    EXPECT_EQ(MonthsToRepay(std::numeric_limits<double>::quiet_NaN(), 10.0, 0.01, 361), 362);
}

TEST(NewLoanPayment, ByConsolidateMethod) {
    // Automatic keeps the fifth argument (100), Payment takes the entered 250, and Term amortises
    // 1000 over 12 months at 1 %, giving the 88.85 of the LevelPayment test.
    EXPECT_EQ(NewLoanPayment(kConsolidateAutomatic, 250.0, 12, 1000.0, 100.0, 0.01), 100.0);
    EXPECT_EQ(NewLoanPayment(kConsolidatePayment, 250.0, 12, 1000.0, 100.0, 0.01), 250.0);
    EXPECT_DOUBLE_EQ(NewLoanPayment(kConsolidateTerm, 250.0, 12, 1000.0, 100.0, 0.01), 88.85);
    EXPECT_EQ(NewLoanPayment(7, 250.0, 12, 1000.0, 100.0, 0.01), 100.0);  // damaged: as Automatic
}

}  // namespace
}  // namespace quorvane::illustration
