// The Quorvane: start the program on the terminal, in the current folder.
#include <cstdio>
#include <string>

#include "platform/terminal/terminal_platform.h"
#include "shell/program_runner.h"

int main() {
    std::string error;
    auto terminal = quorvane::platform::TerminalPlatform::Open(error);
    if (!terminal) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return quorvane::shell::RunProgram(*terminal, ".", [&] { terminal->restore(); }, stdout);
}
