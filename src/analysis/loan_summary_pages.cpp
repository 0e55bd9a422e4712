// The consolidation summary (see summary_pages.h).
#include <array>
#include <string_view>

#include "analysis/page_header.h"
#include "analysis/report_numbers.h"
#include "analysis/summary_pages.h"
#include "numbers/numbers.h"

namespace quorvane::analysis {

namespace {

using numbers::PadRight;

// The second and fifth lines are the dash rules passed to ApplyGraphicsFilter below.
constexpr std::array<std::string_view, 5> kCurrentDebtsHeading = {
    "                                  Current Debts                            ",
    "---------------------------------------------------------------------------",
    "                    Current   Current  Interest   Total    Interest  Months",
    "Debt                Balance   Payment    Rate    Payments    Paid    To Pay",
    "----               --------  --------  --------  --------  --------  ------",
};

bool PrintsSummary(int pagesToPrint) { return pagesToPrint == kScheduleAndSummary || pagesToPrint == kSummaryOnly; }

std::string Amount(const ReportBuffer& buffer, double x) { return FormatFigure(x, 10, buffer.decimals); }

}  // namespace

// Returns only the header block's line count, without the debt headings. currentLine is left on
// the last line written, and the page count starts at 1.
int WriteConsolidationFirstPage(ReportBuffer& buffer, const std::vector<std::string>& headerBlock,
                                int pagesToPrint) {
    const int headerLineCount = SetFirstPageHeader(buffer, headerBlock);
    int lineCount = headerLineCount;
    if (PrintsSummary(pagesToPrint)) {
        for (std::string_view line : kCurrentDebtsHeading) buffer.SetHeaderLine(++lineCount, line);
        buffer.ApplyGraphicsFilter(headerLineCount + 2);
        buffer.ApplyGraphicsFilter(headerLineCount + 5);
    }
    for (int n = 1; n <= lineCount; ++n) buffer.MarkBold(n);
    buffer.currentLine = lineCount;
    buffer.pageCount = 1;
    return headerLineCount;
}

int WriteCurrentDebts(ReportBuffer& buffer, const illustration::Illustration& illustration,
                      const ConsolidationPlan& plan, int pagesToPrint) {
    // 0 means no summary, and WriteConsolidationLines then writes nothing.
    if (!PrintsSummary(pagesToPrint)) return 0;
    for (int row = 1; row <= illustration::kMaxDebts; ++row) {
        // Empty rows are skipped, so the list has no gaps; CostOf takes the row number, not the
        // list position.
        if (illustration.IsEmpty(row)) continue;
        const DebtCost& cost = plan.CostOf(row);
        // Name cut or padded to 17, then the columns: 17 + 10 + 10 + 9 + 1 + 10 + 10 + 8 = 75
        // characters.
        buffer.SetHeaderLine(++buffer.currentLine,
                             PadRight(illustration.DebtName(row).substr(0, 17), 17) +
                                 Amount(buffer, illustration.CurrentBalance(row)) +
                                 Amount(buffer, illustration.CurrentPayment(row)) +
                                 FormatFigure(illustration.EffectiveInterestRate(row), 9, 4) + "%" +
                                 Amount(buffer, cost.totalPaid) + Amount(buffer, cost.interestPaid) +
                                 FormatFigure(cost.months, 8, 0));
    }
    buffer.SetHeaderLine(++buffer.currentLine,
                         "-----------------  --------  --------            --------  --------        ");
    buffer.ApplyGraphicsFilter(buffer.currentLine);
    // Ten blanks stand for the rate column (9 + "%"), eight for the months column.
    buffer.SetHeaderLine(++buffer.currentLine,
                         PadRight("TOTAL", 17) + Amount(buffer, plan.totalBalance) +
                             Amount(buffer, plan.totalCurrentPayment) + std::string(10, ' ') +
                             Amount(buffer, plan.totalPaidCurrent) + Amount(buffer, plan.totalInterestCurrent) +
                             std::string(8, ' '));
    const int totalLine = buffer.currentLine;
    // Bolds the TOTAL line, the CONSOLIDATION line below it and the savings line at totalLine + 3.
    buffer.MarkBold(totalLine);
    buffer.MarkBold(totalLine + 1);
    buffer.MarkBold(totalLine + 3);
    // Leaves the CONSOLIDATION line, a blank line, the savings line and one more line empty;
    // WriteConsolidationLines fills them once the new loan is built.
    buffer.currentLine += 5;
    if (pagesToPrint == kSummaryOnly) buffer.StartNextPage();
    // The CONSOLIDATION line, directly under TOTAL.
    return totalLine + 1;
}

void WriteConsolidationLines(ReportBuffer& buffer, int consolidationLine,
                             const illustration::Illustration& illustration,
                             const ConsolidationPlan& plan) {
    if (consolidationLine <= 0) return;
    buffer.AppendToLine(consolidationLine,
                        PadRight("CONSOLIDATION", 17) + Amount(buffer, plan.totalBalance) +
                            Amount(buffer, plan.payment) +
                            FormatFigure(illustration.NewEffectiveRate(), 9, 4) + "%" +
                            Amount(buffer, plan.totalPaid) + Amount(buffer, plan.totalInterest) +
                            FormatFigure(plan.months, 8, 0));
    // Two lines down, leaving the bolded blank between; a negative saving prints as it stands.
    buffer.AppendToLine(consolidationLine + 2,
                        ">>> TOTAL INTEREST SAVINGS = $" + FormatFigure(plan.InterestSaved(), 1, 2) + " <<<");
}

}  // namespace quorvane::analysis
