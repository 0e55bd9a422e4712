#include "analysis/payoff_engine.h"

#include <algorithm>
#include <cstddef>

#include "illustration/model/debt_formulas.h"
#include "numbers/numbers.h"

namespace quorvane::analysis {

using illustration::DebtEntry;
using illustration::Illustration;
using illustration::kMaxDebts;
using numbers::RoundCents;

namespace {

std::size_t Slot(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }

bool IsPosition(int p, int count) { return p >= 1 && p <= count; }
bool IsMonth(int m) { return m >= 1 && m <= kPlanMonths; }

}  // namespace

PayoffInputs PayoffInputsFrom(const Illustration& illustration) {
    PayoffInputs inputs;
    for (int row = 1; row <= kMaxDebts; ++row) inputs.rows[Slot(row)] = illustration.Debt(row);
    inputs.useMinimumPayment = illustration.UseMinimumPayment();
    inputs.extraPayment = illustration.ExtraPayment();
    return inputs;
}

int PayoffPlan::Order(int p) const { return IsPosition(p, count_) ? order_[Slot(p)] : 0; }
double PayoffPlan::MonthlyRate(int p) const { return IsPosition(p, count_) ? monthlyRate_[Slot(p)] : 0.0; }
double PayoffPlan::ScheduledPayment(int p) const {
    return IsPosition(p, count_) ? scheduledPayment_[Slot(p)] : 0.0;
}
double PayoffPlan::Payment(int p, int m) const {
    return IsPosition(p, count_) && IsMonth(m) ? payment_[Slot(p)][Slot(m)] : 0.0;
}
double PayoffPlan::Balance(int p, int m) const {
    return IsPosition(p, count_) && IsMonth(m) ? balance_[Slot(p)][Slot(m)] : 0.0;
}
double PayoffPlan::TotalPayment(int m) const { return IsMonth(m) ? totalPayment_[Slot(m)] : 0.0; }

// The steps of the plan, each working on the plan's own arrays. Positions and
// months are 0-based here.
struct PayoffPlanBuilder {
    static void Clear(PayoffPlan& plan) {
        plan.count_ = 0;
        plan.order_.fill(0);
        plan.monthlyRate_.fill(0.0);
        plan.workBalance_.fill(0.0);
        plan.scheduledPayment_.fill(0.0);
        plan.monthPaid_.fill(0.0);
        plan.pool_ = 0.0;
        plan.budget_ = 0.0;
        plan.monthCount_ = 0;
        plan.complete_ = true;
        for (auto& debt : plan.payment_) debt.fill(0.0);
        for (auto& debt : plan.balance_) debt.fill(0.0);
        plan.totalPayment_.fill(0.0);
    }

    // Filled rows in row order, then a stable exchange sort by priority:
    // equal priorities keep row order.
    static void OrderByPriority(const PayoffInputs& inputs, PayoffPlan& plan) {
        for (int row = 1; row <= kMaxDebts; ++row) {
            if (!inputs.rows[Slot(row)].name.empty()) plan.order_[Slot(++plan.count_)] = row;
        }
        const auto priority = [&](std::size_t p) { return inputs.rows[Slot(plan.order_[p])].payoffPriority; };
        const auto count = static_cast<std::size_t>(plan.count_);
        for (std::size_t a = 0; a < count; ++a) {
            for (std::size_t b = count - 1; b > a; --b) {
                if (priority(b - 1) > priority(b)) std::swap(plan.order_[b - 1], plan.order_[b]);
            }
        }
    }

    // With Use Minimum Payment each debt is scheduled its minimum and the
    // differences to the current payments go to the pool; the budget is the
    // sum of the current payments plus the Extra Payment either way.
    static void SetUpDebts(const PayoffInputs& inputs, PayoffPlan& plan) {
        for (std::size_t p = 0; p < static_cast<std::size_t>(plan.count_); ++p) {
            const DebtEntry& debt = inputs.rows[Slot(plan.order_[p])];
            plan.workBalance_[p] = debt.currentBalance;
            plan.monthlyRate_[p] = illustration::MonthlyRate(debt.effectiveInterestRate);
            if (inputs.useMinimumPayment) {
                plan.scheduledPayment_[p] = debt.minimumPayment;
                plan.pool_ = (plan.pool_ + debt.currentPayment) - debt.minimumPayment;
            } else {
                plan.scheduledPayment_[p] = debt.currentPayment;
            }
        }
        plan.pool_ = plan.pool_ + inputs.extraPayment;
        plan.budget_ = 0.0;
        for (std::size_t p = 0; p < static_cast<std::size_t>(plan.count_); ++p) {
            plan.budget_ += plan.scheduledPayment_[p];
        }
        plan.budget_ += plan.pool_;
    }

