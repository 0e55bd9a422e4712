/*
 * Turns a client's payoff or consolidation plan into BalanceChart data. Areas come from the plan's
 * month-by-month balances. A line comes from repaying each debt at its current payment, summed
 * month by month. Markers sit at the payoff months, and year ticks are labelled with payment
 * dates. The x axis always covers the plan's months, and the current-payment line only up to
 * kLongestChartMonths.
 */
#include "charts/plan_charts.h"

#include <algorithm>

#include "analysis/date_formats.h"
#include "illustration/model/debt_formulas.h"
#include "numbers/numbers.h"
#include "platform/cp437.h"

namespace quorvane::charts {

namespace {

using illustration::Illustration;

// Year ticks at most this many on an axis.
constexpr int kMostTicks = 8;

// The step is the first of 1, 2, 5, 10 or 20 that gives fewer than kMostTicks; for 300 months,
// years = 26, and 26/1 and 26/2 are too many but 26/5 = 5 passes, so ticks fall every 60 months.
// If none passes, the step stays at 20.
std::vector<std::pair<int, std::string>> YearTicks(const Illustration& client, int months) {
    const int years = months / 12 + 1;
    int step = 1;
    for (const int candidate : {1, 2, 5, 10, 20}) {
        step = candidate;
        if (years / candidate < kMostTicks) break;
    }
    std::vector<std::pair<int, std::string>> ticks;
    // Ticks start at month 1, the first payment date, not at month 0.
    for (int month = 1; month <= months; month += 12 * step) ticks.emplace_back(month, PaymentDateText(client, month));
    return ticks;
}

// The element-wise sum of balance runs of different lengths.
std::vector<double> Summed(const std::vector<std::vector<double>>& runs) {
    // A run that ends early adds nothing after its end. Since BalancesAtCurrentPayment stops once
    // a debt is paid, this counts that debt as 0 from then on.
    std::size_t longest = 0;
    for (const auto& run : runs) longest = std::max(longest, run.size());
    std::vector<double> sum(longest, 0.0);
    for (const auto& run : runs)
        for (std::size_t m = 0; m < run.size(); ++m) sum[m] += run[m];
    return sum;
}

// [0] is today's balance, so the last index is the month of the final payment; an empty run gives
// -1.
int LastMonth(const std::vector<double>& balances) { return static_cast<int>(balances.size()) - 1; }

// "debt-free 05/23/99" or, past the chart's end, the plain fact.
std::string PayoffNote(const Illustration& client, const std::vector<double>& balances, int monthLimit) {
    // "Not repaid" is shown only when the balance is still positive and the run reached the limit;
    // 480 months reads "not repaid within 40 years".
    if (!balances.empty() && balances.back() > 0.0 && LastMonth(balances) >= monthLimit)
        return "not repaid within " + std::to_string(monthLimit / 12) + " years";
    return "debt-free " + PaymentDateText(client, LastMonth(balances));
}

int AxisMonths(int planMonths, int lineMonths) {
    // A plan of 60 months and a line of 600 months give max(60, min(600, 480)) = 480.
    return std::max(planMonths, std::min(lineMonths, kLongestChartMonths));
}

}  // namespace

std::string PaymentDateText(const Illustration& client, int month) {
    analysis::PaymentDates dates = analysis::StartPaymentDates(client.StartDate(), analysis::kCalendarBasis);
    // Months 0 and 1 both give the Start Date. With a start in month 11, payment 3 gives index 10
    // + 2 = 12, which is January of the next year.
    const int index = dates.month - 1 + std::max(month - 1, 0);
    return numbers::Trim(analysis::DateText(dates.year + index / 12, index % 12 + 1, dates.day, client.DateFormat()));
}

std::string AmountText(double amount) { return numbers::Trim(numbers::FormatNumber(amount, 0, 2)); }

std::vector<double> BalancesAtCurrentPayment(const illustration::DebtEntry& debt, int monthLimit) {
    const double rate = illustration::MonthlyRate(debt.effectiveInterestRate);
    // A balance at or below 0 yields a run of one entry.
    double balance = debt.currentBalance > 0.0 ? debt.currentBalance : 0.0;
    std::vector<double> balances{balance};
    while (balance > 0.0 && LastMonth(balances) < monthLimit) {
        // Interest rounded to cents is added before the payment is taken off, and the last entry
        // is clamped at 0. A payment no larger than the interest never reaches 0, so the run goes
        // on to monthLimit.
        balance = (balance + numbers::RoundCents(balance * rate)) - debt.currentPayment;
        balances.push_back(std::max(balance, 0.0));
    }
    return balances;
}

double PlanInterest(const Illustration& client, const analysis::PayoffPlan& plan) {
    double current = 0.0, saved = 0.0;
    for (int p = 1; p <= plan.Count(); ++p) {
        const analysis::CurrentSituation now = analysis::ComputeCurrentSituation(client, plan, p);
        current += now.interestPaid;
        // Each debt's saving is rounded to cents before it is summed, so the result follows the
        // per-debt rounding rather than summing planInterest directly.
        saved += numbers::RoundCents(now.interestPaid - analysis::PlanFiguresFor(client, plan, p).planInterest);
    }
    return current - saved;
}

BalanceChart PayoffMatrixChart(const Illustration& client, const analysis::PayoffPlan& plan) {
    BalanceChart chart;
    std::vector<std::vector<double>> currentRuns;
    // Walking p down from Count puts the debt at p = Count first, which is the bottom area.
    for (int p = plan.Count(); p >= 1; --p) {
        const int row = plan.Order(p);
        BalanceSeries area;
        area.name = platform::cp437::ToUtf8(numbers::TrimRight(client.DebtName(row)));
        area.balances.push_back(client.CurrentBalance(row));
        for (int m = 1; m <= plan.MonthCount(); ++m) {
            area.balances.push_back(plan.Balance(p, m));
            // The area stops at the first month whose balance is 0 and whose next month has no
            // payment, so it ends at its payoff month instead of trailing zeros.
            if (plan.Balance(p, m) <= 0.0 && plan.Payment(p, m + 1) <= 0.0) break;
        }
        area.note = "paid off " + PaymentDateText(client, LastMonth(area.balances));
        chart.areas.push_back(std::move(area));
        currentRuns.push_back(BalancesAtCurrentPayment(client.Debt(row), kLongestChartMonths));
    }

    BalanceSeries current{"Current payments", Summed(currentRuns), ""};
    current.note = "(each debt at its current payment): " + PayoffNote(client, current.balances, kLongestChartMonths);
    const std::string freeDate = PaymentDateText(client, plan.MonthCount());
    chart.title = "Debt Payoff Matrix: debt-free " + freeDate + ", total interest " +
                  AmountText(PlanInterest(client, plan));
    chart.months = AxisMonths(plan.MonthCount(), LastMonth(current.balances));
    chart.markers.push_back({plan.MonthCount(), "Debt-free " + freeDate});
    chart.lines.push_back(std::move(current));
    chart.ticks = YearTicks(client, chart.months);
    return chart;
}

BalanceChart ConsolidationChart(const Illustration& client, const analysis::ConsolidationPlan& plan) {
    BalanceChart chart;
    BalanceSeries loan{"New loan", {plan.totalBalance}, ""};
    // Loan balances are clamped at 0, and [0] is the total balance at the start.
    for (int m = 1; m <= plan.months; ++m) loan.balances.push_back(std::max(plan.BalanceOf(m), 0.0));
    const std::string loanDate = PaymentDateText(client, plan.months);
    loan.note = "paid off " + loanDate + ", interest " + AmountText(plan.totalInterest);

    std::vector<std::vector<double>> currentRuns;
    // Rows with an empty name are skipped.
    for (int row = 1; row <= illustration::kMaxDebts; ++row)
        if (!client.DebtName(row).empty()) currentRuns.push_back(BalancesAtCurrentPayment(client.Debt(row), kLongestChartMonths));
    BalanceSeries current{"Current debts", Summed(currentRuns), ""};
    const int currentMonths = LastMonth(current.balances);
    current.note = "at their current payments: " + PayoffNote(client, current.balances, kLongestChartMonths) +
                   ", interest " + AmountText(plan.totalInterestCurrent);

    chart.title = "Loan Consolidation: new loan paid off " + loanDate + ", interest " +
                  AmountText(plan.totalInterest);
    chart.months = AxisMonths(plan.months, currentMonths);
    chart.markers.push_back({plan.months, "New loan paid off " + loanDate});
    // The current debts get a marker only when they are paid within the chart's 480 months;
    // otherwise their note says they are not repaid.
    if (currentMonths < kLongestChartMonths)
        chart.markers.push_back({currentMonths, "Current debts paid off " + PaymentDateText(client, currentMonths)});
    chart.areas.push_back(std::move(loan));
    chart.lines.push_back(std::move(current));
    chart.ticks = YearTicks(client, chart.months);
    return chart;
}

}  // namespace quorvane::charts
