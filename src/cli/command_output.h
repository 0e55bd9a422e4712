// Where a command's text goes: the file named with --output, or standard
// output. Errors go to standard error as "quorvane: " lines.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "cli/command_error.h"

namespace quorvane::cli {

// Writes the whole text to `path` (created or emptied; every write and the
// close checked), or to `out` when the path is empty.
std::optional<CommandError> WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out);

// For many files in one folder (report --all): each file written and closed
// without its own flush to disk, then the folder's file system flushed once
// by SyncFolder. Write failures (a full disk) are still seen at once.
std::optional<CommandError> WriteFileUnsynced(const std::filesystem::path& path, std::string_view bytes);
std::optional<CommandError> SyncFolder(const std::filesystem::path& folder);

// The whole of a file the user named.
std::variant<std::string, CommandError> ReadInputFile(const std::string& path);

// The error's lines on `err`, the first after "quorvane: ".
int ReportError(const CommandError& error, std::ostream& err);

// A file name for a client's report in a folder: the name's letters, digits,
// '-', '_' and '.', everything else '_' (no leading '.'), "client" for an
// empty name; at most 60 characters before the extension.
std::string SafeFileStem(std::string_view clientName);

}  // namespace quorvane::cli
