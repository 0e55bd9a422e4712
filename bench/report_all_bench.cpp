// `quorvane report --all` over a client file of 300 saved clients (the
// client list's capacity): reading the file, validating, generating and
// writing one report file per client. Meant to stay well under a second.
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

// One debt row of the sample table, in the order of the Illustration setters used to fill it.
struct DebtRow {
    const char* name;
    double minimum, current, balance, rate;
};

// Clients of three kinds in turn: five debts, three debts, a consolidation.
Illustration ClientNumber(int n) {
    // The rows are used in order, so a three-debt client gets Visa, MasterCard and Car Loan only.
    static const DebtRow kDebts[] = {{"Visa", 40.00, 75.00, 2450.00, 19.5618},
                                     {"MasterCard", 25.00, 50.00, 1325.50, 17.9},
                                     {"Car Loan", 245.00, 245.00, 8900.00, 9.25},
                                     {"Sears", 20.00, 30.00, 612.35, 21.0},
                                     {"Student Loan", 85.00, 100.00, 6200.00, 8.0}};
    Illustration client;
    client.SetDefaults("10/23/92", kPrintDefaults);
    client.SetProducedFor("Client " + std::to_string(n));
    // For example, n = 1 gives three debts, n = 2 five debts plus a consolidation, and n = 3 five
    // debts with no consolidation.
    const int debts = n % 3 == 1 ? 3 : 5;
    for (int row = 1; row <= debts; ++row) {
        const DebtRow& d = kDebts[row - 1];
        client.SetDebtName(row, d.name);
        client.SetMinimumPayment(row, d.minimum);
        client.SetCurrentPayment(row, d.current);
        // Every balance rises by n % 50, so client 57 owes 2,457.00 on Visa and 8,907.00 on the
        // car loan.
        client.SetCurrentBalance(row, d.balance + n % 50);
        client.SetEffectiveInterestRate(row, d.rate);
    }
    if (n % 3 == 2) {
        client.SetDebtReductionType(quorvane::illustration::kLoanConsolidation);
        client.SetNewEffectiveRate(11.5);
    }
    return client;
}

// The client file is built once before the timing loop, so only the command itself is timed. A
// failed Append marks the run as failed, but the loop still tries the remaining clients.
void BM_ReportAllThreeHundredClients(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    const quorvane::platform::RecordFile file(folder, "QUORVANE.DAT", quorvane::illustration::kIllustrationSize);
    for (int n = 1; n <= 300; ++n) {
        if (!file.Append(ClientNumber(n).CopyBlockOut()).ok()) state.SkipWithError("cannot write the client file");
    }
    const std::string folderText = folder.string();
    const std::string reports = (folder / "reports").string();
    // The count of 8 passed to RunCommandLine below must match this array's length if any argument
    // is added or removed.
    const char* argv[] = {"quorvane", "--folder", folderText.c_str(), "report", "--all",
                          "--output", reports.c_str(), "--overwrite"};
    for (auto _ : state) {
        std::ostringstream out, err;
        const auto outcome = quorvane::cli::RunCommandLine(8, argv, nullptr, out, err);
        if (outcome.exitCode != 0) state.SkipWithError(err.str().c_str());
    }
    state.counters["clients"] = 300;
    // The folder is removed only after the loop, so every iteration writes into the same reports
    // folder.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReportAllThreeHundredClients)->Unit(benchmark::kMillisecond);

}  // namespace
