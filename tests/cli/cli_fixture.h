// A folder of the program's files for the command-line tests: clients
// saved straight into QUORVANE.DAT, and the command line run on argument
// lists with its output and errors captured.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../analysis/report_fixtures.h"
#include "cli/command_line.h"
#include "illustration/model/illustration.h"
#include "platform/record_file.h"
#include "temp_folder.h"

namespace quorvane::cli::testing {

using Debt = analysis::testing::DebtRow;

// A client with the report defaults of a new configuration.
inline illustration::Illustration MakeClient(const std::string& name, const std::vector<Debt>& debts,
                                             const std::string& startDate = "10/23/92") {
    // Starts from the shared analysis fixture's illustration and then overwrites title,
    // produced-for and produced-by. Tests that select a client with `--client <name>` or read the
    // `clients` listing find it under `name`.
    illustration::Illustration client = analysis::testing::MakeIllustration(debts, startDate);
    client.SetTitle("Debt Reduction Proposal");
    client.SetProducedFor(name);
    client.SetProducedBy("An Adviser");
    return client;
}

inline std::vector<Debt> FiveDebts() { return analysis::testing::FiveTypicalDebts(); }

// The rows keep this order: Gold Card, Department Store, Furniture. Tests rely on it for debt row
// numbers (row 2 is Department Store), for CSV line numbers and for the expected payoff order of
// method 2.
inline std::vector<Debt> ThreeDebts() {
    return {{"Gold Card", 25.00, 40.00, 400.00, 18.0},
            {"Department Store", 45.00, 45.00, 1200.00, 21.5},
            {"Furniture", 60.00, 75.00, 2300.00, 12.0}};
}

// Builds five debts under loan consolidation with the automatic method at an 11.5 new effective
// rate. Callers usually go on to set a priority method of their own.
inline illustration::Illustration Consolidation(const std::string& name) {
    illustration::Illustration client = MakeClient(name, FiveDebts());
    client.SetDebtReductionType(illustration::kLoanConsolidation);
    client.SetConsolidateMethod(illustration::kConsolidateAutomatic);
    client.SetNewEffectiveRate(11.5);
    return client;
}

// Reads in binary so CR LF and non-ASCII bytes are compared exactly as written. The two iterators
// read to end of file, so a file that cannot be opened gives an empty string.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes in binary, so text such as "name,balance\r\nVisa,100\r\n" reaches the import with its CR
// LF unchanged.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The outcome of one run of the command line: its exit code and everything it wrote to standard
// output and to standard error.
struct CommandRun {
    int exitCode = 0;
    std::string out;
    std::string err;
};

class CliTest : public ::testing::Test {
protected:
    const std::filesystem::path& folder() const { return temp.path(); }
    std::filesystem::path Path(const std::string& name) const { return temp.path() / name; }

    // Appends one fixed-size block of kIllustrationSize bytes to QUORVANE.DAT in the test folder.
    // Clients are saved in call order, which is the record order the commands read.
    void Save(const illustration::Illustration& client) {
        const platform::RecordFile file(folder(), "QUORVANE.DAT", illustration::kIllustrationSize);
        const illustration::IllustrationBlock block = client.CopyBlockOut();
        ASSERT_TRUE(file.Append(block).ok());
    }

    // quorvane --folder <the test folder> <arguments>
    CommandRun Command(std::initializer_list<std::string> arguments) {
        // Every command built here starts as `quorvane --folder <test folder>`, so it reads and
        // writes only the test's own QUORVANE.DAT.
        std::vector<std::string> words{"quorvane", "--folder", folder().string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return CommandWithoutFolder(words);
    }

    // The argv pointers point into `words`, which the caller keeps alive for the whole call.
    // `input` is copied into a fresh stream on each call, so every command reads the whole of
    // `input` from its start. `home` is passed through unchanged, with null as the default.
    CommandRun CommandWithoutFolder(const std::vector<std::string>& words, const char* home = nullptr) {
        std::vector<const char*> argv;
        for (const std::string& word : words) argv.push_back(word.c_str());
        std::istringstream in(input);
        std::ostringstream out, err;
        const CommandLineOutcome outcome =
            RunCommandLine(static_cast<int>(argv.size()), argv.data(), home, in, out, err);
        // Kept for tests that need more of the outcome than the exit code and the two texts.
        lastOutcome = outcome;
        return {outcome.exitCode, out.str(), err.str()};
    }

    quorvane::testing::TempFolder temp;
    CommandLineOutcome lastOutcome;
    // Empty unless a test sets it; `import -` reads its file from here.
    std::string input;  // what the commands read as standard input
};

}  // namespace quorvane::cli::testing
