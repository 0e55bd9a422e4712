/*
 * Builds the two CSV texts of a client's plan from a ReportWorkspace: a month-by-month schedule
 * and a summary of the current situation against the plan. Each public function writes its header
 * record, then picks the consolidation writer or the payoff writer by whether the client is a debt
 * payoff matrix, and reads the matching plan from the workspace. Payoff output reaches debt rows
 * through plan.Order, so it follows payoff order, while the consolidation summary walks debt rows
 * directly and skips empty ones. Dates come from a PaymentDates cursor advanced once per month, so
 * all of a month's records share one date.
 */
#include "cli/schedule_csv.h"

#include "analysis/date_formats.h"
#include "cli/csv.h"
#include "platform/cp437.h"
#include "numbers/numbers.h"

namespace quorvane::cli {

namespace {

using analysis::ConsolidationPlan;
using analysis::PayoffPlan;
using illustration::Illustration;

constexpr int kIsoDateFormat = 15;  // "YYYY-MM-DD"

// Any client that is not a debt payoff matrix is treated as a loan consolidation.
bool IsConsolidation(const Illustration& client) {
    return !client.IsDebtPayoffMatrix();
}

std::string Rate(double percent) {
    std::string text = numbers::FormatNumber(percent, 1, 4);
    // Commas from the formatted number are removed, so a rate never places a comma inside a CSV
    // field.
    std::erase(text, ',');
    return text;
}

CsvRecord ScheduleRecord(int month, const std::string& date, const std::string& debt, double payment,
                         double interest, double balance) {
    // principal is derived as payment minus interest; for example, a payment of 200.00 with 15.25
    // interest gives 184.75.
    return {std::to_string(month), date,
            debt,                  CsvAmount(payment),
            CsvAmount(interest),   CsvAmount(payment - interest),
            CsvAmount(balance)};
}

void AppendPayoffSchedule(std::string& out, const Illustration& client, const PayoffPlan& plan) {
    analysis::PaymentDates dates = analysis::StartPaymentDates(client.StartDate(), analysis::kCalendarBasis);
    for (int m = 1; m <= plan.MonthCount(); ++m) {
        // The date advances once per month before the debts are visited, so a month in which no
        // debt is paid still moves the date on.
        const std::string date = analysis::NextPaymentDate(dates, kIsoDateFormat);
        for (int p = 1; p <= plan.Count(); ++p) {
            const double payment = plan.Payment(p, m);
            // The negated test also skips NaN as well as zero and negative payments, so a debt
            // already paid off writes no record for that month.
            if (!(payment > 0.0)) continue;
            const int row = plan.Order(p);
            // Month 1 starts from the client's current balance; later months start from the plan's
            // balance at the end of the month before.
            const double before = m == 1 ? client.CurrentBalance(row) : plan.Balance(p, m - 1);
            // The engine adds the month's interest and takes the payment.
            const double interest = numbers::RoundCents(plan.Balance(p, m) - before + payment);
            out += CsvLine(ScheduleRecord(m, date, platform::cp437::ToUtf8(client.DebtName(row)), payment, interest,
                                          plan.Balance(p, m)));
        }
    }
}

// One record per month of the new loan, named kConsolidatedLoanName, with payment, interest and
// balance taken straight from the plan.
void AppendConsolidatedSchedule(std::string& out, const Illustration& client, const ConsolidationPlan& plan) {
    analysis::PaymentDates dates = analysis::StartPaymentDates(client.StartDate(), analysis::kCalendarBasis);
    for (int m = 1; m <= plan.months; ++m) {
        const std::string date = analysis::NextPaymentDate(dates, kIsoDateFormat);
        out += CsvLine(ScheduleRecord(m, date, kConsolidatedLoanName, plan.PaymentOf(m), plan.InterestOf(m),
                                      plan.BalanceOf(m)));
    }
}

// Nine columns; every summary record below fills all nine, using empty strings where a column does
// not apply.
const CsvRecord kSummaryHeader{"debt",           "balance",          "rate",        "current_payment",
                               "current_months", "current_interest", "plan_months", "plan_interest",
                               "interest_saved"};

// The totals sum the per-debt figures, and the summed savings are the rounded ones, so the TOTAL
// saving equals the sum of the printed savings.
void AppendPayoffSummary(std::string& out, const Illustration& client, const PayoffPlan& plan) {
    double balance = 0.0, payment = 0.0, currentInterest = 0.0, saved = 0.0;
    for (int p = 1; p <= plan.Count(); ++p) {
        const int row = plan.Order(p);
        const analysis::CurrentSituation now = analysis::ComputeCurrentSituation(client, plan, p);
        const analysis::PlanFigures planned = analysis::PlanFiguresFor(client, plan, p);
        // As the report's "Proposed Debt Payoff Plan" rounds each saving.
        const double debtSaved = numbers::RoundCents(now.interestPaid - planned.planInterest);
        out += CsvLine({platform::cp437::ToUtf8(client.DebtName(row)), CsvAmount(client.CurrentBalance(row)),
                        Rate(client.EffectiveInterestRate(row)), CsvAmount(client.CurrentPayment(row)),
                        std::to_string(now.months), CsvAmount(now.interestPaid), std::to_string(planned.planMonths),
                        CsvAmount(planned.planInterest), CsvAmount(debtSaved)});
        balance += client.CurrentBalance(row);
        payment += client.CurrentPayment(row);
        currentInterest += now.interestPaid;
        saved += debtSaved;
    }
    // Total plan interest is derived as current interest minus saved rather than summed, and
    // plan_months is the whole plan's month count; rate and current_months stay empty.
    out += CsvLine({"TOTAL", CsvAmount(balance), "", CsvAmount(payment), "", CsvAmount(currentInterest),
                    std::to_string(plan.MonthCount()), CsvAmount(currentInterest - saved), CsvAmount(saved)});
}

void AppendConsolidationSummary(std::string& out, const Illustration& client, const ConsolidationPlan& plan) {
    // Walks rows 1 to kMaxDebts in row order, leaving the plan columns empty for each debt,
    // because the plan is the single new loan that gets its own record after TOTAL.
    for (int row = 1; row <= illustration::kMaxDebts; ++row) {
        if (client.IsEmpty(row)) continue;
        const analysis::DebtCost& cost = plan.CostOf(row);
        out += CsvLine({platform::cp437::ToUtf8(client.DebtName(row)), CsvAmount(client.CurrentBalance(row)),
                        Rate(client.EffectiveInterestRate(row)), CsvAmount(client.CurrentPayment(row)),
                        std::to_string(cost.months), CsvAmount(cost.interestPaid), "", "", ""});
    }
    out += CsvLine({"TOTAL", CsvAmount(plan.totalBalance), "", CsvAmount(plan.totalCurrentPayment), "",
                    CsvAmount(plan.totalInterestCurrent), "", "", ""});
    out += CsvLine({kConsolidatedLoanName, CsvAmount(plan.totalBalance), Rate(client.NewEffectiveRate()),
                    CsvAmount(plan.payment), "", "", std::to_string(plan.months), CsvAmount(plan.totalInterest),
                    CsvAmount(plan.InterestSaved())});
}

}  // namespace

std::string ScheduleCsv(const Illustration& client, const analysis::ReportWorkspace& workspace) {
    // The schedule header is written even when the plan has no months, so an empty plan still
    // gives a one-line CSV.
    std::string out = CsvLine({"month", "date", "debt", "payment", "interest", "principal", "balance"});
    if (IsConsolidation(client))
        AppendConsolidatedSchedule(out, client, workspace.consolidationPlan);
    else
        AppendPayoffSchedule(out, client, workspace.payoffPlan);
    return out;
}

std::string SummaryCsv(const Illustration& client, const analysis::ReportWorkspace& workspace) {
    std::string out = CsvLine(kSummaryHeader);
    if (IsConsolidation(client))
        AppendConsolidationSummary(out, client, workspace.consolidationPlan);
    else
        AppendPayoffSummary(out, client, workspace.payoffPlan);
    return out;
}

}  // namespace quorvane::cli
