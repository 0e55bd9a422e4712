// The report generation run: turns the Illustration into the finished report
// in the ReportBuffer. It runs the engine of the Debt Reduction Type, writes
// the schedule and summary pages that Pages To Print asks for, adds a footer
// to every page and centres every line in 80 or 120 columns.
#pragma once

#include <string>
#include <string_view>

#include "analysis/consolidation_engine.h"
#include "analysis/payoff_engine.h"
#include "analysis/report_buffer.h"
#include "analysis/report_progress.h"
#include "analysis/report_settings.h"
#include "illustration/model/illustration.h"

namespace quorvane::analysis {

inline constexpr std::string_view kProgramVersion = "1.21r";

// The report and the engines' tables, allocated once by the caller (the
// object alone is over 130 KB: keep it on the heap) and reused by every run.
struct ReportWorkspace {
    ReportBuffer buffer;
    PayoffPlan payoffPlan;
    ConsolidationPlan consolidationPlan;
};

// When reportOutdated is clear nothing happens: the previous report (or the
// previous capacity failure) stays as it is. Otherwise the buffer is filled
// anew and reportOutdated is cleared, also when the report did not fit; the
// caller then checks buffer.CapacityExceeded() before any output, and hands
// lines 1..buffer.currentLine (whole pages) to it otherwise.
void GenerateReport(ReportWorkspace& workspace, const illustration::Illustration& illustration,
                    const ReportSettings& settings, bool& reportOutdated, ReportProgress& progress);

// "Page i of n      The Quorvane v1.21r"
std::string PageFooter(int page, int pageCount);

}  // namespace quorvane::analysis
