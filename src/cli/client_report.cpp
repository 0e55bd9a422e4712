/*
 * Turns one client into its report as the print settings screen would, through a ReportMaker that
 * keeps one large workspace across clients. Free functions apply command-line print overrides to
 * the client, map the print parameters to report settings and build the messages for refused
 * clients, turning names from code page 437 into UTF-8. Generate and BuildPlan both validate
 * first. Generate fills the workspace's report buffer and refuses a report that overran it.
 * BuildPlan runs only the engine of the client's debt reduction type, and AsciiReport turns the
 * buffer's lines into file bytes.
 */
#include "cli/client_report.h"

#include "platform/cp437.h"
#include "illustration/model/validation.h"
#include "output/screen_report_progress.h"

namespace quorvane::cli {

// Only the overrides that are set replace the client's own settings; the client is changed in
// place, so this must come before Generate for the overrides to take effect.
void ApplyOverrides(illustration::Illustration& client, const PrintOverrides& overrides) {
    if (overrides.pagesToPrint) client.SetPagesToPrint(*overrides.pagesToPrint);
    if (overrides.yearlyBasis) client.SetYearlyBasis(*overrides.yearlyBasis);
    if (overrides.dateFormat) client.SetDateFormat(*overrides.dateFormat);
    if (overrides.dollarValues) client.SetDollarValues(*overrides.dollarValues);
    if (overrides.cumulativeValues) client.SetCumulativeValues(*overrides.cumulativeValues);
}

analysis::ReportSettings ReportSettingsFrom(const config::PrintParameters& parameters) {
    analysis::ReportSettings settings;
    settings.use8LinesPerInch = parameters.use8LinesPerInch;
    settings.useIbmGraphics = parameters.useIbmGraphics;
    settings.headerLines = parameters.headerLines;
    return settings;
}

std::string ClientLabel(const illustration::Illustration& client) {
    return "the client \"" + platform::cp437::ToUtf8(client.ProducedFor()) + "\"";
}

// The first line names the client; each message line is turned from code page 437 into UTF-8.
CommandError InvalidClientError(const illustration::Illustration& client,
                                const std::vector<std::string>& messageLines) {
    std::vector<std::string> lines{ClientLabel(client) + " cannot be reported:"};
    for (const std::string& line : messageLines) lines.push_back(platform::cp437::ToUtf8(line));
    return CommandError(kInvalidClient, std::move(lines));
}

// The workspace is allocated once and reused by every Generate and BuildPlan call.
ReportMaker::ReportMaker(const config::PrintParameters& parameters)
    : settings_(ReportSettingsFrom(parameters)), workspace_(std::make_unique<analysis::ReportWorkspace>()) {}

std::optional<CommandError> ReportMaker::Generate(const illustration::Illustration& client) {
    if (const auto failure = illustration::ValidateIllustration(client))
        return InvalidClientError(client, failure->lines);
    // A progress object that shows nothing, since a command has no screen to update.
    analysis::ReportProgress silent;
    // The flag starts as true on every call and is passed by reference to GenerateReport.
    bool outdated = true;
    analysis::GenerateReport(*workspace_, client, settings_, outdated, silent);
    // A report that overran the buffer is refused with exit code 5 and the fixed capacity warning
    // lines, even though the buffer holds part of it.
    if (workspace_->buffer.CapacityExceeded()) {
        std::vector<std::string> lines{"the report of " + ClientLabel(client) + " does not fit:"};
        for (const std::string_view line : output::kCapacityWarningLines) lines.emplace_back(line);
        return CommandError(kCapacityExceeded, std::move(lines));
    }
    return std::nullopt;
}

std::optional<CommandError> ReportMaker::BuildPlan(const illustration::Illustration& client) {
    if (const auto failure = illustration::ValidateIllustration(client))
        return InvalidClientError(client, failure->lines);
    // Every type except the payoff matrix needs ComputeDebtCosts to fill the workspace's
    // consolidation plan before BuildConsolidationPlan receives that same plan.
    if (!client.IsDebtPayoffMatrix()) {
        analysis::ComputeDebtCosts(client, workspace_->consolidationPlan);
        analysis::BuildConsolidationPlan(client, workspace_->consolidationPlan);
    } else {
        analysis::BuildPayoffPlan(client, workspace_->payoffPlan);
    }
    return std::nullopt;
}

std::variant<std::string, CommandError> ReportMaker::AsciiReport(const illustration::Illustration& client) {
    if (auto error = Generate(client)) return std::move(*error);
    const analysis::ReportBuffer& buffer = workspace_->buffer;
    std::string bytes;
    // Reserves about 84 bytes per line; a 200-line report reserves 16,800 bytes.
    bytes.reserve(static_cast<std::size_t>(buffer.currentLine) * 84);
    // Report lines are numbered 1 through currentLine.
    for (int n = 1; n <= buffer.currentLine; ++n) analysis::AppendAsciiFileLine(buffer, n, bytes);
    return bytes;
}

}  // namespace quorvane::cli
