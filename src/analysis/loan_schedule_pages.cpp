// The consolidated loan schedule (see schedule_pages.h).
#include <algorithm>
#include <array>
#include <string_view>

#include "analysis/date_formats.h"
#include "analysis/report_numbers.h"
#include "analysis/schedule_pages.h"
#include "analysis/yearly_totals.h"
#include "numbers/numbers.h"

namespace quorvane::analysis {

namespace {


// A payment line longer than this is cut after assembly.
constexpr int kLoanLineWidth = 80;
// With a 10-character date, a payment line is 3 + 2 + 10 + 4 × 13 = 67 columns.
constexpr int kAmountWidth = 13;

// Rebuilt from the plan on each call, as the second line carries the loan's principal and its new
// rate; the later pages repeat these same six lines.
std::array<std::string, 6> LoanHeadings(const illustration::Illustration& illustration,
                                        const ConsolidationPlan& plan) {
    return {
        "Consolidated Loan Schedule",
        "Loan Balance of " + FormatFigure(plan.totalBalance, 1, 2) + "   " +
            FormatFigure(illustration.NewEffectiveRate(), 1, 4) + "% Annual Effective Rate",
        "------------------------------------------------------------------",
        "PMT    PAYMENT     MONTHLY       MONTHLY     MONTHLY     REMAINING ",
        " #     PERIOD      PAYMENT       INTEREST   PRINCIPAL     BALANCE  ",
        "---  ----------   ----------   ----------   ----------   ----------",
    };
}

// Writes one line per month of the plan and, after each yearly block, that block's totals,
// breaking the page when the next block would not fit. sums_ gathers the year-to-date sums that
// CloseYear resets.
class LoanScheduleWriter {
public:
    LoanScheduleWriter(ReportBuffer& buffer, int headerLineCount,
                       const illustration::Illustration& illustration, const ConsolidationPlan& plan,
                       ReportProgress& progress)
        : buffer_(buffer), headerLineCount_(headerLineCount), illustration_(illustration),
          plan_(plan), progress_(progress) {}

    void Write() {
        PaymentDates dates = StartPaymentDates(illustration_.StartDate(), illustration_.YearlyBasis());
        // The month accessors read 0 past kConsolidationMonths, so the loop stops there.
        const int months = std::min(plan_.months, kConsolidationMonths);
        for (int m = 1; m <= months; ++m) {
            // Counted before the check, so the month being written belongs to the block it may
            // close.
            ++dates.yearCounter;
            const std::string date = NextPaymentDate(dates, illustration_.DateFormat());
            sums_.AddMonth(plan_, m);
            WritePaymentLine(m, date);
            // morePayments is false on the last month, so no page is started after the final
            // payment.
            if (EndsYearlyBlock(dates.yearCounter)) EndYearlyBlock(m, m < months);
        }
        // A last, partial year still gets its totals; skipped when the final month already closed
        // a block, or when the plan has no months.
        if (months > 0 && !EndsYearlyBlock(dates.yearCounter)) EndYearlyBlock(months, false);
        buffer_.StartNextPage();
    }

private:
    std::string Amount(double x) const { return FormatFigure(x, kAmountWidth, buffer_.decimals); }

    void WritePaymentLine(int m, const std::string& date) {
        std::string line = FormatFigure(m, 3, 0) + "  " + date;
        // Cumulative mode shows running figures: paid to date, interest to date and their
        // difference as principal to date.
        if (buffer_.cumulative) {
            line += Amount(plan_.PaidToDate(m)) + Amount(plan_.InterestToDate(m)) +
                    Amount(plan_.PaidToDate(m) - plan_.InterestToDate(m));
        } else {
            line += Amount(plan_.PaymentOf(m)) + Amount(plan_.InterestOf(m)) +
                    Amount(plan_.PaymentOf(m) - plan_.InterestOf(m));
        }
        line += Amount(plan_.BalanceOf(m));
        if (line.size() > kLoanLineWidth) line.resize(kLoanLineWidth);
        // Pre-increment writes on the line after currentLine and leaves currentLine on it.
        buffer_.AppendToLine(++buffer_.currentLine, line);
    }

    void WriteBoldLine(const std::string& text) {
        buffer_.AppendToLine(++buffer_.currentLine, text);
        buffer_.MarkBold(buffer_.currentLine);
    }

    // In cumulative mode every line already shows running totals, so only the blank spacer line
    // follows a block.
    void EndYearlyBlock(int m, bool morePayments) {
        if (!buffer_.cumulative) {
            // Blanks standing in the balance column.
            const std::string gap = numbers::StringOfChar(' ', kAmountWidth);
            WriteBoldLine("YEAR END TOTAL " + Amount(sums_.ytdPayment) + Amount(sums_.ytdInterest) +
                          Amount(sums_.ytdPayment - sums_.ytdInterest) + gap);
            WriteBoldLine("CUMULATIVE TOT " + Amount(plan_.PaidToDate(m)) + Amount(plan_.InterestToDate(m)) +
                          Amount(plan_.PaidToDate(m) - plan_.InterestToDate(m)) + gap);
            sums_.CloseYear();
        }
        ++buffer_.currentLine;
        // Only when payments follow; the room needed is a whole block as YearlyBlockLines gives it
        // for the mode.
        if (morePayments && buffer_.LacksRoom(YearlyBlockLines(buffer_.cumulative))) StartNewPage();
        progress_.idleStep();
    }

    void StartNewPage() {
        buffer_.StartNextPage();
        const int top = buffer_.currentLine;
        for (int n = 1; n <= headerLineCount_; ++n) buffer_.CopyLine(n, top + n);
        buffer_.currentLine = top + headerLineCount_;
        WriteConsolidatedHeadings(buffer_, illustration_, plan_);
        ++buffer_.pageCount;
    }

    ReportBuffer& buffer_;
    int headerLineCount_;
    const illustration::Illustration& illustration_;
    const ConsolidationPlan& plan_;
    ReportProgress& progress_;
    LoanYearSums sums_;
};

}  // namespace

void WriteConsolidatedHeadings(ReportBuffer& buffer, const illustration::Illustration& illustration,
                               const ConsolidationPlan& plan) {
    for (const std::string& heading : LoanHeadings(illustration, plan)) {
        // Set rather than appended, each heading on its own line after currentLine, then made
        // bold.
        buffer.SetLine(++buffer.currentLine, heading);
        buffer.MarkBold(buffer.currentLine);
    }
}

void WriteConsolidatedSchedule(ReportBuffer& buffer, int headerLineCount,
                               const illustration::Illustration& illustration,
                               const ConsolidationPlan& plan, ReportProgress& progress) {
    LoanScheduleWriter(buffer, headerLineCount, illustration, plan, progress).Write();
}

}  // namespace quorvane::analysis
