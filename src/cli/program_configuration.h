// The configuration a command reports with, read from QUORVANE.CFG in the
// program's folder. Commands never write the file: a missing one gives the
// defaults the program would create.
#pragma once

#include <filesystem>
#include <optional>

#include "cli/command_error.h"
#include "config/model/configuration.h"

namespace quorvane::cli {

struct ProgramConfiguration {
    config::Configuration configuration;
    std::optional<CommandError> error;  // a file that exists but is short or unreadable
};

ProgramConfiguration ReadProgramConfiguration(const std::filesystem::path& folder);

}  // namespace quorvane::cli
