// The Quorvane: with a command on the command line, that command without a
// screen; otherwise the program on the terminal, in the folder of its files.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "cli/command_line.h"
#include "cli/program_folder.h"
#include "platform/terminal/terminal_platform.h"
#include "shell/program_runner.h"

int main(int argc, char** argv) {
    const auto outcome =
        quorvane::cli::RunCommandLine(argc, argv, std::getenv(quorvane::cli::kHomeVariable), std::cin, std::cout, std::cerr);
    if (!outcome.runInteractive) return outcome.exitCode;
    std::string error;
    auto terminal = quorvane::platform::TerminalPlatform::Open(error);
    if (!terminal) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return quorvane::shell::RunProgram(*terminal, outcome.folder, [&] { terminal->restore(); }, stdout);
}
