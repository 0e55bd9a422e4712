// The command line of the program. Without a command the program runs on
// the terminal as always; with one it works without a screen:
//
//   quorvane [--folder DIR]                       the interactive program
//   quorvane report  (--client NAME | --all) ...  reports of saved clients
//   quorvane compare (--client NAME | --csv FILE) the ten payoff orders
//   quorvane clients [--format text|csv|json]     the saved clients
//   quorvane import [--dry-run] FILE              adds clients (CSV or JSON)
//
// Exit codes: 0 done, 2 bad usage, 3 unknown client (or a name several
// clients share), 4 a client the report checks refuse, 5 a report beyond
// the report capacity, 6 a damaged, missing or unwritable file.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>
#include <string_view>

namespace quorvane::cli {

inline constexpr std::string_view kVersionText = "The Quorvane 1.21r";

struct CommandLineOutcome {
    bool runInteractive = false;  // no command given: start the program
    std::filesystem::path folder;  // the folder of the program's files
    int exitCode = 0;              // when a command ran (or the line was refused)
};

// `home` is the value of QUORVANE_HOME (null when unset); `in` is what
// "import -" reads.
CommandLineOutcome RunCommandLine(int argc, const char* const* argv, const char* home, std::istream& in,
                                  std::ostream& out, std::ostream& err);
// As above with nothing on standard input.
CommandLineOutcome RunCommandLine(int argc, const char* const* argv, const char* home, std::ostream& out,
                                  std::ostream& err);

}  // namespace quorvane::cli
