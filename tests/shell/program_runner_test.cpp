/*
 * Runs RunProgram end to end on scripted machines and checks how it ends: the exit code, the text
 * written to the output stream, and whether the terminal-restore callback ran while that stream
 * was still empty. RunAndCapture passes RunProgram a memory stream and a callback that notes the
 * first restore made before anything was printed. The cases are a runtime error thrown by the
 * first key wait, a confirmed exit, and a start with little free memory.
 */
#include "shell/program_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/scripted_platform.h"
#include "temp_folder.h"

namespace quorvane::shell {
namespace {

// A machine whose first key wait meets a fatal file error.
class FailingMachine : public platform::ScriptedPlatform {
public:
    // Every wait throws, so the error comes from the first key read; 5 is expected back both as
    // the exit code and in the message.
    bool waitForKey(std::chrono::milliseconds) override { throw platform::RuntimeError{5}; }
    bool keyWaiting() override { return false; }
};

struct Ending {
    int exitCode;
    std::string printed;
    // The number of the first restore call made while nothing had been printed, or -1 if there was
    // none.
    int restoresBeforePrinting;
};

Ending RunAndCapture(platform::Platform& machine, const std::filesystem::path& folder) {
    char buffer[256] = {};
    // One byte is kept out of the stream, so the zeroed buffer always ends in a terminator and can
    // be read as a C string.
    std::FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
    int restores = 0;
    int restoresBeforePrinting = -1;
    const int code = RunProgram(machine, folder, [&] {
        ++restores;
        std::fflush(out);
        // The flush comes first so that ftell counts buffered output; only the first qualifying
        // call is recorded, so a restore followed by printing gives 1.
        if (std::ftell(out) == 0 && restoresBeforePrinting < 0) restoresBeforePrinting = restores;
    }, out);
    // Closing flushes the last buffered text into the buffer before it is copied into the Ending.
    std::fclose(out);
    return Ending{code, buffer, restoresBeforePrinting};
}

TEST(RunProgram, FatalFileErrorRestoresTheTerminalThenReportsTheRuntimeError) {
    testing::TempFolder folder;
    FailingMachine machine;
    const Ending ending = RunAndCapture(machine, folder.path());
    EXPECT_EQ(ending.exitCode, 5);
    EXPECT_EQ(ending.printed, "Runtime error 5\n");
    EXPECT_EQ(ending.restoresBeforePrinting, 1);
}

TEST(RunProgram, ConfirmedExitSaysFarewellOnTheTerminalToo) {
    testing::TempFolder folder;
    platform::ScriptedPlatform machine;
    // Space closes the configuration message; Esc and then y confirm the exit.
    machine.pause(std::chrono::milliseconds(5)).key(platform::Char(' '));  // configuration message
    machine.pause(std::chrono::milliseconds(5)).key(platform::Char('\x1B'));
    machine.pause(std::chrono::milliseconds(5)).key(platform::Char('y'));
    const Ending ending = RunAndCapture(machine, folder.path());
    // The farewell is 33 characters long, so centring it in 80 columns gives (80 - 33) / 2 = 23
    // leading spaces, with the half dropped.
    EXPECT_EQ(ending.exitCode, 0);
    // Centred in 80 columns on a line of its own, as on row 1 of the screen.
    EXPECT_EQ(ending.printed, std::string(23, ' ') + "Thank You for using The Quorvane.\n");
    EXPECT_EQ(ending.restoresBeforePrinting, 1);
}

TEST(RunProgram, ShortMemoryEndsWithCodeOneAndNoFarewell) {
    testing::TempFolder folder;
    platform::ScriptedPlatform machine;
    // With the largest free block set to 1000, the run is expected to end with code 1 and to print
    // nothing.
    machine.setLargestFreeBlock(1000);
    machine.pause(std::chrono::milliseconds(5)).key(platform::Char(' '));
    machine.pause(std::chrono::milliseconds(5)).key(platform::Char(' '));
    const Ending ending = RunAndCapture(machine, folder.path());
    EXPECT_EQ(ending.exitCode, 1);
    EXPECT_EQ(ending.printed, "");
}

}  // namespace
}  // namespace quorvane::shell
