// The drawn outputs: `report --format pdf` for the heaviest client (twenty
// 30-year debts; its summary pages, since the whole report is beyond the
// report capacity) and for a typical five-debt plan, and `report --all
// --format pdf` over 300 clients. One PDF is meant to take well under
// 100 ms, the 300 a few seconds.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "illustration/model/illustration.h"
#include "platform/record_file.h"
#include "bench_support.h"

namespace {

using namespace quorvane::bench;  // NOLINT: the benchmarks' shared helpers

using quorvane::illustration::Illustration;

// Builds twenty debts whose balances step by 1,000 from 41,000 (row 1) to 60,000 (row 20), each at
// 9 percent with a monthly payment of 0.79 percent of its balance; row 1, for example, pays 41,000
// × 0.0079 = 323.90. The "Twenty" set here is the name the benchmark passes to --client.
Illustration TwentyLongTermDebts() {
    Illustration client;
    client.SetDefaults("10/23/92", kPrintDefaults);
    client.SetProducedFor("Twenty");
    for (int row = 1; row <= 20; ++row) {
        const double balance = 40000.0 + 1000.0 * row;
        AddDebt(client, row, "Mortgage " + std::to_string(row), balance * 0.0079, balance * 0.0079, balance, 9.0);
    }
    return client;
}

// Clients of three kinds in turn: five debts, three debts, a consolidation.
Illustration ClientNumber(int n) {
    Illustration client;
    client.SetDefaults("10/23/92", kPrintDefaults);
    client.SetProducedFor("Client " + std::to_string(n));
    // Only Visa's balance varies with n, by n % 50, so client 53 owes 2,453.00 on it.
    AddDebt(client, 1, "Visa", 40.00, 75.00, 2450.00 + n % 50, 19.5618);
    AddDebt(client, 2, "MasterCard", 25.00, 50.00, 1325.50, 17.9);
    AddDebt(client, 3, "Car Loan", 245.00, 245.00, 8900.00, 9.25);
    // The kind comes from n % 3: n = 1 gives three debts, n = 2 five with a consolidation at 11.5,
    // and n = 3 five with no consolidation.
    if (n % 3 != 1) {
        AddDebt(client, 4, "Sears", 20.00, 30.00, 612.35, 21.0);
        AddDebt(client, 5, "Student Loan", 85.00, 100.00, 6200.00, 8.0);
    }
    if (n % 3 == 2) {
        client.SetDebtReductionType(quorvane::illustration::kLoanConsolidation);
        client.SetNewEffectiveRate(11.5);
    }
    return client;
}

// Holds a fresh temporary folder holding QUORVANE.DAT, with one record of kIllustrationSize bytes
// per client in the order given; the destructor removes the folder and everything written into it.
class ClientFolder {
public:
    explicit ClientFolder(const std::vector<Illustration>& clients) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        const quorvane::platform::RecordFile file(path_, "QUORVANE.DAT", quorvane::illustration::kIllustrationSize);
        // The && stops at the first failed Append, so no later client is written and ok() stays
        // false.
        for (const Illustration& client : clients) ok_ = ok_ && file.Append(client.CopyBlockOut()).ok();
    }
    ~ClientFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    bool ok() const { return ok_; }

private:
    std::filesystem::path path_;
    bool ok_ = true;
};

// The argv pointers point into words, which outlives the loop. Each iteration runs the whole
// command line in this process with fresh output streams and rewrites the same output path. A
// nonzero exit marks the benchmark as failed with the command's error text.
void RunCommand(benchmark::State& state, const std::vector<std::string>& words) {
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    for (auto _ : state) {
        std::ostringstream out, err;
        const auto outcome =
            quorvane::cli::RunCommandLine(static_cast<int>(argv.size()), argv.data(), nullptr, out, err);
        if (outcome.exitCode != 0) state.SkipWithError(err.str().c_str());
    }
}

void BM_PdfOfTwentyThirtyYearDebts(benchmark::State& state) {
    const ClientFolder folder({TwentyLongTermDebts()});
    // If this skips before RunCommand, the timing loop is not entered and nothing is measured.
    if (!folder.ok()) state.SkipWithError("cannot write the client file");
    RunCommand(state, {"quorvane", "--folder", folder.path().string(), "report", "--client", "Twenty", "--pages",
                       "summary", "--format", "pdf", "--paper", "a4", "-o", (folder.path() / "plan.pdf").string()});
}
BENCHMARK(BM_PdfOfTwentyThirtyYearDebts)->Unit(benchmark::kMillisecond);

void BM_PdfOfFiveDebts(benchmark::State& state) {
    // Client 3 has n % 3 == 0, so it is the plain five-debt plan; with no --pages the whole report
    // is drawn.
    const ClientFolder folder({ClientNumber(3)});
    if (!folder.ok()) state.SkipWithError("cannot write the client file");
    RunCommand(state, {"quorvane", "--folder", folder.path().string(), "report", "--client", "Client 3", "--format",
                       "pdf", "--paper", "a4", "-o", (folder.path() / "plan.pdf").string()});
}
BENCHMARK(BM_PdfOfFiveDebts)->Unit(benchmark::kMillisecond);

void BM_PdfOfThreeHundredClients(benchmark::State& state) {
    std::vector<Illustration> clients;
    for (int n = 1; n <= 300; ++n) clients.push_back(ClientNumber(n));
    const ClientFolder folder(clients);
    if (!folder.ok()) state.SkipWithError("cannot write the client file");
    // --all takes an output folder rather than a single file, here a reports folder inside the
    // client folder.
    RunCommand(state, {"quorvane", "--folder", folder.path().string(), "report", "--all", "--format", "pdf", "--paper",
                       "a4", "--overwrite", "-o", (folder.path() / "reports").string()});
    state.counters["clients"] = 300;
}
// Only one iteration runs, because a single pass already reports on all 300 clients.
BENCHMARK(BM_PdfOfThreeHundredClients)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
