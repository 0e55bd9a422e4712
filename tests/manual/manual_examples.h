// The cases of the user manual's worked examples, built as the debt entry
// screen builds them, and their reports as the ASCII file holds them.
#pragma once

#include <string>
#include <vector>

#include "../analysis/report_fixtures.h"
#include "illustration/priority_ranking.h"

namespace quorvane::manual::testing {

using analysis::testing::DebtRow;

// The household of the priority method examples, in row order. Every
// method ranks these four debts in a different order.
inline std::vector<DebtRow> HouseholdDebts() {
    return {
        {"Visa", 45.00, 80.00, 2400.00, 19.5618},
        {"Car Loan", 190.00, 190.00, 3900.00, 8.5},
        {"Store Card", 20.00, 35.00, 650.00, 22.0},
        {"Doctor", 50.00, 50.00, 300.00, 0.0},
    };
}

// Start Date 01/15/96; the priorities typed for "User Specified".
inline illustration::Illustration Household() {
    illustration::Illustration result = analysis::testing::MakeIllustration(HouseholdDebts());
    result.SetStartDate("01/15/96");
    const std::int16_t typed[] = {1, 4, 2, 3};
    for (int row = 1; row <= 4; ++row) result.SetPayoffPriority(row, typed[row - 1]);
    return result;
}

// A payoff matrix under a priority method, ranked as the screen ranks it.
inline illustration::Illustration Matrix(std::int16_t method, bool useMinimum = true, double extra = 0.0) {
    illustration::Illustration result = Household();
    result.SetPriorityMethod(method);
    result.SetUseMinimumPayment(useMinimum);
    result.SetExtraPayment(extra);
    illustration::RankPriorities(result);
    return result;
}

// The two debts of the logo: Gold Card and Department Store.
inline illustration::Illustration TwoCards(bool useMinimum) {
    illustration::Illustration result = analysis::testing::MakeIllustration({
        {"Gold Card", 25.00, 25.00, 400.00, 19.5618},
        {"Department Store", 45.00, 45.00, 1200.00, 19.5618},
    });
    result.SetStartDate("01/15/96");
    result.SetUseMinimumPayment(useMinimum);
    return result;
}

// The household consolidated into one loan at 12 percent.
inline illustration::Illustration Consolidation(std::int16_t method, double payment = 100.0,
                                                std::int16_t months = 48) {
    illustration::Illustration result = Household();
    result.SetDebtReductionType(2);
    result.SetConsolidateMethod(method);
    result.SetPaymentAmount(payment);
    result.SetMonthsInLoan(months);
    result.SetNewEffectiveRate(12.0);
    return result;
}

inline std::string Report(const illustration::Illustration& illustration) {
    return analysis::testing::AsciiFile(analysis::testing::Generate(illustration)->buffer);
}

}  // namespace quorvane::manual::testing
