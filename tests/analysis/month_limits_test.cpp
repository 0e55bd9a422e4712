// Validation and the engines agree at the month limits: an Illustration that
// validates is paid off within the months the tables hold, and one that would
// need a month more is refused. All at rate 0, so every figure is a quotient.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "analysis/consolidation_engine.h"
#include "analysis/payoff_engine.h"
#include "illustration/model/validation.h"

namespace quorvane::analysis {
namespace {

using illustration::DebtEntry;
using illustration::Illustration;
using illustration::ValidationCheck;

struct LimitCase {
    const char* name;
    std::int16_t reductionType;
    std::int16_t consolidateMethod;
    DebtEntry debt;  // row 1, the only debt
    std::optional<ValidationCheck> refused;
    int months;          // of the plan or the new loan, when not refused
    double lastPayment;  // in that last month
};

const LimitCase kCases[] = {
    // 3,610.00 at 10.00 a month: 361 payments of 10.00, the plan's last month.
    {"matrix: 361 months fit the plan", illustration::kDebtPayoffMatrix, illustration::kConsolidateAutomatic,
     {"Store", 10.0, 10.0, 3610.0, 0.0, 1}, std::nullopt, 361, 10.0},
    // 3,610.50 / 10.00 = 361.05 rounds to 361, but a 362nd payment of 0.50
    // would be needed.
    {"matrix: a 362nd month is refused", illustration::kDebtPayoffMatrix, illustration::kConsolidateAutomatic,
     {"Store", 10.0, 10.0, 3610.5, 0.0, 1}, ValidationCheck::MinimumPaymentTooLong, 0, 0.0},
    // 3,600.00 paid 10.00: 360 payments.
    {"automatic: 360 months", illustration::kLoanConsolidation, illustration::kConsolidateAutomatic,
     {"Store", 0.0, 10.0, 3600.0, 0.0, 1}, std::nullopt, 360, 10.0},
    // 3,604.50 / 10.00 = 360.45 rounds to 360, but a 361st payment of 4.50
    // would be needed.
    {"automatic: a 361st month is refused", illustration::kLoanConsolidation, illustration::kConsolidateAutomatic,
     {"Store", 0.0, 10.0, 3604.5, 0.0, 1}, ValidationCheck::ConsolidatedOver360Months, 0, 0.0},
    // 1,001.00 over 360 months: 1,001.00 / 360 = 2.7806 -> 2.78, 360 x 2.78
    // = 1,000.80, and the 0.20 left is paid in month 361.
    {"term: the small payment after the 360th month", illustration::kLoanConsolidation,
     illustration::kConsolidateTerm, {"Store", 0.0, 100.0, 1001.0, 0.0, 1}, std::nullopt, 361, 0.20},
};

Illustration CaseIllustration(const LimitCase& c) {
    Illustration illustration;
    illustration.SetDefaults("01/01/24", illustration::PrintSettingsBytes{'N', 'N', 1, 0, 1, 0, 1, 0, 1, 0, 'N'});
    illustration.SetDebtReductionType(c.reductionType);
    illustration.SetConsolidateMethod(c.consolidateMethod);
    illustration.SetMonthsInLoan(360);
    illustration.SetNewEffectiveRate(0.0);
    illustration.SetDebt(1, c.debt);
    return illustration;
}

TEST(MonthLimits, ValidatedIllustrationsFitTheTables) {
    auto plan = std::make_unique<PayoffPlan>();
    for (const LimitCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Illustration illustration = CaseIllustration(c);
        const auto failure = illustration::ValidateIllustration(illustration);
        if (c.refused) {
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->check, *c.refused);
            continue;
        }
        ASSERT_FALSE(failure.has_value()) << failure->lines[0];
        if (c.reductionType == illustration::kDebtPayoffMatrix) {
            BuildPayoffPlan(illustration, *plan);
            EXPECT_TRUE(plan->Complete());
            ASSERT_EQ(plan->MonthCount(), c.months);
            EXPECT_NEAR(plan->Payment(1, c.months), c.lastPayment, 1e-6);
            EXPECT_EQ(plan->Balance(1, c.months), 0.0);
        } else {
            ConsolidationPlan loan;
            ComputeDebtCosts(illustration, loan);
            BuildConsolidationPlan(illustration, loan);
            EXPECT_TRUE(loan.complete);
            ASSERT_EQ(loan.months, c.months);
            EXPECT_NEAR(loan.PaymentOf(c.months), c.lastPayment, 1e-6);
            EXPECT_EQ(loan.BalanceOf(c.months), 0.0);
        }
    }
}

}  // namespace
}  // namespace quorvane::analysis
