// The filer behind F6 in the running program: a saved client comes back on
// the debt entry screen, and clients with damaged values can be retrieved,
// shown and reported on without harm.
#include <gtest/gtest.h>

#include <fstream>

#include "filer/client_file.h"
#include "platform/binary.h"
#include "platform/scripted_platform.h"
#include "shell/application.h"
#include "temp_folder.h"

namespace quorvane::shell {
namespace {

using platform::Char;
using platform::Extended;
namespace scan = platform::scan;

// Every test starts from a saved configuration that bypasses the logo, so the first key reaches
// the debt entry screen.
class ClientFilerTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    platform::ScriptedPlatform machine;

    // The configuration is saved through a silent platform, so the save's window never appears on
    // the scripted machine.
    ClientFilerTest() {
        machine.setNow(platform::DateTime{1996, 2, 3, 10, 0, 0, 0});
        platform::ScriptedPlatform quiet;
        ui::Ui ui{quiet};
        config::Configuration config;
        config.record.setSwitch(config::ProgramSwitch::BypassLogo, true);
        config::SaveConfiguration(ui, config, folder.path());
    }

    // Each key follows a 20 ms pause, queued in call order.
    void Press(platform::KeyEvent key) { machine.pause(std::chrono::milliseconds(20)).key(key); }
    void Press(char c) { Press(Char(c)); }
    void Exit() {
        Press('\x1B');
        Press('Y');
    }

    // Writes the raw records back to back, with nothing between them, in list order.
    void WriteClients(const std::vector<filer::ClientRecord>& records) {
        std::ofstream out(folder.path() / filer::kClientFileName, std::ios::binary);
        for (const auto& r : records)
            out.write(reinterpret_cast<const char*>(r.data()), static_cast<std::streamsize>(r.size()));
    }

    // Builds an illustration with the given name and one Visa debt, and returns its raw record.
    static filer::ClientRecord Client(const std::string& name) {
        illustration::Illustration c;
        c.SetDefaults("01/02/96", {'N', 'N', 1, 0, 1, 0, 1, 0, 1, 0, 'N'});
        c.SetProducedFor(name);
        c.SetDebt(1, {"Visa", 25.0, 50.0, 1000.0, 18.0, 1});
        return c.CopyBlockOut();
    }
};

// F6 then 2 saves the current client, and F6, 1 and Enter retrieve the first listed one. The file
// ends up exactly one record long.
TEST_F(ClientFilerTest, F6SavesTheClientAndARetrieveBringsItBack) {
    Press(Extended(scan::kF6));
    Press('2');  // save
    Press(Extended(scan::kF6));
    Press('1');
    Press('\r');
    Exit();
    Application program(machine, folder.path());
    EXPECT_EQ(program.Run(), 0);
    EXPECT_TRUE(machine.everShown("The Quorvane Filing System"));
    EXPECT_TRUE(machine.everShown("Saving Client"));
    EXPECT_TRUE(machine.everShown(" Clients "));
    EXPECT_EQ(std::filesystem::file_size(folder.path() / filer::kClientFileName), filer::kClientRecordSize);
}

// Options and print settings out of their ranges, with one valid debt so
// that the report is made; then every amount, count and length damaged.
TEST_F(ClientFilerTest, DamagedClientsAreShownAndReportedWithoutHarm) {
    // The odd client keeps its valid Visa debt, so F4 gets past validation to the print settings.
    filer::ClientRecord odd = Client("A odd settings");
    binary::writeInt16(odd, 157, 7);
    binary::writeInt16(odd, 182, 99);
    binary::writeInt16(odd, 1226, 9);
    binary::writeInt16(odd, 1230, 0);
    binary::writeInt16(odd, 1232, 77);
    filer::ClientRecord broken = Client("B broken values");
    binary::writeInt16(broken, 166, -3);
    binary::writeInt16(broken, 168, -400);
    for (std::size_t length : {0U, 5U, 107U, 148U}) broken[length] = 255;
    // Rows lie 52 bytes apart from offset 184, so row 2 starts at 236 and row 20 at 1172. Each row
    // gets a 255 first byte, 24 bytes of 0xFF from offset 26 within the row, and a 16-bit value at
    // offset 50 that alternates -32768 on odd rows and 32767 on even rows.
    for (int row = 1; row <= 20; ++row) {
        const std::size_t at = 184 + 52 * static_cast<std::size_t>(row - 1);
        broken[at] = 255;
        std::fill_n(broken.begin() + static_cast<std::ptrdiff_t>(at + 26), 24, 0xFF);
        binary::writeInt16(broken, at + 50, static_cast<std::int16_t>(row % 2 ? -32768 : 32767));
    }
    // Three spans of six bytes each, all set to 0xFF.
    for (std::size_t real : {160U, 170U, 176U})
        std::fill_n(broken.begin() + static_cast<std::ptrdiff_t>(real), 6, 0xFF);
    WriteClients({odd, broken});

    // The same keys run for both clients, so each round must end back on the debt entry screen for
    // the next F6 to open the filer.
    for (int client = 1; client <= 2; ++client) {
        Press(Extended(scan::kF6));
        Press('1');
        // Down selects the second listed client.
        if (client == 2) Press(Extended(scan::kDown));
        Press('\r');
        Press(Extended(scan::kF4));  // a validation message, or the print settings
        Press(Extended(scan::kF4));  // closes the message, or makes the report
        Press('\x1B');
        Press('\x1B');
        Press('\x1B');
        Press('N');
    }
    Exit();
    Application program(machine, folder.path());
    EXPECT_EQ(program.Run(), 0);
    EXPECT_TRUE(program.saidFarewell());
    EXPECT_TRUE(machine.everShown("A odd settings"));
    EXPECT_TRUE(machine.everShown("B broken values"));
    EXPECT_TRUE(machine.everShown("Print Report"));
    EXPECT_TRUE(machine.everShown("Report Viewing"));
    EXPECT_TRUE(machine.scriptFinished());
    EXPECT_TRUE(machine.everShown("Are you sure you want to exit the program? (Y/N)"));
}

}  // namespace
}  // namespace quorvane::shell
