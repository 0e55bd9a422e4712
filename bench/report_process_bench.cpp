// `quorvane report` as a whole process, the way a script runs it: the
// program started, its libraries loaded, the client file read, the report
// generated and written. A client of twenty 30-year debts (its summary
// pages: the whole report would pass the 1,260-line capacity, though all
// twenty schedules are still computed), one of ten (the whole report, at
// the capacity), and --all over 300 clients (the client list's capacity).
// The time is the wall time from the start of the process to its end.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "illustration/model/illustration.h"
#include "platform/record_file.h"
#include "bench_support.h"

extern char** environ;

namespace {

using namespace quorvane::bench;  // NOLINT: the benchmarks' shared helpers

using quorvane::illustration::Illustration;

// Mortgages a little above the level payment of 30 years at 9 percent.
Illustration LongTermDebts(int count) {
    Illustration client;
    client.SetDefaults("10/23/92", kPrintDefaults);
    client.SetProducedFor("Mortgages");
    for (int row = 1; row <= count; ++row) {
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

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Runs the program with these arguments; its exit status, or -1. Adds the
// processor time it used to cpuSeconds.
int RunProgram(const std::vector<std::string>& arguments, double& cpuSeconds) {
    std::vector<char*> argv{const_cast<char*>(QUORVANE_PROGRAM)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, QUORVANE_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return -1;
    cpuSeconds += Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    return WEXITSTATUS(status);
}

// The wall time of each run; the counter cpu_ms is the processor time the
// program itself used per run (user and system), steadier on a busy machine.
void RunEachIteration(benchmark::State& state, const std::vector<std::string>& arguments) {
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        const int status = RunProgram(arguments, cpuSeconds);
        if (status != 0) {
            state.SkipWithError(("the program ended with " + std::to_string(status)).c_str());
            break;
        }
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1000.0, benchmark::Counter::kAvgIterations);
}

void RunReportOf(benchmark::State& state, const Illustration& client, const std::string& pages) {
    Folder folder;
    if (!WriteClients(folder.path(), {client})) state.SkipWithError("cannot write the client file");
    RunEachIteration(state, {"--folder", folder.path().string(), "report", "--client", client.ProducedFor(),
                             "--pages", pages, "--output", (folder.path() / "report.txt").string()});
}

void BM_ProcessReportTwentyLongTermDebts(benchmark::State& state) {
    RunReportOf(state, LongTermDebts(20), "summary");
}
BENCHMARK(BM_ProcessReportTwentyLongTermDebts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessReportTenLongTermDebts(benchmark::State& state) { RunReportOf(state, LongTermDebts(10), "both"); }
BENCHMARK(BM_ProcessReportTenLongTermDebts)->Unit(benchmark::kMillisecond)->UseRealTime();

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
