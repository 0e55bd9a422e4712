// The commands of the command line. Each returns the process exit code
// and writes its text to `out` (or the --output file) and its errors to `err`.
#pragma once

#include <chrono>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

#include "cli/client_choice.h"
#include "cli/print_override_options.h"

namespace quorvane::cli {

// --client NAME and --record N of report and compare.
struct ClientOptions {
    std::string client;  // UTF-8, as typed
    bool clientGiven = false;  // an empty name is a name like any other
    int record = 0;            // 0: not given
    bool given() const { return clientGiven || record != 0; }
    ClientRequest request() const {
        ClientRequest request;
        if (clientGiven) request.name = client;
        if (record != 0) request.record = record;
        return request;
    }
};

struct ReportOptions {
    ClientOptions chosen;
    bool all = false;
    std::string output;  // a file, or with `all` a folder; empty or "-": standard output
    std::string format = "text";  // text, csv (the schedule), summary-csv, pdf, svg (the chart)
    PrintOverrideTexts overrides;
    bool overwrite = false;  // with `all`: replace report files already in the folder
    std::string paper;       // pdf: a4 or letter; empty: the locale's
    bool noCharts = false;   // pdf: without the first page of charts
    std::chrono::milliseconds lockWait{10000};  // --wait
};
int RunReport(const std::filesystem::path& folder, const ReportOptions& options, std::ostream& out,
              std::ostream& err);

struct CompareOptions {
    ClientOptions chosen;
    std::string csvFile;  // a client export holding one client, instead of a saved client
    std::string format = "text";  // text, csv, pdf or svg
    std::string output;
    std::string extra;  // "0,50,100": what these extra monthly amounts buy, instead of the orders
    std::string paper;  // pdf: a4 or letter; empty: the locale's
    std::chrono::milliseconds lockWait{10000};
};
int RunCompare(const std::filesystem::path& folder, const CompareOptions& options, std::ostream& out,
               std::ostream& err);

struct ClientsOptions {
    std::string format = "text";  // text (the names), csv or json
    std::string output;
    std::chrono::milliseconds lockWait{10000};
};
int RunClients(const std::filesystem::path& folder, const ClientsOptions& options, std::ostream& out,
               std::ostream& err);

struct ImportOptions {
    std::string file;  // CSV or JSON, in the layout of the export; "-" is standard input
    bool dryRun = false;  // check the file, add nothing
    std::chrono::milliseconds lockWait{10000};
};
int RunImport(const std::filesystem::path& folder, const ImportOptions& options, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace quorvane::cli
