// The folder that holds the program's files (QUORVANE.CFG, QUORVANE.DAT,
// QUORVANE.PTR, QUORVANE.DOC): --folder, else QUORVANE_HOME, else the
// folder the program is started in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cli/command_error.h"

namespace quorvane::cli {

inline constexpr const char* kHomeVariable = "QUORVANE_HOME";

struct FolderChoice {
    std::filesystem::path folder;
    std::optional<CommandError> error;  // the named folder does not exist
};

// `option` is the --folder value (empty when not given), `home` the value of
// QUORVANE_HOME (null when unset; an empty value counts as unset).
FolderChoice ChooseProgramFolder(const std::string& option, const char* home);

}  // namespace quorvane::cli
