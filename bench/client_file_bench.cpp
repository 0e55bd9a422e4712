// The client filer at its limit: opening the list of 300 saved clients (the
// index read from the file, sorted, and the list drawn), and saving the
// 300th client (the record appended and flushed, the index sorted again).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "filer/client_store.h"
#include "filer/filer_menu.h"
#include "platform/scripted_platform.h"
#include "ui/ui.h"
#include "bench_support.h"

namespace {

using namespace quorvane::bench;  // NOLINT: the benchmarks' shared helpers

using quorvane::filer::ClientRecord;
using quorvane::illustration::Illustration;

// Names in a scrambled order, so that the sort has work to do.
void WriteClients(const std::filesystem::path& folder, int count) {
    std::ofstream out(folder / quorvane::filer::kClientFileName, std::ios::binary | std::ios::trunc);
    for (int k = 0; k < count; ++k) {
        Illustration client;
        client.SetDefaults("01/02/96", kPrintDefaults);
        client.SetProducedFor("Client " + std::to_string((k * 7919) % 1000));
        const ClientRecord record = client.CopyBlockOut();
        out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    }
}

void OpenTheListOf300Clients(benchmark::State& state) {
    Folder folder;
    WriteClients(folder.path(), 300);
    for (auto _ : state) {
        quorvane::platform::ScriptedPlatform machine;
        machine.key(quorvane::platform::Char('\x1B'));
        quorvane::ui::Ui ui{machine};
        Illustration illustration;
        quorvane::filer::ClientStore clients(folder.path());
        quorvane::filer::FilerContext context{ui, illustration, clients};
        benchmark::DoNotOptimize(quorvane::filer::RetrieveOrDeleteClients(context));
    }
}
BENCHMARK(OpenTheListOf300Clients)->Unit(benchmark::kMillisecond);

void SaveThe300thClient(benchmark::State& state) {
    Folder folder;
    for (auto _ : state) {
        state.PauseTiming();
        WriteClients(folder.path(), 299);
        quorvane::platform::ScriptedPlatform machine;
        quorvane::ui::Ui ui{machine};
        Illustration illustration;
        illustration.SetDefaults("01/02/96", kPrintDefaults);
        illustration.SetProducedFor("The three hundredth");
        quorvane::filer::ClientStore clients(folder.path());
        (void)clients.LoadIndex();
        quorvane::filer::FilerContext context{ui, illustration, clients};
        state.ResumeTiming();
        quorvane::filer::SaveCurrentClient(context);
        benchmark::DoNotOptimize(clients.index().size());
    }
}
BENCHMARK(SaveThe300thClient)->Unit(benchmark::kMillisecond);

}  // namespace
