// The schedule pages: one line per payment with its date, yearly totals (or
// running sums), and page breaks between yearly blocks with the headings
// repeated. The payoff matrix sets the debts side by side in strips of up to
// six columns; the consolidated loan shows payment, interest, principal and
// balance of the new loan.
#pragma once

#include <string>
#include <vector>

#include "analysis/consolidation_engine.h"
#include "analysis/payoff_engine.h"
#include "analysis/report_buffer.h"
#include "analysis/report_progress.h"
#include "illustration/model/illustration.h"

namespace quorvane::analysis {

// The whole matrix from line 1: header block, debt information, column
// headings and the payment lines, ending on the last line of the last strip
// page. Precondition: the buffer was reset and the run's pitch is set.
void WritePayoffSchedule(ReportBuffer& buffer, const std::vector<std::string>& headerBlock,
                         const illustration::Illustration& illustration, const PayoffPlan& plan,
                         ReportProgress& progress);

// The six heading lines of the consolidated loan, from currentLine + 1, bold.
void WriteConsolidatedHeadings(ReportBuffer& buffer, const illustration::Illustration& illustration,
                               const ConsolidationPlan& plan);

// The loan's payment lines after its headings, ending with StartNextPage.
// headerLineCount: the header lines of the first page, repeated on every new page.
void WriteConsolidatedSchedule(ReportBuffer& buffer, int headerLineCount,
                               const illustration::Illustration& illustration,
                               const ConsolidationPlan& plan, ReportProgress& progress);

}  // namespace quorvane::analysis
