#include "shell/recovery_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include "config/configuration_file.h"
#include "platform/scripted_platform.h"
#include "shell/application.h"
#include "temp_folder.h"

namespace quorvane::shell {
namespace {

using platform::Char;
using platform::Extended;
using std::chrono::milliseconds;

// When its script runs out, the terminal hangs up (or a signal comes).
class HangingUpMachine : public platform::ScriptedPlatform {
public:
    explicit HangingUpMachine(int exitCode) : exitCode_(exitCode) {}
    bool waitForKey(milliseconds timeout) override {
        if (scriptFinished()) throw platform::ShutdownRequested{exitCode_};
        return ScriptedPlatform::waitForKey(timeout);
    }

private:
    int exitCode_;
};

class RecoveryTest : public ::testing::Test {
protected:
    testing::TempFolder folder;

    RecoveryTest() {
        platform::ScriptedPlatform quiet;
        ui::Ui ui{quiet};
        config::Configuration config;
        config.record.setSwitch(config::ProgramSwitch::BypassLogo, true);
        config::SaveConfiguration(ui, config, folder.path());
    }

    static void Type(platform::ScriptedPlatform& machine, std::string_view keys) {
        for (char c : keys) machine.pause(milliseconds(1)).key(Char(c));
    }
    // Two debts typed from the Title; the last field is left with Tab.
    static void TypeTwoDebts(platform::ScriptedPlatform& machine) {
        machine.pause(milliseconds(1)).key(Extended(platform::scan::kUp));
        Type(machine, "Visa\t25\t50\t1000\t18\t\tCar\t200\t250\t5000\t6\t");
    }
    std::filesystem::path File(const char* name) const { return folder.path() / name; }
};

TEST_F(RecoveryTest, AHangUpSavesTheDebtsAndTheNextStartRestoresThemOnY) {
    for (const int signo : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(signo);
        HangingUpMachine first(128 + signo);
        TypeTwoDebts(first);
        EXPECT_EQ(Application(first, folder.path()).Run(), 128 + signo);
        ASSERT_TRUE(std::filesystem::exists(File(kRecoveryFileName)));
        EXPECT_EQ(std::filesystem::file_size(File(kRecoveryFileName)), illustration::kIllustrationSize);

        platform::ScriptedPlatform second;
        Type(second, "y");
        Application restored(second, folder.path());
        restored.Run();
        EXPECT_TRUE(second.everShown("Restore the debts saved when the program was last cut off? (Y/N)"));
        EXPECT_EQ(restored.currentIllustration().DebtName(1), "Visa");
        EXPECT_EQ(restored.currentIllustration().DebtName(2), "Car");
        EXPECT_EQ(restored.currentIllustration().CurrentBalance(2), 5000.0);
        EXPECT_TRUE(second.everShown(" 2  Car"));
    }
}

TEST_F(RecoveryTest, NRemovesTheFileAndAConfirmedExitDoesToo) {
    HangingUpMachine first(128 + SIGHUP);
    TypeTwoDebts(first);
    Application(first, folder.path()).Run();
    platform::ScriptedPlatform declining;
    Type(declining, "n");
    Application declined(declining, folder.path());
    declined.Run();
    EXPECT_TRUE(declined.currentIllustration().IsEmpty(1));
    EXPECT_FALSE(std::filesystem::exists(File(kRecoveryFileName)));

    HangingUpMachine again(128 + SIGHUP);
    TypeTwoDebts(again);
    Application(again, folder.path()).Run();
    platform::ScriptedPlatform leaving;
    Type(leaving, "y\x1By");  // restore, then Esc and Y
    EXPECT_EQ(Application(leaving, folder.path()).Run(), 0);
    EXPECT_FALSE(std::filesystem::exists(File(kRecoveryFileName)));
}

TEST_F(RecoveryTest, NothingIsWrittenForAnEmptyIllustrationOrAnOrdinaryEnd) {
    HangingUpMachine empty(128 + SIGHUP);
    Type(empty, "Title only");
    Application(empty, folder.path()).Run();
    EXPECT_FALSE(std::filesystem::exists(File(kRecoveryFileName)));
    // The end of a test script, a Ctrl-\ (SIGQUIT): not a dropped connection.
    HangingUpMachine quit(128 + SIGQUIT);
    TypeTwoDebts(quit);
    Application(quit, folder.path()).Run();
    EXPECT_FALSE(std::filesystem::exists(File(kRecoveryFileName)));
}

TEST_F(RecoveryTest, ADamagedFileIsReportedAndKeptAside) {
    std::ofstream(File(kRecoveryFileName), std::ios::binary) << std::string(100, 'x');
    platform::ScriptedPlatform machine;
    Type(machine, " ");
    Application program(machine, folder.path());
    program.Run();
    EXPECT_TRUE(machine.everShown("cannot be restored: the recovery file is damaged."));
    EXPECT_TRUE(machine.everShown("It has been kept as QUORVANE.RCX."));
    EXPECT_FALSE(std::filesystem::exists(File(kRecoveryFileName)));
    EXPECT_EQ(std::filesystem::file_size(File(kDamagedRecoveryFileName)), 100u);
    EXPECT_TRUE(program.currentIllustration().IsEmpty(1));
}

}  // namespace
}  // namespace quorvane::shell
