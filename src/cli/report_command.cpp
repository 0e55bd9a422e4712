// quorvane report
#include <cerrno>
#include <set>

#include "cli/client_choice.h"
#include "cli/client_report.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/drawn_output.h"
#include "cli/file_aside.h"
#include "cli/program_configuration.h"
#include "cli/saved_clients.h"
#include "cli/schedule_csv.h"
#include "platform/cp437.h"

namespace quorvane::cli {

namespace {

using illustration::Illustration;

// Text comes straight from AsciiReport and drawn formats from DrawnReport. Either CSV needs
// BuildPlan first, because both read the plan from maker.workspace(); "csv" gives the schedule and
// any other format reaching here gives the summary.
std::variant<std::string, CommandError> ReportBytes(ReportMaker& maker, const Illustration& client,
                                                    const ReportOptions& options) {
    const std::string& format = options.format;
    if (format == "text") return maker.AsciiReport(client);
    if (IsDrawnFormat(format)) return DrawnReport(maker, client, {format, options.paper, !options.noCharts});
    if (auto error = maker.BuildPlan(client)) return std::move(*error);
    return format == "csv" ? ScheduleCsv(client, maker.workspace()) : SummaryCsv(client, maker.workspace());
}

// The client is taken by value, so the overrides change only this copy and never the loaded list.
std::variant<std::string, CommandError> ClientBytes(ReportMaker& maker, Illustration client,
                                                    const ReportOptions& options, const PrintOverrides& overrides) {
    ApplyOverrides(client, overrides);
    return ReportBytes(maker, client, options);
}

std::string Extension(const std::string& format) {
    if (format == "text") return ".txt";
    // A drawn format gets its own name as extension, so "svg" gives ".svg", while both CSV formats
    // share ".csv".
    return IsDrawnFormat(format) ? "." + format : ".csv";
}

int ReportOne(ReportMaker& maker, const Illustration& client, const ReportOptions& options,
              const PrintOverrides& overrides, std::ostream& out, std::ostream& err) {
    auto bytes = ClientBytes(maker, client, options, overrides);
    if (auto* error = std::get_if<CommandError>(&bytes)) return ReportError(*error, err);
    // A drawn file named by --output goes through WriteFileAside; every other case, including an
    // empty output, goes through WriteOutput with `out`.
    if (IsDrawnFormat(options.format) && !options.output.empty()) {
        if (auto error = WriteFileAside(options.output, std::get<std::string>(bytes))) return ReportError(*error, err);
        return kSuccess;
    }
    if (auto error = WriteOutput(options.output, std::get<std::string>(bytes), out)) return ReportError(*error, err);
    return kSuccess;
}

// One file name per client in list order; equal stems get "-2", "-3", ...
std::vector<std::string> FileNames(const std::vector<Illustration>& clients, const std::vector<std::size_t>& order,
                                   const std::string& extension) {
    std::vector<std::string> names(clients.size());
    std::set<std::string> taken;
    // Names are handed out in list order, so the first client in that order gets the bare stem.
    // Two clients with the stem "Smith" and format text get "Smith.txt" and "Smith-2.txt", and the
    // count keeps rising past any name another stem has already taken.
    for (const std::size_t i : order) {
        const std::string stem = SafeFileStem(clients[i].ProducedFor());
        std::string name = stem + extension;
        for (int n = 2; taken.count(name) > 0; ++n) name = stem + "-" + std::to_string(n) + extension;
        taken.insert(name);
        names[i] = name;
    }
    return names;
}

int ReportAll(ReportMaker& maker, const std::vector<Illustration>& clients, const ReportOptions& options,
              const PrintOverrides& overrides, std::ostream& err) {
    // --all writes one file per client, so it needs a real folder; no --output, or one naming a
    // standard stream, is refused.
    if (options.output.empty() || NamesStandardStream(options.output))
        return ReportError(UsageError("report", "--all needs --output FOLDER for its files"), err);
    const std::filesystem::path target(options.output);
    std::error_code error;
    std::filesystem::create_directories(target, error);
    if (error) return ReportError(FileOperationError("make the folder", options.output, error.value()), err);
    // create_directories can succeed without making a folder when the path already exists as
    // something else, so this check catches a path that names a file and reports it as ENOTDIR.
    if (!std::filesystem::is_directory(target, error))
        return ReportError(FileOperationError("make the folder", options.output, ENOTDIR), err);
    const std::vector<std::size_t> order = ClientListOrder(clients);
    const std::vector<std::string> names = FileNames(clients, order, Extension(options.format));
    // Every target name is checked before any file is written, so a clash stops the run with
    // nothing changed.
    if (!options.overwrite) {
        // Nothing is written over a file the user did not name.
        for (const std::string& name : names)
            if (std::filesystem::exists(target / name, error))
                return ReportError(UsageError("report", (target / name).string() +
                                                            " exists already (give --overwrite to replace it)"),
                                   err);
    }
    int exitCode = kSuccess;
    // Errors are reported as they happen and the run goes on with the next client; the exit code
    // is that of the first failure.
    const auto failed = [&](const CommandError& error) {
        const int code = ReportError(error, err);
        if (exitCode == kSuccess) exitCode = code;
    };
    for (const std::size_t i : order) {
        auto bytes = ClientBytes(maker, clients[i], options, overrides);
        if (const auto* error = std::get_if<CommandError>(&bytes)) {
            failed(*error);
            continue;
        }
        const std::string& written = std::get<std::string>(bytes);
        // Text and CSV files are written without syncing each one, and the single SyncFolder below
        // covers them all.
        if (auto error = IsDrawnFormat(options.format) ? WriteFileAside(target / names[i], written)
                                                        : WriteFileUnsynced(target / names[i], written))
            failed(*error);
    }
    if (auto error = SyncFolder(target)) failed(*error);
    return exitCode;
}

}  // namespace

int RunReport(const std::filesystem::path& folder, const ReportOptions& options, std::ostream& out,
              std::ostream& err) {
    // --all and a client choice must not both be given and must not both be missing; equal values
    // mean one of those cases.
    if (options.all == options.chosen.given())
        return ReportError(UsageError("report", "give either --client NAME (or --record N) or --all"), err);
    if (options.noCharts && options.format == "svg")
        return ReportError(UsageError("report", "--format svg draws the chart alone; --no-charts leaves nothing"), err);
    // Overrides are checked before any file is read, so a bad option fails without touching the
    // program's folder.
    const auto overrides = ReadPrintOverrides(options.overrides);
    if (const auto* error = std::get_if<CommandError>(&overrides)) return ReportError(*error, err);
    const ProgramConfiguration program = ReadProgramConfiguration(folder);
    if (program.error) return ReportError(*program.error, err);
    // The saved clients are read only after the configuration succeeds, waiting up to
    // options.lockWait for the data file.
    auto saved = RequireSavedClients(folder, options.lockWait);
    if (const auto* error = std::get_if<CommandError>(&saved)) return ReportError(*error, err);
    const auto& clients = std::get<std::vector<Illustration>>(saved);
    ReportMaker maker(program.configuration.printing);
    const PrintOverrides& chosen = std::get<PrintOverrides>(overrides);
    if (options.all) return ReportAll(maker, clients, options, chosen, err);
    const auto found = ChooseClient(clients, options.chosen.request());
    if (const auto* error = std::get_if<CommandError>(&found)) return ReportError(*error, err);
    return ReportOne(maker, clients[std::get<std::size_t>(found)], options, chosen, out, err);
}

}  // namespace quorvane::cli
