// Runs the program on a machine and reports how it ended, the way the
// process ends: the farewell line, or "Runtime error N" after a fatal file
// error. The terminal is given back (`restore`) before anything is written.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/platform.h"

namespace quorvane::shell {

// Returns the process exit code.
int RunProgram(platform::Platform& machine, const std::filesystem::path& folder,
               const std::function<void()>& restore, std::FILE* out);

}  // namespace quorvane::shell
