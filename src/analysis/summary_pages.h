// The summary pages. For a payoff matrix: the tables "Current Debt Analysis"
// (each debt paid alone at its current payment) and "Proposed Debt Payoff
// Plan" (the plan's payment groups, months and interest saved) on pages of
// their own. For a loan consolidation: the "Current Debts" block on the
// first page, its TOTAL line, the CONSOLIDATION line and the savings line.
#pragma once

#include <string>
#include <vector>

#include "analysis/consolidation_engine.h"
#include "analysis/payoff_engine.h"
#include "analysis/report_buffer.h"
#include "illustration/model/illustration.h"

namespace quorvane::analysis {

// Pages To Print
inline constexpr int kScheduleAndSummary = 1;
inline constexpr int kScheduleOnly = 2;
inline constexpr int kSummaryOnly = 3;

// Both payoff tables from a new page after currentLine; ends with
// StartNextPage. Amounts always show cents.
void WritePayoffSummary(ReportBuffer& buffer, const std::vector<std::string>& headerBlock,
                        const illustration::Illustration& illustration, const PayoffPlan& plan);

// The payment groups of the debt at position p, set three to a line of 44
// characters: "nnn @ amount" runs of equal consecutive payments.
std::vector<std::string> PaymentGroupLines(const PayoffPlan& plan, int p);

// First page of a consolidation report: the header block from line 1 and,
// unless only the schedule is printed, the Current Debts heading; all bold.
// Leaves currentLine on the last of them and counts the page. Returns the
// number of header lines, which later pages repeat.
int WriteConsolidationFirstPage(ReportBuffer& buffer, const std::vector<std::string>& headerBlock,
                                int pagesToPrint);

// The Current Debts rows in row order, the rule and the TOTAL line (only when
// the summary is printed; with "Summary Only" the page then ends). Returns
// the line that will hold the CONSOLIDATION line, or 0 when there is none.
int WriteCurrentDebts(ReportBuffer& buffer, const illustration::Illustration& illustration,
                      const ConsolidationPlan& plan, int pagesToPrint);

// The CONSOLIDATION line and the savings line two lines below it, once the
// new loan is built.
void WriteConsolidationLines(ReportBuffer& buffer, int consolidationLine,
                             const illustration::Illustration& illustration,
                             const ConsolidationPlan& plan);

}  // namespace quorvane::analysis
