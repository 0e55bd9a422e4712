/*
 * Accumulates the schedules' yearly and running sums month by month; CloseYear clears only the
 * year-to-date side, so cumulative sums carry across blocks.
 */
#include "analysis/yearly_totals.h"

#include "analysis/report_numbers.h"

namespace quorvane::analysis {

void MatrixYearSums::AddMonth(const PayoffPlan& plan, int m) {
    for (int p = 1; p <= plan.Count(); ++p) {
        // Each addition is rounded to cents at once, so per-debt sums match the rounded payments
        // printed on the lines.
        ytd_[Index(p)] = RoundFigure(ytd_[Index(p)] + plan.Payment(p, m));
        cum_[Index(p)] = RoundFigure(cum_[Index(p)] + plan.Payment(p, m));
    }
    ytdTotal += plan.TotalPayment(m);
    cumTotal += plan.TotalPayment(m);
}

void MatrixYearSums::CloseYear() {
    ytd_.fill(0.0);
    ytdTotal = 0.0;
}

void LoanYearSums::AddMonth(const ConsolidationPlan& plan, int m) {
    ytdPayment = RoundFigure(ytdPayment + plan.PaymentOf(m));
    ytdInterest = RoundFigure(ytdInterest + plan.InterestOf(m));
}

}  // namespace quorvane::analysis
