// Report generation: a typical five-debt payoff plan, and the heaviest case,
// twenty 30-year debts whose report reaches the 1,260-line capacity.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analysis/report_generation.h"
#include "illustration/model/illustration.h"
#include "bench_support.h"

namespace {

using namespace quorvane::bench;  // NOLINT: the benchmarks' shared helpers

using quorvane::analysis::GenerateReport;
using quorvane::analysis::ReportProgress;
using quorvane::analysis::ReportSettings;
using quorvane::analysis::ReportWorkspace;
using quorvane::illustration::Illustration;

// Sets a title rather than a produced-for name, since the report is generated directly and no
// client is looked up by name.
Illustration TypicalFiveDebts() {
    Illustration illustration;
    illustration.SetDefaults("10/23/92", kPrintDefaults);
    illustration.SetTitle("Debt Reduction Proposal");
    AddDebt(illustration, 1, "Visa", 40.00, 75.00, 2450.00, 19.5618);
    AddDebt(illustration, 2, "MasterCard", 25.00, 50.00, 1325.50, 17.9);
    AddDebt(illustration, 3, "Car Loan", 245.00, 245.00, 8900.00, 9.25);
    AddDebt(illustration, 4, "Sears", 20.00, 30.00, 612.35, 21.0);
    AddDebt(illustration, 5, "Student Loan", 85.00, 100.00, 6200.00, 8.0);
    return illustration;
}

// Twenty debts with the same figures as the whole-process benchmarks: balances of 41,000 to 60,000
// at 9 percent, each paying 0.79 percent of its balance.
Illustration TwentyLongTermDebts() {
    Illustration illustration;
    illustration.SetDefaults("10/23/92", kPrintDefaults);
    for (int row = 1; row <= 20; ++row) {
        const double balance = 40000.0 + 1000.0 * row;
        AddDebt(illustration, row, "Mortgage " + std::to_string(row), balance * 0.0079, balance * 0.0079, balance,
                9.0);
    }
    return illustration;
}

// A single workspace is reused for every iteration. outdated is reset to true each pass because
// GenerateReport takes it by reference, so every run starts from the same state. The counters read
// after the loop describe only the last run.
void RunGeneration(benchmark::State& state, const Illustration& illustration) {
    auto workspace = std::make_unique<ReportWorkspace>();
    ReportProgress silent;
    for (auto _ : state) {
        bool outdated = true;
        GenerateReport(*workspace, illustration, ReportSettings{}, outdated, silent);
        // Keeps the result of each run in use so that the generation call cannot be optimized
        // away.
        benchmark::DoNotOptimize(workspace->buffer.currentLine);
    }
    state.counters["pages"] = workspace->buffer.pageCount;
    // Recorded as 1 or 0, showing whether this case fills the report buffer past its capacity.
    state.counters["capacityExceeded"] = workspace->buffer.CapacityExceeded() ? 1 : 0;
}

void BM_GenerateReportFiveDebts(benchmark::State& state) { RunGeneration(state, TypicalFiveDebts()); }
BENCHMARK(BM_GenerateReportFiveDebts)->Unit(benchmark::kMicrosecond);

void BM_GenerateReportTwentyLongTermDebts(benchmark::State& state) { RunGeneration(state, TwentyLongTermDebts()); }
BENCHMARK(BM_GenerateReportTwentyLongTermDebts)->Unit(benchmark::kMicrosecond);

}  // namespace
