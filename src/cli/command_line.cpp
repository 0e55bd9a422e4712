#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include "cli/command_error.h"
#include "cli/command_output.h"
#include "cli/commands.h"
#include "cli/program_folder.h"

namespace quorvane::cli {

namespace {

struct Options {
    std::string folder;
    ReportOptions report;
    CompareOptions compare;
    ClientsOptions clients;
    std::string importFile;
};

void AddReport(CLI::App& app, Options& o) {
    CLI::App* report = app.add_subcommand(
        "report", "Write the report of a saved client, or of every client: as text, CSV, or a PDF with charts");
    report->add_option("--client", o.report.client, "The client's name (Produced For), matched exactly");
    report->add_flag("--all", o.report.all, "Every saved client, one file each in the --output folder");
    report->add_option("--output,-o", o.report.output, "The file (a folder with --all); standard output if not given");
    report->add_option("--format", o.report.format,
                       "text (the report), csv (the schedule), summary-csv, pdf (charts and report) or svg (the chart)")
        ->check(CLI::IsMember({"text", "csv", "summary-csv", "pdf", "svg"}));
    report->add_option("--paper", o.report.paper, "pdf: a4 or letter (default: the locale's paper, else letter)")
        ->check(CLI::IsMember({"a4", "letter"}));
    report->add_flag("--no-charts", o.report.noCharts, "pdf: leave out the first page of charts");
    report->add_option("--pages", o.report.overrides.pages, "both, schedule or summary");
    report->add_option("--dollars", o.report.overrides.dollars, "yes or no: values in whole dollars");
    report->add_option("--cumulative", o.report.overrides.cumulative, "yes or no: cumulative values");
    report->add_option("--basis", o.report.overrides.basis, "calendar or fiscal yearly totals");
    report->add_option("--date-format", o.report.overrides.dateFormat, "1 to 18, or a format such as MM/DD/YY");
    report->add_flag("--overwrite", o.report.overwrite, "With --all: replace report files already in the folder");
}

void AddCompare(CLI::App& app, Options& o) {
    CLI::App* compare = app.add_subcommand(
        "compare", "Compare the ten payoff orders for a client's debts, or what more paid each month buys");
    compare->add_option("--client", o.compare.client, "The client's name (Produced For), matched exactly");
    compare->add_option("--csv", o.compare.csvFile, "A client export (clients --format csv) holding one client");
    compare->add_option("--format", o.compare.format, "text, csv, pdf (chart and table) or svg (the chart)")
        ->check(CLI::IsMember({"text", "csv", "pdf", "svg"}));
    compare->add_option("--extra", o.compare.extra,
                        "Amounts such as 0,50,100: what each more a month buys, under the own and the cheapest method");
    compare->add_option("--paper", o.compare.paper, "pdf: a4 or letter (default: the locale's paper, else letter)")
        ->check(CLI::IsMember({"a4", "letter"}));
    compare->add_option("--output,-o", o.compare.output, "The file; standard output if not given");
}

void AddClients(CLI::App& app, Options& o) {
    CLI::App* clients = app.add_subcommand("clients", "List the saved clients, or export them whole");
    clients->add_option("--format", o.clients.format, "text (the names), csv or json")
        ->check(CLI::IsMember({"text", "csv", "json"}));
    clients->add_option("--output,-o", o.clients.output, "The file; standard output if not given");
    CLI::App* import = app.add_subcommand("import", "Add the clients of a CSV file in the layout of the export");
    import->add_option("FILE", o.importFile, "The CSV file")->required();
}

}  // namespace

CommandLineOutcome RunCommandLine(int argc, const char* const* argv, const char* home, std::ostream& out,
                                  std::ostream& err) {
    CLI::App app{"The Quorvane: debt analysis. Without a command it starts the program on the terminal.",
                 "quorvane"};
    app.fallthrough();
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", std::string(kVersionText));
    Options o;
    app.add_option("--folder", o.folder, "The folder of the program's files (default: $QUORVANE_HOME, else .)");
    AddReport(app, o);
    AddCompare(app, o);
    AddClients(app, o);
    app.footer("Exit codes: 0 done, 2 bad usage, 3 unknown client, 4 client refused by the report checks,\n"
               "5 report beyond capacity, 6 damaged, missing or unwritable file.  See quorvane(1).");

    CommandLineOutcome outcome;
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return outcome;
    } catch (const CLI::CallForVersion&) {
        out << kVersionText << "\n";
        return outcome;
    } catch (const CLI::ParseError& error) {
        err << "quorvane: " << error.what() << "\nRun quorvane --help for more information.\n";
        outcome.exitCode = kBadUsage;
        return outcome;
    }

    const FolderChoice folder = ChooseProgramFolder(o.folder, home);
    outcome.folder = folder.folder;
    if (folder.error) {
        outcome.exitCode = ReportError(*folder.error, err);
        return outcome;
    }
    const auto given = [&](const char* command, const char* option) {
        return app.get_subcommand(command)->count(option) > 0;
    };
    o.report.clientGiven = given("report", "--client");
    o.compare.clientGiven = given("compare", "--client");
    if (app.got_subcommand("report")) {
        outcome.exitCode = RunReport(folder.folder, o.report, out, err);
    } else if (app.got_subcommand("compare")) {
        outcome.exitCode = RunCompare(folder.folder, o.compare, out, err);
    } else if (app.got_subcommand("clients")) {
        outcome.exitCode = RunClients(folder.folder, o.clients, out, err);
    } else if (app.got_subcommand("import")) {
        outcome.exitCode = RunImport(folder.folder, o.importFile, out, err);
    } else {
        outcome.runInteractive = true;
    }
    return outcome;
}

}  // namespace quorvane::cli