    // Every debt still owing is charged its interest and paid its scheduled
    // payment; what a debt did not need in its payoff month, and the
    // scheduled payments of debts already paid off, become available.
    static double PayScheduled(PayoffPlan& plan, std::size_t m, double available) {
        for (std::size_t p = 0; p < static_cast<std::size_t>(plan.count_); ++p) {
            double& balance = plan.workBalance_[p];
            if (balance > 0.0) {
                const double interest = RoundCents(balance * plan.monthlyRate_[p]);
                plan.monthPaid_[p] = plan.scheduledPayment_[p];
                balance = (balance + interest) - plan.monthPaid_[p];
                if (balance < 0.0) {
                    available = available - balance;
                    plan.monthPaid_[p] = balance + plan.monthPaid_[p];
                    balance = 0.0;
                }
                plan.balance_[p][m] = balance;
                plan.payment_[p][m] = plan.monthPaid_[p];
            } else {
                plan.balance_[p][m] = 0.0;
                available += plan.scheduledPayment_[p];
            }
        }
        return available;
    }

    // The available money goes to the debts in payoff order until it is
    // used up; returns what no debt could use.
    static double RollOver(PayoffPlan& plan, std::size_t m, double available) {
        for (std::size_t p = 0; p < static_cast<std::size_t>(plan.count_); ++p) {
            double& balance = plan.workBalance_[p];
            if (!(available > 0.0 && balance > 0.0)) continue;
            balance = balance - available;
            if (balance >= 0.0) {
                plan.monthPaid_[p] = plan.monthPaid_[p] + available;
                available = 0.0;
            } else {
                plan.monthPaid_[p] = (plan.monthPaid_[p] + available) + balance;
                available = 0.0 - balance;
                balance = 0.0;
            }
            plan.balance_[p][m] = balance;
            plan.payment_[p][m] = plan.monthPaid_[p];
        }
        return available;
    }

    static double SumOfBalances(const PayoffPlan& plan) {
        double sum = 0.0;
        for (std::size_t p = 0; p < static_cast<std::size_t>(plan.count_); ++p) sum += plan.workBalance_[p];
        return sum;
    }

    // Ends in the month all balances reach 0, or after the last month the
    // tables hold.
    static void RunMonths(PayoffPlan& plan) {
        for (std::size_t m = 0; m < static_cast<std::size_t>(kPlanMonths); ++m) {
            double available = PayScheduled(plan, m, plan.pool_);
            available = RollOver(plan, m, available);
            plan.totalPayment_[m] = plan.budget_;
            if (SumOfBalances(plan) == 0.0) {
                plan.totalPayment_[m] = plan.budget_ - available;
                plan.monthCount_ = static_cast<int>(m) + 1;
                return;
            }
        }
        plan.monthCount_ = kPlanMonths;
        plan.complete_ = false;
    }
};

void BuildPayoffPlan(const PayoffInputs& inputs, PayoffPlan& plan) {
    PayoffPlanBuilder::Clear(plan);
    PayoffPlanBuilder::OrderByPriority(inputs, plan);
    PayoffPlanBuilder::SetUpDebts(inputs, plan);
    PayoffPlanBuilder::RunMonths(plan);
}

void BuildPayoffPlan(const Illustration& illustration, PayoffPlan& plan) {
    BuildPayoffPlan(PayoffInputsFrom(illustration), plan);
}

CurrentSituation ComputeCurrentSituation(const PayoffInputs& inputs, const PayoffPlan& plan, int p) {
    CurrentSituation situation;
    const int row = plan.Order(p);
    if (row == 0) return situation;
    const DebtEntry& debt = inputs.rows[Slot(row)];
    const double i = illustration::MonthlyRate(debt.effectiveInterestRate);
    double balance = debt.currentBalance;
    double pay = debt.currentPayment;
    // Runs while the debt still owes; a balance that is negative or not a
    // number from the start owes nothing and ends after one month.
    do {
        ++situation.months;
        if (balance > 0.0) {
            const double interest = RoundCents(balance * i);
            situation.interestPaid += interest;
            balance = (balance + interest) - pay;
            if (balance < 0.0) {
                pay = pay + balance;
                balance = 0.0;
            }
        }
    } while (balance > 0.0 && situation.months < kCurrentSituationMonthLimit);
    situation.finalPayment = pay;
    situation.repaid = balance == 0.0;
    return situation;
}

PlanFigures PlanFiguresFor(const PayoffInputs& inputs, const PayoffPlan& plan, int p) {
    PlanFigures figures;
    const int row = plan.Order(p);
    if (row == 0) return figures;
    for (int m = 1; m <= kPlanMonths && plan.Payment(p, m) > 0.0; ++m) {
        figures.totalPaid += plan.Payment(p, m);
        figures.planMonths = m;
    }
    figures.planInterest = figures.totalPaid - inputs.rows[Slot(row)].currentBalance;
    return figures;
}

CurrentSituation ComputeCurrentSituation(const Illustration& illustration, const PayoffPlan& plan, int p) {
    return ComputeCurrentSituation(PayoffInputsFrom(illustration), plan, p);
}

PlanFigures PlanFiguresFor(const Illustration& illustration, const PayoffPlan& plan, int p) {
    return PlanFiguresFor(PayoffInputsFrom(illustration), plan, p);
}

}  // namespace quorvane::analysis
