/*
 * Parses the command line with CLI11 and runs one of the four commands, or tells the caller to
 * start the interactive program. RunCommandLine builds the option tree, with every value going
 * into one Options through an OptionTable that also serves shell completion. It handles the hidden
 * completion command and misplaced --version before parsing, and turns help, version and parse
 * errors into output and exit codes. It then refuses pointless option combinations. Only after
 * that does it choose the program folder, copy the lock wait to every command's options and, for a
 * command, enter the folder as a shared user before running the command.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sstream>

#include "cli/command_error.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/completion.h"
#include "cli/option_table.h"
#include "cli/program_folder.h"
#include "cli/saved_clients.h"
#include "platform/cp437.h"
#include "platform/leftover_files.h"

namespace quorvane::cli {

namespace {

// Holds the values of every command's options; only the parsed command's values are used.
struct Options {
    std::string folder;
    double waitSeconds = 10;
    ReportOptions report;
    CompareOptions compare;
    ClientsOptions clients;
    ImportOptions import;
};

// --client and --record are shared by report and compare; a record number must be positive.
void AddClientChoice(OptionTable& table, CLI::App& command, ClientOptions& chosen) {
    table.Add(command, "--client", chosen.client, "The client's name (Produced For), matched exactly",
              {ValueKind::ClientName, {}});
    table.Add(command, "--record", chosen.record,
              "The client's record number in the client file (to choose among clients of one name)",
              {ValueKind::RecordNumber, {}})
        ->check(CLI::PositiveNumber);
}

void AddReport(CLI::App& app, OptionTable& table, Options& o) {
    CLI::App* report = app.add_subcommand(
        "report", "Write the report of a saved client, or of every client: as text, CSV, or a PDF with charts");
    AddClientChoice(table, *report, o.report.chosen);
    table.AddFlag(*report, "--all", o.report.all, "Every saved client, one file each in the --output folder");
    table.Add(*report, "--output,-o", o.report.output,
              "The file (a folder with --all), replaced if it exists; - or none: standard output",
              {ValueKind::File, {}});
    table.AddChoice(*report, "--format", o.report.format,
                    "text (the report), csv (the schedule), summary-csv, pdf (charts and report) or svg (the chart)",
                    {"text", "csv", "summary-csv", "pdf", "svg"});
    table.AddChoice(*report, "--paper", o.report.paper, "pdf: a4 or letter (default: the locale's paper, else letter)",
                    {"a4", "letter"});
    table.AddFlag(*report, "--no-charts", o.report.noCharts, "pdf: leave out the first page of charts");
    // The print settings are read (with their own messages) by ReadPrintOverrides.
    table.Add(*report, "--pages", o.report.overrides.pages, "both, schedule or summary",
              {ValueKind::Choice, {"both", "schedule", "summary"}});
    table.Add(*report, "--dollars", o.report.overrides.dollars, "yes or no: values in whole dollars",
              {ValueKind::Choice, {"yes", "no"}});
    table.Add(*report, "--cumulative", o.report.overrides.cumulative, "yes or no: cumulative values",
              {ValueKind::Choice, {"yes", "no"}});
    table.Add(*report, "--basis", o.report.overrides.basis, "calendar or fiscal yearly totals",
              {ValueKind::Choice, {"calendar", "fiscal"}});
    table.Add(*report, "--date-format", o.report.overrides.dateFormat, "1 to 18, or a format such as MM/DD/YY");
    table.AddFlag(*report, "--overwrite", o.report.overwrite, "With --all: replace report files already in the folder");
}

void AddCompare(CLI::App& app, OptionTable& table, Options& o) {
    CLI::App* compare = app.add_subcommand(
        "compare", "Compare the ten payoff orders for a client's debts, or what more paid each month buys");
    AddClientChoice(table, *compare, o.compare.chosen);
    table.Add(*compare, "--csv", o.compare.csvFile, "A client export (clients --format csv) holding one client",
              {ValueKind::File, {}});
    table.AddChoice(*compare, "--format", o.compare.format, "text, csv, pdf (chart and table) or svg (the chart)",
                    {"text", "csv", "pdf", "svg"});
    table.Add(*compare, "--extra", o.compare.extra,
              "Amounts such as 0,50,100: what each more a month buys, under the own and the cheapest method");
    table.AddChoice(*compare, "--paper", o.compare.paper, "pdf: a4 or letter (default: the locale's paper, else letter)",
                    {"a4", "letter"});
    table.Add(*compare, "--output,-o", o.compare.output, "The file, replaced if it exists; - or none: standard output",
              {ValueKind::File, {}});
}

// Adds both the clients command and the import command.
void AddClients(CLI::App& app, OptionTable& table, Options& o) {
    CLI::App* clients = app.add_subcommand("clients", "List the saved clients, or export them whole");
    table.AddChoice(*clients, "--format", o.clients.format, "text (the names), csv or json", {"text", "csv", "json"});
    table.Add(*clients, "--output,-o", o.clients.output, "The file, replaced if it exists; - or none: standard output",
              {ValueKind::File, {}});
    CLI::App* import = app.add_subcommand("import", "Add the clients of a CSV or JSON file in the layout of the export");
    table.Add(*import, "FILE", o.import.file, "The file (CSV or JSON, told apart by content); - is standard input",
              {ValueKind::File, {}})
        ->required();
    table.AddFlag(*import, "--dry-run", o.import.dryRun, "Check the file and say what would be added; add nothing");
}

// An option given where it can change nothing is more likely a mistake
// than a wish: the command refuses it rather than ignore it.
struct PointlessOption {
    const char* command;
    const char* option;
    // Returns true when, given the other values, the option can change nothing.
    std::function<bool(const Options&)> pointless;
    const char* reason;
};

// Both CSV report formats leave out the print settings.
bool CsvFormat(const Options& o) { return o.report.format == "csv" || o.report.format == "summary-csv"; }

const std::vector<PointlessOption>& PointlessOptions() {
    static const std::vector<PointlessOption> rules{
        {"report", "--overwrite", [](const Options& o) { return !o.report.all; }, "works only with --all"},
        {"report", "--record", [](const Options& o) { return o.report.all; }, "cannot be given with --all"},
        {"report", "--pages", CsvFormat, "sets a print setting, which the CSV formats do not use"},
        {"report", "--dollars", CsvFormat, "sets a print setting, which the CSV formats do not use"},
        {"report", "--cumulative", CsvFormat, "sets a print setting, which the CSV formats do not use"},
        {"report", "--basis", CsvFormat, "sets a print setting, which the CSV formats do not use"},
        {"report", "--date-format", CsvFormat, "sets a print setting, which the CSV formats do not use"},
        {"compare", "--record", [](const Options& o) { return !o.compare.csvFile.empty(); },
         "chooses a saved client and cannot be given with --csv"},
    };
    return rules;
}

// A rule applies only when its command was parsed and the option was given; the first rule that
// matches wins. For example, "report --format csv --pages both" gives "report: --pages sets a
// print setting, which the CSV formats do not use" with exit code 2.
std::optional<CommandError> CheckCombinations(CLI::App& app, const Options& o) {
    for (const PointlessOption& rule : PointlessOptions()) {
        CLI::App* command = app.get_subcommand(rule.command);
        if (command->parsed() && command->count(rule.option) > 0 && rule.pointless(o))
            return UsageError(rule.command, std::string(rule.option) + " " + rule.reason);
    }
    return std::nullopt;
}

// The program's own lines (help, version, completions) on standard output;
// a failed write is an error like any other.
int WriteText(const std::string& text, std::ostream& out, std::ostream& err) {
    if (auto error = WriteOutput("", text, out)) return ReportError(*error, err);
    return kSuccess;
}

// The message names the last command parsed, or no command for an error in the program's own
// options.
CommandError ParseFailure(CLI::App& app, const CLI::ParseError& error) {
    const std::vector<CLI::App*> commands = app.get_subcommands();
    const std::string command = commands.empty() ? "" : commands.back()->get_name();
    return UsageError(command, error.what());
}

// Serves completion only: a folder that cannot be chosen gives no names. Names come in list order,
// and std::unique removes only repeats that stand next to each other.
std::vector<std::string> SavedNames(const std::string& folderOption, const char* home) {
    const FolderChoice folder = ChooseProgramFolder(folderOption, home);
    if (folder.error) return {};
    const SavedClients saved = ReadSavedClients(folder.folder);
    std::vector<std::string> names;
    for (const std::size_t i : ClientListOrder(saved.clients))
        names.push_back(platform::cp437::ToUtf8(saved.clients[i].ProducedFor()));
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

int Complete(const CLI::App& app, const OptionTable& table, int argc, const char* const* argv, const char* home,
             std::ostream& out, std::ostream& err) {
    // Skips the program name and the completion command word; the caller has already checked that
    // argc is at least 2.
    const std::vector<std::string> words(argv + 2, argv + argc);
    std::string text;
    const auto names = [home](const std::string& folderOption) { return SavedNames(folderOption, home); };
    for (const std::string& word : CompletionsFor(app, table, words, names)) text += word + "\n";
    return WriteText(text, out, err);
}

// --version may follow the program's own options but nothing may follow it.
bool WordsAfterVersion(int argc, const char* const* argv) {
    // Only the first "--version" counts: "quorvane --folder x --version" passes, while "quorvane
    // --version report" is refused.
    const auto* version =
        std::find_if(argv + 1, argv + argc, [](const char* word) { return std::strcmp(word, "--version") == 0; });
    return version != argv + argc && version + 1 != argv + argc;
}

}  // namespace

CommandLineOutcome RunCommandLine(int argc, const char* const* argv, const char* home, std::istream& in,
                                  std::ostream& out, std::ostream& err) {
    CLI::App app{"The Quorvane: debt analysis. Without a command it starts the program on the terminal.",
                 "quorvane"};
    // With fallthrough, a command can pass options it does not know, such as --folder, on to the
    // program's own options.
    app.fallthrough();
    // Zero commands is allowed and means the interactive program.
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", std::string(kVersionText));
    Options o;
    OptionTable table;
    table.Add(app, "--folder", o.folder, "The folder of the program's files (default: $QUORVANE_HOME, else .)",
              {ValueKind::Folder, {}});
    table.Add(app, "--wait", o.waitSeconds,
              "Seconds to wait while another program is saving to a file (default 10); then exit 6",
              {ValueKind::Text, {}})
        ->check(CLI::Range(0.0, 86400.0));
    AddReport(app, table, o);
    AddCompare(app, table, o);
    AddClients(app, table, o);
    // Asked by the shell completion scripts; not shown in the help.
    app.add_subcommand(kCompleteCommand, "")->group("");
    app.footer("Exit codes: 0 done, 2 bad usage, 3 unknown client (or a name several share), 4 client\n"
               "refused by the report checks, 5 report beyond capacity, 6 damaged, missing or unwritable\n"
               "file.  - is standard output for -o and standard input for import.  See quorvane(1).");

    CommandLineOutcome outcome;
    // Completion is handled before parsing, so the partial words are never parsed as a command
    // line.
    if (argc >= 2 && std::strcmp(argv[1], kCompleteCommand) == 0) {
        outcome.exitCode = Complete(app, table, argc, argv, home, out, err);
        return outcome;
    }
    if (WordsAfterVersion(argc, argv)) {
        outcome.exitCode = ReportError(UsageError("", "--version takes no arguments after it"), err);
        return outcome;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        const std::vector<CLI::App*> commands = app.get_subcommands();
        outcome.exitCode = WriteText(commands.empty() ? app.help() : commands.back()->help(), out, err);
        return outcome;
    } catch (const CLI::CallForVersion&) {
        outcome.exitCode = WriteText(std::string(kVersionText) + "\n", out, err);
        return outcome;
    } catch (const CLI::ParseError& error) {
        outcome.exitCode = ReportError(ParseFailure(app, error), err);
        return outcome;
    }
    // Combinations are checked only once parsing has succeeded, since the rules read the parsed
    // values.
    if (auto error = CheckCombinations(app, o)) {
        outcome.exitCode = ReportError(*error, err);
        return outcome;
    }

    const FolderChoice folder = ChooseProgramFolder(o.folder, home);
    // The folder is recorded in the outcome even when choosing it failed.
    outcome.folder = folder.folder;
    if (folder.error) {
        outcome.exitCode = ReportError(*folder.error, err);
        return outcome;
    }
    // Seconds become whole milliseconds, truncated: 2.5 gives 2500 ms and 0.0004 gives 0.
    const std::chrono::milliseconds wait{static_cast<long long>(o.waitSeconds * 1000)};
    o.report.lockWait = o.compare.lockWait = o.clients.lockWait = o.import.lockWait = wait;
    // Records whether --client was given at all, which the value alone cannot show.
    o.report.chosen.clientGiven = app.get_subcommand("report")->count("--client") > 0;
    o.compare.chosen.clientGiven = app.get_subcommand("compare")->count("--client") > 0;
    // A command is a program at work in the folder like the interactive
    // one: others must not take its files for a killed program's leftovers.
    // A folder nobody may lock (read-only media) is still read.
    platform::FileResult<platform::FileLock> inUse = platform::FileLock{};
    // The lock is held until this function returns, so it covers the whole command; the
    // interactive path does not take it here.
    if (!app.get_subcommands().empty()) inUse = platform::EnterSharedFolder(folder.folder);
    if (app.got_subcommand("report")) {
        outcome.exitCode = RunReport(folder.folder, o.report, out, err);
    } else if (app.got_subcommand("compare")) {
        outcome.exitCode = RunCompare(folder.folder, o.compare, out, err);
    } else if (app.got_subcommand("clients")) {
        outcome.exitCode = RunClients(folder.folder, o.clients, out, err);
    } else if (app.got_subcommand("import")) {
        outcome.exitCode = RunImport(folder.folder, o.import, in, out, err);
    } else {
        // Without a command, nothing is run here, and the caller is told to start the interactive
        // program.
        outcome.runInteractive = true;
    }
    return outcome;
}

CommandLineOutcome RunCommandLine(int argc, const char* const* argv, const char* home, std::ostream& out,
                                  std::ostream& err) {
    // Without an input stream, import from "-" reads an empty stream.
    std::istringstream nothing;
    return RunCommandLine(argc, argv, home, nothing, out, err);
}

}  // namespace quorvane::cli
