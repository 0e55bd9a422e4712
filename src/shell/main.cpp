// The Quorvane: start the program on the terminal, in the current folder.
#include <cstdio>
#include <exception>
#include <string>

#include "platform/terminal/terminal_platform.h"
#include "shell/application.h"

int main() {
    using quorvane::platform::TerminalPlatform;
    std::string error;
    auto terminal = TerminalPlatform::Open(error);
    if (!terminal) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    int exitCode = 0;
    try {
        quorvane::shell::Application program(*terminal, ".");
        exitCode = program.Run();
        terminal->restore();
        // The terminal's own screen is back: say goodbye there too.
        if (program.saidFarewell()) std::printf("%s\n", quorvane::shell::kFarewell);
    } catch (const quorvane::platform::RuntimeError& failure) {
        terminal->restore();
        std::printf("Runtime error %d\n", failure.code);
        exitCode = failure.code;
    } catch (const std::exception& failure) {
        terminal->restore();
        std::fprintf(stderr, "Runtime error 255: %s\n", failure.what());
        exitCode = 255;
    }
    return exitCode;
}
