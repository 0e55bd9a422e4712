// The commands of the command line. Each returns the process exit code
// and writes its text to `out` (or the --output file) and its errors to `err`.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "cli/print_override_options.h"

namespace quorvane::cli {

struct ReportOptions {
    std::string client;  // UTF-8, as typed
    bool clientGiven = false;  // an empty name is a name like any other
    bool all = false;
    std::string output;  // a file, or with `all` a folder; empty: standard output
    std::string format = "text";  // text, csv (the schedule), summary-csv, pdf, svg (the chart)
    PrintOverrideTexts overrides;
    bool overwrite = false;  // with `all`: replace report files already in the folder
    std::string paper;       // pdf: a4 or letter; empty: the locale's
    bool noCharts = false;   // pdf: without the first page of charts
};
int RunReport(const std::filesystem::path& folder, const ReportOptions& options, std::ostream& out,
              std::ostream& err);

struct CompareOptions {
    std::string client;
    bool clientGiven = false;
    std::string csvFile;  // a client export holding one client, instead of a saved client
    std::string format = "text";  // text, csv, pdf or svg
    std::string output;
    std::string extra;  // "0,50,100": what these extra monthly amounts buy, instead of the orders
    std::string paper;  // pdf: a4 or letter; empty: the locale's
};
int RunCompare(const std::filesystem::path& folder, const CompareOptions& options, std::ostream& out,
               std::ostream& err);

struct ClientsOptions {
    std::string format = "text";  // text (the names), csv or json
    std::string output;
};
int RunClients(const std::filesystem::path& folder, const ClientsOptions& options, std::ostream& out,
               std::ostream& err);

int RunImport(const std::filesystem::path& folder, const std::string& csvFile, std::ostream& out, std::ostream& err);

}  // namespace quorvane::cli
