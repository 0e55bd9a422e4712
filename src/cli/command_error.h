// How a command ends when it cannot do its work: the process exit code and
// the lines written to standard error.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorvane::cli {

enum ExitCode : int {
    kSuccess = 0,
    kBadUsage = 2,
    kUnknownClient = 3,
    kInvalidClient = 4,     // the debts fail the checks the report screen makes
    kCapacityExceeded = 5,  // the report does not fit in the report store
    kFileProblem = 6,       // a damaged or missing file, or one that cannot be written
};

struct CommandError {
    int exitCode = kBadUsage;
    std::vector<std::string> lines;

    CommandError(int code, std::string line) : exitCode(code), lines{std::move(line)} {}
    CommandError(int code, std::vector<std::string> messageLines)
        : exitCode(code), lines(std::move(messageLines)) {}
};

// A command line the command cannot work with: the command it concerns
// (empty for the program's own options) and where to read how it is used.
inline CommandError UsageError(const std::string& command, const std::string& text) {
    const std::string program = command.empty() ? "quorvane" : "quorvane " + command;
    return CommandError(kBadUsage, {(command.empty() ? "" : command + ": ") + text,
                                    "Try '" + program + " --help' for more information."});
}

}  // namespace quorvane::cli
