#include "shell/recovery_file.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "config/configuration_file.h"
#include "platform/file_calls.h"
#include "platform/scripted_platform.h"
#include "shell/application.h"
#include "shell/program_runner.h"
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
    // Every program's recovery file in the folder.
    std::vector<std::filesystem::path> RecoveryFilesNow() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with(kRecoveryFileName)) found.push_back(entry.path());
        return found;
    }
    // A program cut off with one debt typed; its recovery file, made older
    // than those written after it.
    std::filesystem::path CutOffWith(std::string_view debt, std::chrono::minutes age) {
        HangingUpMachine machine(128 + SIGHUP);
        machine.pause(milliseconds(1)).key(Extended(platform::scan::kUp));
        Type(machine, std::string(debt) + "\t25\t50\t1000\t18\t");
        const auto before = RecoveryFilesNow();
        Application(machine, folder.path()).Run();
        for (const auto& file : RecoveryFilesNow()) {
            if (std::find(before.begin(), before.end(), file) != before.end()) continue;
            std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
            return file;
        }
        ADD_FAILURE() << "no recovery file for " << debt;
        return {};
    }
};

TEST_F(RecoveryTest, AHangUpSavesTheDebtsAndTheNextStartRestoresThemOnY) {
    for (const int signo : {SIGHUP, SIGTERM}) {
        SCOPED_TRACE(signo);
        HangingUpMachine first(128 + signo);
        TypeTwoDebts(first);
        EXPECT_EQ(Application(first, folder.path()).Run(), 128 + signo);
        ASSERT_EQ(RecoveryFilesNow().size(), 1u);
        EXPECT_EQ(std::filesystem::file_size(RecoveryFilesNow()[0]), illustration::kIllustrationSize);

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
    EXPECT_TRUE(RecoveryFilesNow().empty());

    HangingUpMachine again(128 + SIGHUP);
    TypeTwoDebts(again);
    Application(again, folder.path()).Run();
    platform::ScriptedPlatform leaving;
    Type(leaving, "y\x1By");  // restore, then Esc and Y
    EXPECT_EQ(Application(leaving, folder.path()).Run(), 0);
    EXPECT_TRUE(RecoveryFilesNow().empty());
}

TEST_F(RecoveryTest, NothingIsWrittenForAnEmptyIllustrationOrAnOrdinaryEnd) {
    HangingUpMachine empty(128 + SIGHUP);
    Type(empty, "Title only");
    Application(empty, folder.path()).Run();
    EXPECT_TRUE(RecoveryFilesNow().empty());
    // The end of a test script, a Ctrl-\ (SIGQUIT): not a dropped connection.
    HangingUpMachine quit(128 + SIGQUIT);
    TypeTwoDebts(quit);
    Application(quit, folder.path()).Run();
    EXPECT_TRUE(RecoveryFilesNow().empty());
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

// Two programs cut off together keep both sets of debts; each is offered,
// the older first and the other at the next start.
TEST_F(RecoveryTest, TwoProgramsCutOffKeepTheirOwnFilesAndBothAreOffered) {
    // Both ran at once: the second never saw the first one's file.
    testing::TempFolder aside;
    const std::filesystem::path visa = CutOffWith("Visa", std::chrono::minutes(10));
    std::filesystem::rename(visa, aside.path() / "visa");
    CutOffWith("Rent", std::chrono::minutes(5));
    std::filesystem::rename(aside.path() / "visa", visa);
    ASSERT_EQ(RecoveryFilesNow().size(), 2u);

    platform::ScriptedPlatform first;
    Type(first, "y \x1By");  // restore, the message, then Esc and Y
    Application restoredFirst(first, folder.path());
    EXPECT_EQ(restoredFirst.Run(), 0);
    EXPECT_EQ(restoredFirst.currentIllustration().DebtName(1), "Visa");
    EXPECT_TRUE(first.everShown("are kept; they will be offered at the next start."));
    ASSERT_EQ(RecoveryFilesNow().size(), 1u);

    platform::ScriptedPlatform second;
    Type(second, "y\x1By");
    Application restoredSecond(second, folder.path());
    EXPECT_EQ(restoredSecond.Run(), 0);
    EXPECT_EQ(restoredSecond.currentIllustration().DebtName(1), "Rent");
    EXPECT_TRUE(RecoveryFilesNow().empty());
}

// The recovery file of a program still running is its own: another program
// neither offers nor removes it, whatever it does itself.
TEST_F(RecoveryTest, ARunningProgramsFileIsNeitherOfferedNorRemoved) {
    const std::filesystem::path earlier = CutOffWith("Visa", std::chrono::minutes(1));
    illustration::IllustrationBlock block{};
    std::ifstream(earlier, std::ios::binary).read(reinterpret_cast<char*>(block.data()), block.size());
    std::filesystem::remove(earlier);

    const RecoveryFiles running(folder.path());
    ASSERT_TRUE(running.Write(block));
    platform::ScriptedPlatform other;
    Type(other, "\x1By");
    EXPECT_EQ(Application(other, folder.path()).Run(), 0);
    EXPECT_FALSE(other.everShown("Restore the debts saved when the program was last cut off? (Y/N)"));
    EXPECT_TRUE(std::filesystem::exists(running.own()));
}

// A killed program's whole recovery temporary, and the plain file of an
// earlier version, are offered back too.
TEST_F(RecoveryTest, AWholeLeftoverTemporaryAndAPlainFileAreOfferedBack) {
    for (const char* name : {"QUORVANE.$RC.Ab12Cd", kRecoveryFileName}) {
        SCOPED_TRACE(name);
        std::filesystem::rename(CutOffWith("Visa", std::chrono::minutes(1)), File(name));
        platform::ScriptedPlatform machine;
        Type(machine, "y\x1By");
        Application restored(machine, folder.path());
        restored.Run();
        EXPECT_EQ(restored.currentIllustration().DebtName(1), "Visa");
        EXPECT_FALSE(std::filesystem::exists(File(name)));
        EXPECT_TRUE(RecoveryFilesNow().empty());
    }
}

// Two programs starting together both find the same file; only one gets it.
TEST_F(RecoveryTest, OnlyOneOfTwoProgramsStartingTogetherClaimsAFile) {
    const std::filesystem::path left = CutOffWith("Visa", std::chrono::minutes(1));
    const RecoveryFiles first(folder.path());
    const RecoveryFiles second(folder.path());
    ASSERT_EQ(first.LeftBehind(), std::vector<std::filesystem::path>{left});
    ASSERT_EQ(second.LeftBehind(), std::vector<std::filesystem::path>{left});
    EXPECT_TRUE(first.Claim(left));
    EXPECT_FALSE(second.Claim(left));
    EXPECT_TRUE(std::filesystem::exists(first.own()));
    EXPECT_FALSE(std::filesystem::exists(second.own()));
    // The claimed file belongs to a running program now.
    EXPECT_TRUE(second.LeftBehind().empty());
}

// A full disk at the hang-up: the terminal is given back, then told.
TEST_F(RecoveryTest, AHangUpSaveThatFailsIsReportedAfterTheTerminalIsRestored) {
    HangingUpMachine machine(128 + SIGHUP);
    TypeTwoDebts(machine);
    char* errText = nullptr;
    std::size_t errLength = 0;
    std::FILE* err = ::open_memstream(&errText, &errLength);
    std::FILE* out = std::tmpfile();
    std::size_t errAtRestore = 1;
    // Files may grow to no more than 1,000 bytes: the 1,335-byte record fails.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const int code = RunProgram(machine, folder.path(), [&] { std::fflush(err); errAtRestore = errLength; }, out, err);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    std::fclose(err);
    std::fclose(out);
    const std::string said(errText, errLength);
    std::free(errText);
    EXPECT_EQ(code, 128 + SIGHUP);
    EXPECT_EQ(errAtRestore, 0u);
    EXPECT_NE(said.find("The debts typed could not be saved for recovery: "), std::string::npos) << said;
    EXPECT_NE(said.find("File too large"), std::string::npos) << said;
    EXPECT_TRUE(RecoveryFilesNow().empty());
    EXPECT_TRUE(platform::TemporaryFilesIn(folder.path(), {"QUORVANE.$RC"}).empty());
}

}  // namespace
}  // namespace quorvane::shell
