// A client file in a temporary folder, a scripted toolkit and an
// Illustration, for driving the filer with keys and reading back the file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "filer/client_file.h"
#include "filer/client_store.h"
#include "filer/filer_menu.h"
#include "platform/scripted_platform.h"
#include "temp_folder.h"
#include "ui/ui.h"

namespace quorvane::filer::testing {

using platform::Char;
using platform::Extended;
namespace scan = platform::scan;

inline const illustration::PrintSettingsBytes kPrintDefaults{'N', 'N', 1, 0, 1, 0, 1, 0, 1, 0, 'N'};

// A client built from the defaults with the given name; its title tells
// which client it is, and a few bytes that nothing sets (the reserved area,
// a string tail) are filled so that a round trip shows they are kept.
inline ClientRecord MakeClient(const std::string& name, const std::string& title = "") {
    illustration::Illustration client;
    client.SetDefaults("01/02/96", kPrintDefaults);
    client.SetProducedFor(name);
    client.SetTitle(title.empty() ? "Title of " + name : title);
    client.SetDebtName(1, "Visa");
    client.SetCurrentBalance(1, 1234.56);
    ClientRecord record = client.CopyBlockOut();
    for (std::size_t i = 1235; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(i * 7);
    record[66 + 40] = 0xEE;  // behind a short Produced For
    return record;
}

inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> Concatenated(const std::vector<ClientRecord>& records) {
    std::vector<std::uint8_t> bytes;
    for (const ClientRecord& r : records) bytes.insert(bytes.end(), r.begin(), r.end());
    return bytes;
}

class FilerTest : public ::testing::Test {
public:
    quorvane::testing::TempFolder folder;
    platform::ScriptedPlatform machine;
    ui::Ui ui{machine};
    illustration::Illustration illustration;
    ClientStore clients{folder.path()};
    FilerContext context{ui, illustration, clients};

    FilerTest() { illustration.SetDefaults("01/02/96", kPrintDefaults); }

    std::filesystem::path ClientPath() const { return folder.path() / kClientFileName; }

    void WriteClients(const std::vector<ClientRecord>& records) { WriteBytes(ClientPath(), Concatenated(records)); }
    // Record n of the file as it lies on disk, counted from 1.
    ClientRecord RecordOnDisk(std::size_t n) const {
        const std::vector<std::uint8_t> bytes = FileBytes(ClientPath());
        ClientRecord record{};
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>((n - 1) * kClientRecordSize), kClientRecordSize,
                    record.begin());
        return record;
    }
    std::size_t RecordsOnDisk() const { return FileBytes(ClientPath()).size() / kClientRecordSize; }

    // Keys as a person types them, each after a short pause so that no
    // typeahead flush swallows it.
    void Press(platform::KeyEvent key) { machine.pause(std::chrono::milliseconds(5)).key(key); }
    void Press(char c) { Press(Char(c)); }
    void Press(std::initializer_list<platform::KeyEvent> keys) {
        for (platform::KeyEvent k : keys) Press(k);
    }
    void Down(int times = 1) {
        for (int i = 0; i < times; ++i) Press(Extended(scan::kDown));
    }

    // Runs the filer menu over the script; the script must end it.
    bool RunMenu() { return RunFilerMenu(context); }
};

}  // namespace quorvane::filer::testing
