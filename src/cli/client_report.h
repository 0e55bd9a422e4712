// The report of one client as the ASCII File destination of the print
// settings screen writes it: validated as F4 on the debt entry screen does,
// generated with the configuration's print parameters and the client's own
// print settings (after any overrides), every line ended by CR LF.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "analysis/report_generation.h"
#include "cli/command_error.h"
#include "config/model/print_parameters.h"
#include "illustration/model/illustration.h"

namespace quorvane::cli {

// Print settings given on the command line in place of the client's own.
struct PrintOverrides {
    std::optional<std::int16_t> pagesToPrint;  // 1..3
    std::optional<std::int16_t> yearlyBasis;   // 1..2
    std::optional<std::int16_t> dateFormat;    // 1..18
    std::optional<bool> dollarValues;
    std::optional<bool> cumulativeValues;
};

void ApplyOverrides(illustration::Illustration& client, const PrintOverrides& overrides);

// The report settings the print settings screen builds from the print parameters.
analysis::ReportSettings ReportSettingsFrom(const config::PrintParameters& parameters);

// The validation failure as the command reports it: a line naming the
// client, then the message window's lines.
CommandError InvalidClientError(const illustration::Illustration& client,
                                const std::vector<std::string>& messageLines);
// "the client "name"" in UTF-8, for messages.
std::string ClientLabel(const illustration::Illustration& client);

// Holds the report workspace (over 130 KB) for as many reports as needed.
class ReportMaker {
public:
    explicit ReportMaker(const config::PrintParameters& parameters);

    // Validates and generates; the workspace then holds the report.
    std::optional<CommandError> Generate(const illustration::Illustration& client);
    // Validates and runs the engine of the client's Debt Reduction Type
    // only, for the CSV forms: they hold no pages, so the report's page
    // capacity does not limit them.
    std::optional<CommandError> BuildPlan(const illustration::Illustration& client);
    const analysis::ReportWorkspace& workspace() const { return *workspace_; }

    // Generate, then the ASCII file's bytes.
    std::variant<std::string, CommandError> AsciiReport(const illustration::Illustration& client);

private:
    analysis::ReportSettings settings_;
    std::unique_ptr<analysis::ReportWorkspace> workspace_;
};

}  // namespace quorvane::cli
