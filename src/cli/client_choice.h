// The saved client a command works on, named as typed on the command line.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "cli/command_error.h"
#include "illustration/model/illustration.h"

namespace quorvane::cli {

// Every saved client; an error when the client file is missing or damaged.
std::variant<std::vector<illustration::Illustration>, CommandError> RequireSavedClients(
    const std::filesystem::path& folder, std::chrono::milliseconds lockWait = std::chrono::milliseconds{10000});

// The client whose name is `typed` (UTF-8) in the code page of the records,
// matched exactly as the client list matches names.
std::variant<std::size_t, CommandError> ChooseClient(const std::vector<illustration::Illustration>& clients,
                                                     const std::string& typed);

}  // namespace quorvane::cli
