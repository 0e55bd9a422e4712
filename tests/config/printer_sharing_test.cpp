// Two programs on one printer file: program A's list was read before
// program B changed the file, and A then saves or deletes from it.
#include <gtest/gtest.h>

#include <functional>

#include "config/printer_utility.h"
#include "platform/file_lock.h"
#include "printer_fixture.h"

namespace quorvane::config {
namespace {

using namespace quorvane::config::testing;

// A's terminal: the first key read once `cue` has been shown waits for the
// other program to act first.
class InterleavedMachine : public ui::testing::RecordingPlatform {
public:
    std::string cue;
    std::function<void()> meanwhile;

    platform::KeyEvent readKey() override {
        if (meanwhile && everShown(cue)) std::exchange(meanwhile, nullptr)();
        return RecordingPlatform::readKey();
    }
};

struct SharingCase {
    const char* name;
    const char* keysOfA;  // up to the key after the cue
    const char* cue;
    const char* keysOfB;
    std::vector<std::string> stored;  // names after both
    const char* message;              // shown to A, or empty
};

void PrintTo(const SharingCase& c, std::ostream* out) { *out << c.name; }

class PrinterSharingTest : public PrinterTest, public ::testing::WithParamInterface<SharingCase> {
protected:
    // Program B: a terminal, a configuration and a utility state of its own.
    void RunB(std::string_view keys) {
        ui::testing::RecordingPlatform machineB;
        ui::Ui uiB{machineB};
        Configuration configB;
        PrinterUtilityState stateB;
        ui::testing::Script(machineB, keys);
        RunPrinterUtility(uiB, configB, folder.path(), stateB);
        EXPECT_TRUE(machineB.scriptFinished());
    }
};

PrinterDefinition WithBold(std::string_view name) {
    PrinterDefinition printer = NamedPrinter(name);
    printer.setCode(PrinterCode::BoldOn, "1B45");
    return printer;
}

TEST_P(PrinterSharingTest, TheListedDefinitionIsFoundWhereItNowStandsOrReportedGone) {
    const SharingCase& c = GetParam();
    Store({WithBold("Alpha"), WithBold("Bravo"), WithBold("Charlie")});
    InterleavedMachine machineA;
    ui::Ui uiA{machineA};
    machineA.cue = c.cue;
    machineA.meanwhile = [&] { RunB(c.keysOfB); };
    ui::testing::Script(machineA, c.keysOfA);
    RunPrinterUtility(uiA, config, folder.path(), state);
    EXPECT_TRUE(machineA.scriptFinished());
    EXPECT_FALSE(machineA.meanwhile) << "B never ran";

    EXPECT_EQ(StoredNames(), c.stored);
    // Nothing but what A chose was changed: the definitions B left that A
    // did not touch keep their codes.
    for (const PrinterDefinition& p : Stored()) {
        if (p.name() != "Bravo") {
            EXPECT_EQ(p, WithBold(p.name())) << p.name();
        }
    }
    if (*c.message) {
        bool shown = false;
        for (int row = 1; row <= 25; ++row) shown = shown || machineA.WasShown(c.message, row);
        EXPECT_TRUE(shown) << c.message;
    }
    // A's list is the file as it now is.
    ASSERT_EQ(state.index.size(), c.stored.size());
    for (std::size_t n = 1; n <= state.index.size(); ++n)
        EXPECT_EQ(Stored().at(static_cast<std::size_t>(state.index.entry(n).recordNumber) - 1).name(),
                  state.index.entry(n).name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrinterSharingTest,
    ::testing::Values(
        // A modifies Bravo (Use Form Feed N) and replaces it; B deleted Alpha
        // meanwhile, so Bravo is now record 1 and Charlie record 2.
        SharingCase{"ReplaceAfterAnotherWasDeleted", "4<Down>\r<Up>N<Esc>1<Esc>", " PRINTER MATCH ",
                    "2\rY<Esc><Esc>", {"Bravo", "Charlie"}, ""},
        // B deleted Bravo itself: A is told and saves it as a new one.
        SharingCase{"ReplaceAfterItWasDeleted", "4<Down>\r<Up>N<Esc>1 Y<Esc>", " PRINTER MATCH ",
                    "2<Down>\rY<Esc><Esc>", {"Alpha", "Charlie", "Bravo"},
                    "is no longer in the printer definition file as it was listed:"},
        // A deletes Bravo; B deleted Alpha meanwhile.
        SharingCase{"DeleteAfterAnotherWasDeleted", "2<Down>\rY<Esc><Esc>",
                    "Are you sure you want to delete the following:", "2\rY<Esc><Esc>", {"Charlie"}, ""},
        // B deleted Bravo itself: nothing more is deleted.
        SharingCase{"DeleteAfterItWasDeleted", "2<Down>\rY <Esc><Esc>",
                    "Are you sure you want to delete the following:", "2<Down>\rY<Esc><Esc>",
                    {"Alpha", "Charlie"}, "Nothing was deleted."}),
    [](const ::testing::TestParamInfo<SharingCase>& info) { return std::string(info.param.name); });

// A new definition goes after everything another program appended since
// this program's list was read.
TEST_F(PrinterTest, AnAppendGoesAtTheRealEndOfTheFile) {
    Store({"Alpha"});
    Run("1\r<Esc>");  // A's list holds Alpha
    Store({"Bravo"});  // another program's append
    Run("3Charlie<Esc><Esc>");
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
    ASSERT_EQ(state.index.size(), 3u);
    EXPECT_EQ(state.index.entry(2), (ui::NameEntry{"Bravo", 2}));
}

// Another program holds the printer lock: after a moment the window says
// so, and Esc gives up with nothing written.
TEST_F(PrinterTest, ASaveWaitsForTheLockAndEscGivesUpWithNothingWritten) {
    Store({"Alpha"});
    const auto held = platform::FileLock::Acquire(folder.path(), platform::LockedFile::Printers,
                                                  platform::LockMode::Exclusive);
    ASSERT_TRUE(held);
    ui::testing::Script(machine, "3Laser<Esc>");
    machine.pause(std::chrono::seconds(2)).key(platform::Char(0x1B));
    machine.pause(std::chrono::milliseconds(1));
    ui::testing::Script(machine, "  <Esc>");
    RunPrinterUtility(ui, config, folder.path(), state);
    EXPECT_TRUE(machine.scriptFinished());
    EXPECT_TRUE(Shown("Another program is saving to the printer file - waiting"));
    EXPECT_TRUE(Shown("another program is using the file"));
    EXPECT_TRUE(Shown("The printer definition was not saved."));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Alpha"}));
}

}  // namespace
}  // namespace quorvane::config
