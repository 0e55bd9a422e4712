// quorvane compare
#include <sstream>

#include "cli/client_choice.h"
#include "cli/client_import.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/drawn_output.h"
#include "cli/extra_payments.h"
#include "cli/file_aside.h"
#include "cli/payoff_comparison.h"

namespace quorvane::cli {

namespace {

using illustration::Illustration;

// A heading line naming the file, followed by each refusal on its own line; ReportError puts the
// program prefix on the heading only.
std::vector<std::string> RefusalLines(const std::string& path, const std::vector<std::string>& refusals) {
    std::vector<std::string> lines{path + " is refused:"};
    lines.insert(lines.end(), refusals.begin(), refusals.end());
    return lines;
}

// The one client of a client export.
std::variant<Illustration, CommandError> ClientOfCsv(const std::string& path) {
    // With this empty stream, a --csv of "-" reads an empty text rather than the process's
    // standard input.
    std::istringstream noInput;
    auto text = ReadInputFile(path, noInput);
    if (auto* error = std::get_if<CommandError>(&text)) return std::move(*error);
    // Imports with default options. Non-text content, refusals and a client count other than one
    // each become an error below.
    ImportedClients imported = ImportClients(std::get<std::string>(text), {});
    if (imported.notText) return CommandError(kFileProblem, path + " " + *imported.notText);
    if (!imported.refusals.empty())
        return CommandError(imported.notTheLayout ? kFileProblem : kInvalidClient, RefusalLines(path, imported.refusals));
    // Zero or several clients are a usage error, for example "x.csv holds 3 clients; --csv takes a
    // file of one".
    if (imported.clients.size() != 1)
        return UsageError("compare", path + " holds " + std::to_string(imported.clients.size()) +
                                         " clients; --csv takes a file of one");
    return std::move(imported.clients.front());
}

std::variant<Illustration, CommandError> ChosenClient(const std::filesystem::path& folder,
                                                      const CompareOptions& options) {
    // RunCompare has already made sure that exactly one source was given, so a non-empty CSV path
    // means the saved clients are never loaded.
    if (!options.csvFile.empty()) return ClientOfCsv(options.csvFile);
    auto saved = RequireSavedClients(folder, options.lockWait);
    if (auto* error = std::get_if<CommandError>(&saved)) return std::move(*error);
    const auto& clients = std::get<std::vector<Illustration>>(saved);
    // ChooseClient yields an index into `clients` or an error for an unknown or shared name. The
    // chosen client is copied out because `saved` is destroyed when this function returns.
    const auto found = ChooseClient(clients, options.chosen.request());
    if (const auto* error = std::get_if<CommandError>(&found)) return *error;
    return clients[std::get<std::size_t>(found)];
}

std::variant<std::string, CommandError> ComparisonBytes(const Illustration& client, const CompareOptions& options,
                                                        analysis::PayoffPlan& plan) {
    auto outcomes = ComparePayoffOrders(client, plan);
    if (auto* error = std::get_if<CommandError>(&outcomes)) return std::move(*error);
    const auto& rows = std::get<std::vector<MethodOutcome>>(outcomes);
    // Formats that IsDrawnFormat accepts are drawn. Of the others, only "csv" selects CSV, and any
    // other format gives text.
    if (IsDrawnFormat(options.format)) return DrawnComparison(client, rows, {options.format, options.paper, true});
    return options.format == "csv" ? ComparisonCsv(rows) : ComparisonText(client, rows);
}

std::variant<std::string, CommandError> ExtraPaymentBytes(const Illustration& client, const std::vector<double>& extras,
                                                          const CompareOptions& options, analysis::PayoffPlan& plan) {
    auto payments = CompareExtraPayments(client, extras, plan);
    if (auto* error = std::get_if<CommandError>(&payments)) return std::move(*error);
    const ExtraPayments& found = std::get<ExtraPayments>(payments);
    if (IsDrawnFormat(options.format)) return DrawnExtraPayments(client, found, {options.format, options.paper, true});
    return options.format == "csv" ? ExtraPaymentsCsv(client, found) : ExtraPaymentsText(client, found);
}

}  // namespace

int RunCompare(const std::filesystem::path& folder, const CompareOptions& options, std::ostream& out,
               std::ostream& err) {
    // The test is true when both sources or neither are given. For example, --client A with --csv
    // f.csv makes both sides true; with neither given, both sides are false.
    if (options.chosen.given() == !options.csvFile.empty())
        return ReportError(UsageError("compare", "give either --client NAME (or --record N) or --csv FILE"), err);
    std::vector<double> extras;
    // The amounts are parsed before any client is loaded, so a malformed --extra fails without
    // reading the folder or any file.
    if (!options.extra.empty()) {
        auto amounts = ReadExtraAmounts(options.extra);
        if (const auto* error = std::get_if<CommandError>(&amounts)) return ReportError(*error, err);
        extras = std::get<std::vector<double>>(amounts);
    }
    const auto client = ChosenClient(folder, options);
    if (const auto* error = std::get_if<CommandError>(&client)) return ReportError(*error, err);
    const Illustration& chosen = std::get<Illustration>(client);
    // The PayoffPlan lives on the heap for the rest of this call and is passed by reference to
    // whichever helper runs.
    auto plan = std::make_unique<analysis::PayoffPlan>();
    // A non-empty --extra replaces the comparison of payoff orders with the comparison of extra
    // monthly amounts.
    auto bytes = options.extra.empty() ? ComparisonBytes(chosen, options, *plan)
                                       : ExtraPaymentBytes(chosen, extras, options, *plan);
    if (const auto* error = std::get_if<CommandError>(&bytes)) return ReportError(*error, err);
    const std::string& text = std::get<std::string>(bytes);
    // For drawn output, any non-empty --output, "-" included, goes to WriteFileAside. Text and
    // CSV, and drawn output with no --output, go through WriteOutput to the file or to `out`.
    if (IsDrawnFormat(options.format) && !options.output.empty()) {
        if (auto error = WriteFileAside(options.output, text)) return ReportError(*error, err);
        return kSuccess;
    }
    if (auto error = WriteOutput(options.output, text, out)) return ReportError(*error, err);
    return kSuccess;
}

}  // namespace quorvane::cli
