// The charts of a client's plan, built from the engines' figures: what is
// drawn, with every label in the client's date format and amounts with
// thousands separators.
#pragma once

#include <string>
#include <vector>

#include "analysis/consolidation_engine.h"
#include "analysis/payoff_engine.h"
#include "charts/balance_chart.h"
#include "illustration/model/illustration.h"

namespace quorvane::charts {

// The longest stretch a chart shows: a debt paid at its current payment
// may take far longer than any plan; its line is cut here.
inline constexpr int kLongestChartMonths = 480;

// The date of payment `month` (1: the Start Date) in the client's date
// format, without the padding the report's columns need.
std::string PaymentDateText(const illustration::Illustration& client, int month);

// An amount with thousands separators and cents: "12,345.67".
std::string AmountText(double amount);

// A debt paid alone at its current payment, as the summary's "Current
// Debt Analysis" pays it: [m] the balance after payment m, [0] the
// balance today, ending at the month it reaches 0 or at `monthLimit`.
std::vector<double> BalancesAtCurrentPayment(const illustration::DebtEntry& debt, int monthLimit);

// The plan's total interest as the summary prints it ("Int. Paid" of the
// Proposed Debt Payoff Plan).
double PlanInterest(const illustration::Illustration& client, const analysis::PayoffPlan& plan);

// Each debt of the plan as an area (the debt paid last at the bottom), the
// sum of the debts at their current payments as a line, and the
// debt-free month marked.
BalanceChart PayoffMatrixChart(const illustration::Illustration& client, const analysis::PayoffPlan& plan);

// The new loan's balance as an area against the current debts' total
// balance at their current payments as a line, each payoff month marked.
BalanceChart ConsolidationChart(const illustration::Illustration& client, const analysis::ConsolidationPlan& plan);

}  // namespace quorvane::charts
