#include "analysis/consolidation_engine.h"

#include <cstddef>

#include "illustration/model/debt_formulas.h"
#include "numbers/numbers.h"

namespace quorvane::analysis {

using illustration::Illustration;
using illustration::kMaxDebts;
using numbers::RoundCents;

namespace {

// An existing debt paid at its current payment until it is gone. The payment
// is taken off before the interest is added, and the last payment counts only
// what was needed.
DebtCost CostAtCurrentPayment(double balance, double pay, double monthlyRate) {
    DebtCost cost;
    // A balance that is negative or not a number from the start owes
    // nothing; the run ends after one month.
    do {
        const double interest = RoundCents(balance * monthlyRate);
        cost.interestPaid += interest;
        cost.totalPaid += pay;
        ++cost.months;
        balance = (balance - pay) + interest;
        if (balance < 0.0) {
            cost.totalPaid += balance;
            balance = 0.0;
        }
    } while (balance > 0.0 && cost.months < kDebtCostMonthLimit);
    cost.repaid = balance == 0.0;
    return cost;
}

}  // namespace

ConsolidationInputs ConsolidationInputsFrom(const Illustration& illustration) {
    ConsolidationInputs inputs;
    for (int row = 1; row <= kMaxDebts; ++row) inputs.rows[static_cast<std::size_t>(row - 1)] = illustration.Debt(row);
    inputs.consolidateMethod = illustration.ConsolidateMethod();
    inputs.paymentAmount = illustration.PaymentAmount();
    inputs.monthsInLoan = illustration.MonthsInLoan();
    inputs.newEffectiveRate = illustration.NewEffectiveRate();
    return inputs;
}

const DebtCost& ConsolidationPlan::CostOf(int row) const {
    static const DebtCost kNone{};
    return row >= 1 && row <= kMaxDebts ? costs_[static_cast<std::size_t>(row - 1)] : kNone;
}

void ComputeDebtCosts(const ConsolidationInputs& inputs, ConsolidationPlan& plan) {
    plan = ConsolidationPlan{};
    for (std::size_t r = 0; r < inputs.rows.size(); ++r) {
        const illustration::DebtEntry& debt = inputs.rows[r];
        if (debt.name.empty()) continue;
        const double i = illustration::MonthlyRate(debt.effectiveInterestRate);
        const DebtCost cost = CostAtCurrentPayment(debt.currentBalance, debt.currentPayment, i);
        plan.costs_[r] = cost;
        plan.totalBalance += debt.currentBalance;
        plan.totalCurrentPayment += debt.currentPayment;
        plan.totalPaidCurrent += cost.totalPaid;
        plan.totalInterestCurrent += cost.interestPaid;
    }
}

void BuildConsolidationPlan(const ConsolidationInputs& inputs, ConsolidationPlan& plan) {
    plan.monthlyRate = illustration::MonthlyRate(inputs.newEffectiveRate);
    plan.payment = illustration::NewLoanPayment(inputs.consolidateMethod, inputs.paymentAmount, inputs.monthsInLoan,
                                                plan.totalBalance, plan.totalCurrentPayment, plan.monthlyRate);
    plan.paymentOf_.fill(0.0);
    plan.interestOf_.fill(0.0);
    plan.balanceOf_.fill(0.0);
    plan.paidToDate_.fill(0.0);
    plan.interestToDate_.fill(0.0);
    plan.totalPaid = 0.0;
    plan.totalInterest = 0.0;
    plan.complete = true;

    double balance = plan.totalBalance;
    std::size_t m = 0;
    // Ends in the month the balance reaches 0 (after the first month, as the
    // loan always takes at least one payment), or at the end of the schedule.
    do {
        plan.interestOf_[m] = RoundCents(plan.monthlyRate * balance);
        plan.totalInterest += plan.interestOf_[m];
        plan.interestToDate_[m] = plan.totalInterest;
        balance = (balance + plan.interestOf_[m]) - plan.payment;
        plan.balanceOf_[m] = balance;
        plan.paymentOf_[m] = plan.payment;
        plan.totalPaid += plan.payment;
        if (balance < 0.0) {
            plan.paymentOf_[m] += balance;
            plan.totalPaid += balance;
            balance = 0.0;
            plan.balanceOf_[m] = 0.0;
        }
        plan.paidToDate_[m] = plan.totalPaid;
        ++m;
    } while (balance > 0.0 && m < static_cast<std::size_t>(kConsolidationMonths));
    plan.months = static_cast<int>(m);
    plan.complete = balance == 0.0;
}

void ComputeDebtCosts(const Illustration& illustration, ConsolidationPlan& plan) {
    ComputeDebtCosts(ConsolidationInputsFrom(illustration), plan);
}

void BuildConsolidationPlan(const Illustration& illustration, ConsolidationPlan& plan) {
    BuildConsolidationPlan(ConsolidationInputsFrom(illustration), plan);
}

}  // namespace quorvane::analysis
