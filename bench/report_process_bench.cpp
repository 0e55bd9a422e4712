// `quorvane report` as a whole process, the way a script runs it: the
// program started, its libraries loaded, the client file read, the report
// generated and written. One client of twenty 30-year debts, and --all over
// 300 clients (the client list's capacity). The time is the wall time from
// the start of the process to its end.
#include <spawn.h>
#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "illustration/model/illustration.h"
#include "platform/record_file.h"

extern char** environ;

namespace {

using quorvane::illustration::Illustration;

constexpr quorvane::illustration::PrintSettingsBytes kPrintDefaults = {'N', 'N', 1, 0, 1, 0, 1, 0, 1, 0, 'N'};

class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void AddDebt(Illustration& client, int row, const std::string& name, double minimum, double current,
             double balance, double rate) {
    client.SetDebtName(row, name);
    client.SetMinimumPayment(row, minimum);
    client.SetCurrentPayment(row, current);
    client.SetCurrentBalance(row, balance);
    client.SetEffectiveInterestRate(row, rate);
}

// Twenty mortgages a little above the level payment of 30 years at 9 percent.
Illustration TwentyLongTermDebts() {
    Illustration client;
    client.SetDefaults("10/23/92", kPrintDefaults);
    client.SetProducedFor("Twenty Mortgages");
    for (int row = 1; row <= 20; ++row) {
        const double balance = 40000.0 + 1000.0 * row;
        AddDebt(client, row, "Mortgage " + std::to_string(row), balance * 0.0079, balance * 0.0079, balance, 9.0);
    }
    return client;
}

// Clients of three kinds in turn: five debts, three debts, a consolidation.
Illustration ClientNumber(int n) {
    struct DebtRow {
        const char* name;
        double minimum, current, balance, rate;
    };
    static const DebtRow kDebts[] = {{"Visa", 40.00, 75.00, 2450.00, 19.5618},
                                     {"MasterCard", 25.00, 50.00, 1325.50, 17.9},
                                     {"Car Loan", 245.00, 245.00, 8900.00, 9.25},
                                     {"Sears", 20.00, 30.00, 612.35, 21.0},
                                     {"Student Loan", 85.00, 100.00, 6200.00, 8.0}};
    Illustration client;
    client.SetDefaults("10/23/92", kPrintDefaults);
    client.SetProducedFor("Client " + std::to_string(n));
    const int debts = n % 3 == 1 ? 3 : 5;
    for (int row = 1; row <= debts; ++row) {
        const DebtRow& d = kDebts[row - 1];
        AddDebt(client, row, d.name, d.minimum, d.current, d.balance + n % 50, d.rate);
    }
    if (n % 3 == 2) {
        client.SetDebtReductionType(quorvane::illustration::kLoanConsolidation);
        client.SetNewEffectiveRate(11.5);
    }
    return client;
}

bool WriteClients(const std::filesystem::path& folder, const std::vector<Illustration>& clients) {
    const quorvane::platform::RecordFile file(folder, "QUORVANE.DAT", quorvane::illustration::kIllustrationSize);
    for (const Illustration& client : clients)
        if (!file.Append(client.CopyBlockOut()).ok()) return false;
    return true;
}

// Runs the program with these arguments; its exit status, or -1.
int RunProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(QUORVANE_PROGRAM)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, QUORVANE_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void RunEachIteration(benchmark::State& state, const std::vector<std::string>& arguments) {
    for (auto _ : state) {
        const int status = RunProgram(arguments);
        if (status != 0) {
            state.SkipWithError(("the program ended with " + std::to_string(status)).c_str());
            break;
        }
    }
}

void BM_ProcessReportTwentyLongTermDebts(benchmark::State& state) {
    Folder folder;
    if (!WriteClients(folder.path(), {TwentyLongTermDebts()})) state.SkipWithError("cannot write the client file");
    RunEachIteration(state, {"--folder", folder.path().string(), "report", "--client", "Twenty Mortgages",
                             "--output", (folder.path() / "report.txt").string()});
}
BENCHMARK(BM_ProcessReportTwentyLongTermDebts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessReportAllThreeHundredClients(benchmark::State& state) {
    Folder folder;
    std::vector<Illustration> clients;
    for (int n = 1; n <= 300; ++n) clients.push_back(ClientNumber(n));
    if (!WriteClients(folder.path(), clients)) state.SkipWithError("cannot write the client file");
    RunEachIteration(state, {"--folder", folder.path().string(), "report", "--all", "--output",
                             (folder.path() / "reports").string(), "--overwrite"});
    state.counters["clients"] = 300;
}
BENCHMARK(BM_ProcessReportAllThreeHundredClients)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
