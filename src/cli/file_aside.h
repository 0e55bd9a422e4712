// A file written whole or not at all: the bytes go to a hidden file beside
// it, which then takes its name. A reader never sees half a PDF, and a
// failed write leaves whatever was there before.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "cli/command_error.h"

namespace quorvane::cli {

std::optional<CommandError> WriteFileAside(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quorvane::cli
