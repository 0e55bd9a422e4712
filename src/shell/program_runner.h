// Runs the program on a machine and reports how it ended, the way the
// process ends: the farewell line, or "Runtime error N" after a fatal file
// error. The terminal is given back (`restore`) before anything is written.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/platform.h"

namespace quorvane::shell {

// Returns the process exit code. A hang-up whose debts could not be saved
// for recovery is reported on `err`.
int RunProgram(platform::Platform& machine, const std::filesystem::path& folder,
               const std::function<void()>& restore, std::FILE* out, std::FILE* err = stderr);

}  // namespace quorvane::shell
