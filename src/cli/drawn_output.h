// The drawn outputs of the commands: the report as a PDF (its charts on a
// first page, then the report's pages) or its chart alone as SVG, and the
// comparisons of `compare` as a chart.
#pragma once

#include <string>
#include <variant>

#include "cli/client_report.h"
#include "cli/command_error.h"
#include "cli/extra_payments.h"
#include "cli/payoff_comparison.h"
#include "illustration/model/illustration.h"

namespace quorvane::cli {

// What a report needs asks of its drawing: pdf or svg, the --paper text
// (empty: the locale's), and whether the PDF begins with the charts page.
struct DrawingChoice {
    std::string format = "pdf";
    std::string paper;
    bool charts = true;
};

// The extra monthly amount the report's first page tells the gain of.
inline constexpr double kReportExtraAmount = 100.0;

bool IsDrawnFormat(const std::string& format);

// The report of one client as `maker` generates it (the same validation,
// capacity and exit codes as the text report).
std::variant<std::string, CommandError> DrawnReport(ReportMaker& maker, const illustration::Illustration& client,
                                                    const DrawingChoice& choice);

std::variant<std::string, CommandError> DrawnComparison(const illustration::Illustration& client,
                                                        const std::vector<MethodOutcome>& outcomes,
                                                        const DrawingChoice& choice);

std::variant<std::string, CommandError> DrawnExtraPayments(const illustration::Illustration& client,
                                                           const ExtraPayments& payments, const DrawingChoice& choice);

}  // namespace quorvane::cli
