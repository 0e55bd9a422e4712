// The Loan Consolidation: all filled debts replaced by one new loan for their
// combined balance at the New Effective Rate, with its payment chosen by the
// Consolidate Method. Also what each existing debt would still cost at its
// current payment ("Current Debts").
#pragma once

#include <array>
#include <cstdint>

#include "illustration/model/illustration.h"

namespace quorvane::analysis {

// What the engine reads from the Illustration, as plain values (rates in
// full double precision when a caller has them).
struct ConsolidationInputs {
    std::array<illustration::DebtEntry, illustration::kMaxDebts> rows;  // row 1 first; filled = name not empty
    int consolidateMethod = illustration::kConsolidateAutomatic;
    double paymentAmount = 0.0;
    int monthsInLoan = 0;
    double newEffectiveRate = 0.0;
};
ConsolidationInputs ConsolidationInputsFrom(const illustration::Illustration& illustration);

// Months the new loan's schedule holds: 360 for the loan itself and one more
// for the small extra payment a "Term" loan of 360 months can need when its
// rounded payment falls short.
inline constexpr int kConsolidationMonths = 361;

// Bound of an existing debt's cost run; a debt whose current payment covers
// its interest by a hair could otherwise run for an unreasonable time.
inline constexpr int kDebtCostMonthLimit = 32767;

struct DebtCost {
    double totalPaid = 0.0;     // all payments until the debt is gone
    double interestPaid = 0.0;  // all interest over that time
    int months = 0;             // months until the debt is gone
    bool repaid = true;         // false when kDebtCostMonthLimit was reached first
};

// The new loan's month-by-month figures and the totals of the current debts.
// Months m are 1..months, as the report prints them; any index outside the
// schedule reads as 0.
class ConsolidationPlan {
public:
    // Current debts, per DebtEntry row 1..20 (empty rows read as zeros).
    const DebtCost& CostOf(int row) const;
    double totalBalance = 0.0;         // principal of the new loan
    double totalCurrentPayment = 0.0;
    double totalPaidCurrent = 0.0;
    double totalInterestCurrent = 0.0;

    // The new loan
    double monthlyRate = 0.0;
    double payment = 0.0;
    int months = 0;
    double totalPaid = 0.0;
    double totalInterest = 0.0;
    // False only when the loan was not repaid within kConsolidationMonths (an
    // Illustration that did not pass validation); months is then
    // kConsolidationMonths.
    bool complete = true;

    double PaymentOf(int m) const { return At(paymentOf_, m); }
    double InterestOf(int m) const { return At(interestOf_, m); }
    double BalanceOf(int m) const { return At(balanceOf_, m); }
    double PaidToDate(int m) const { return At(paidToDate_, m); }
    double InterestToDate(int m) const { return At(interestToDate_, m); }
    // totalInterestCurrent - totalInterest
    double InterestSaved() const { return totalInterestCurrent - totalInterest; }

private:
    friend void ComputeDebtCosts(const ConsolidationInputs&, ConsolidationPlan&);
    friend void BuildConsolidationPlan(const ConsolidationInputs&, ConsolidationPlan&);

    using MonthColumn = std::array<double, kConsolidationMonths>;
    static double At(const MonthColumn& column, int m) {
        return m >= 1 && m <= kConsolidationMonths ? column[static_cast<std::size_t>(m - 1)] : 0.0;
    }

    std::array<DebtCost, illustration::kMaxDebts> costs_{};
    MonthColumn paymentOf_{};
    MonthColumn interestOf_{};
    MonthColumn balanceOf_{};
    MonthColumn paidToDate_{};
    MonthColumn interestToDate_{};
};

// Fills the DebtCost of every filled row (in row order) and the four totals
// of the current debts; clears everything else in `plan`.
void ComputeDebtCosts(const ConsolidationInputs& inputs, ConsolidationPlan& plan);
void ComputeDebtCosts(const illustration::Illustration& illustration, ConsolidationPlan& plan);

// The new loan from the totals that ComputeDebtCosts left in `plan`: its
// rate, its payment by Consolidate Method and its schedule. A "Term" loan at
// a rate of 0 is paid RoundCents(totalBalance / Months in Loan).
void BuildConsolidationPlan(const ConsolidationInputs& inputs, ConsolidationPlan& plan);
void BuildConsolidationPlan(const illustration::Illustration& illustration, ConsolidationPlan& plan);

}  // namespace quorvane::analysis
