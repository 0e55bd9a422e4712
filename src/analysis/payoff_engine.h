// The Debt Payoff Matrix: debts paid one at a time in priority order, the
// payment of each paid-off debt rolling into the next. Also each debt's
// current situation (paid alone at its current payment), the baseline the
// summary measures the plan against.
#pragma once

#include <array>
#include <cstdint>

#include "illustration/model/illustration.h"

namespace quorvane::analysis {

// What the engine reads from the Illustration, as plain values. Computing
// from these keeps the full precision of a rate given in double (the block
// stores six-byte reals, which can move a half-cent tie of the interest).
struct PayoffInputs {
    std::array<illustration::DebtEntry, illustration::kMaxDebts> rows;  // row 1 first; filled = name not empty
    bool useMinimumPayment = true;
    double extraPayment = 0.0;
};
PayoffInputs PayoffInputsFrom(const illustration::Illustration& illustration);

// Months the plan's tables hold. Validation keeps a debt's payoff at its
// minimum payment within this, and the plan pays every debt at least that.
inline constexpr int kPlanMonths = 361;

// The plan and its two month tables (payment and balance per debt and month,
// about 116 KB in all): allocate one instance once and rebuild it for every
// report. Positions p are 1..Count() in payoff order and months m are 1-based,
// as the report prints them; any index outside the tables reads as 0.
class PayoffPlan {
public:
    int Count() const { return count_; }
    int Order(int p) const;  // DebtEntry row (1..20) at position p
    double MonthlyRate(int p) const;
    double ScheduledPayment(int p) const;
    double Pool() const { return pool_; }
    double Budget() const { return budget_; }
    int MonthCount() const { return monthCount_; }
    // False only when the balances were not all repaid within kPlanMonths
    // (an Illustration that did not pass validation); the tables then hold
    // the first kPlanMonths months and MonthCount() is kPlanMonths.
    bool Complete() const { return complete_; }
    double Payment(int p, int m) const;
    double Balance(int p, int m) const;
    double TotalPayment(int m) const;

private:
    friend void BuildPayoffPlan(const PayoffInputs&, PayoffPlan&);
    friend struct PayoffPlanBuilder;

    using DebtRow = std::array<double, illustration::kMaxDebts>;
    using MonthTable = std::array<std::array<double, kPlanMonths>, illustration::kMaxDebts>;

    int count_ = 0;
    std::array<int, illustration::kMaxDebts> order_{};
    DebtRow monthlyRate_{};
    DebtRow workBalance_{};
    DebtRow scheduledPayment_{};
    DebtRow monthPaid_{};
    double pool_ = 0.0;
    double budget_ = 0.0;
    int monthCount_ = 0;
    bool complete_ = true;
    MonthTable payment_{};
    MonthTable balance_{};
    std::array<double, kPlanMonths> totalPayment_{};
};

// Fills `plan` from the Illustration's filled rows and its Use Minimum
// Payment and Extra Payment. Meant for a validated Illustration; any other
// ends after at most kPlanMonths months without touching memory outside the
// tables.
void BuildPayoffPlan(const PayoffInputs& inputs, PayoffPlan& plan);
void BuildPayoffPlan(const illustration::Illustration& illustration, PayoffPlan& plan);

// Bound of the current-situation run: a debt whose current payment never
// covers its interest stops here instead of running on.
inline constexpr std::int32_t kCurrentSituationMonthLimit = 32767;

struct CurrentSituation {
    std::int32_t months = 0;    // months at the current payment
    double interestPaid = 0.0;  // interest over those months
    double finalPayment = 0.0;  // the last payment (current payment unless less was needed)
    bool repaid = true;         // false when kCurrentSituationMonthLimit was reached first
};

// The debt at payoff position p (1..Count()) paid alone at its current
// payment, without Extra Payment or minimum payment. A position outside the
// plan gives an empty result.
CurrentSituation ComputeCurrentSituation(const PayoffInputs& inputs, const PayoffPlan& plan, int p);
CurrentSituation ComputeCurrentSituation(const illustration::Illustration& illustration,
                                         const PayoffPlan& plan, int p);

struct PlanFigures {
    int planMonths = 0;        // last month with a payment on the debt
    double totalPaid = 0.0;    // all it is paid in the plan
    double planInterest = 0.0; // totalPaid - its current balance
};

// What the plan pays the debt at position p. The summary derives months
// saved = CurrentSituation::months - planMonths and interest saved =
// RoundCents(interestPaid - planInterest).
PlanFigures PlanFiguresFor(const PayoffInputs& inputs, const PayoffPlan& plan, int p);
PlanFigures PlanFiguresFor(const illustration::Illustration& illustration, const PayoffPlan& plan,
                           int p);

}  // namespace quorvane::analysis
