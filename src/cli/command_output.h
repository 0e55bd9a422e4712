// Where a command's text goes: the file named with --output, or standard
// output when none is named or the name is "-". Errors go to standard error
// as "quorvane: " lines; a failed file operation names the file and the
// system's reason ("cannot create r.txt: Permission denied").
#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

#include "cli/command_error.h"

namespace quorvane::cli {

// The name that stands for standard output (--output) or input (import).
inline constexpr std::string_view kStandardStream = "-";

bool NamesStandardStream(const std::string& path);

// Writes the whole text to `path`, created or replaced (every write, the
// flush to disk and the close checked), or to `out` when the path is empty
// or "-".
std::optional<CommandError> WriteOutput(const std::string& path, std::string_view bytes, std::ostream& out);

// For many files in one folder (report --all): each file written and closed
// without its own flush to disk, then the folder's file system flushed once
// by SyncFolder. Write failures (a full disk) are still seen at once.
std::optional<CommandError> WriteFileUnsynced(const std::filesystem::path& path, std::string_view bytes);
std::optional<CommandError> SyncFolder(const std::filesystem::path& folder);

// The whole of a file the user named, or of `in` for "-".
std::variant<std::string, CommandError> ReadInputFile(const std::string& path, std::istream& in);

// "cannot <what> <path>: <the system's reason for errno>".
CommandError FileOperationError(const std::string& what, const std::string& path, int errorNumber);

// The error's lines on `err`, the first after "quorvane: ".
int ReportError(const CommandError& error, std::ostream& err);

// A file name for a client's report in a folder: the name's letters, digits,
// '-', '_' and '.', everything else '_' (no leading '.'), "client" for an
// empty name; at most 60 characters before the extension.
std::string SafeFileStem(std::string_view clientName);

}  // namespace quorvane::cli
