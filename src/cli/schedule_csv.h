// A client's plan as CSV, from the same engines and figures as the report.
//
// The schedule: one record per debt and month with a payment, in payoff
// order within a month:
//   month,date,debt,payment,interest,principal,balance
// A loan consolidation has one debt, the new loan, named "CONSOLIDATION".
//
// The summary: the current situation against the plan, one record per debt
// (payoff order for a payoff matrix, row order for a consolidation), then a
// TOTAL record (and for a consolidation the new loan's record):
//   debt,balance,rate,current_payment,current_months,current_interest,
//   plan_months,plan_interest,interest_saved
#pragma once

#include <string>

#include "analysis/report_generation.h"
#include "illustration/model/illustration.h"

namespace quorvane::cli {

inline constexpr const char* kConsolidatedLoanName = "CONSOLIDATION";

// The workspace holds the plans of a generation run for `client`.
std::string ScheduleCsv(const illustration::Illustration& client, const analysis::ReportWorkspace& workspace);
std::string SummaryCsv(const illustration::Illustration& client, const analysis::ReportWorkspace& workspace);

}  // namespace quorvane::cli
