/*
 * Builds the Application on the given machine and folder, runs it, and turns how it ended into an
 * exit code and output lines. On every path `restore` is called before anything is printed, so the
 * messages appear on the terminal's own screen rather than the program's.
 */
#include "shell/program_runner.h"

#include <exception>

#include "shell/application.h"
#include "numbers/numbers.h"

namespace quorvane::shell {

int RunProgram(platform::Platform& machine, const std::filesystem::path& folder,
               const std::function<void()>& restore, std::FILE* out, std::FILE* err) {
    try {
        Application program(machine, folder);
        const int exitCode = program.Run();
        restore();
        // A failed recovery save does not change the exit code; it is only reported on `err`.
        if (!program.recoveryFailure().empty()) std::fprintf(err, "%s\n", program.recoveryFailure().c_str());
        // The terminal's own screen is back: say goodbye there too, centred
        // in 80 columns as on the program's screen.
        if (program.saidFarewell())
            std::fprintf(out, "%s\n", numbers::TrimRight(numbers::Centre(kFarewell, platform::kScreenColumns)).c_str());
        return exitCode;
    } catch (const platform::RuntimeError& failure) {
        restore();
        std::fprintf(out, "Runtime error %d\n", failure.code);
        return failure.code;
    } catch (const std::exception& failure) {
        restore();
        std::fprintf(out, "Runtime error 255 (%s)\n", failure.what());
        return 255;
    }
}

}  // namespace quorvane::shell
