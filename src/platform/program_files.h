// The files the program keeps in its folder, which nothing else the user
// names (a report's file, say) may overwrite.
#pragma once

#include <filesystem>
#include <string_view>

namespace quorvane::platform {

// True when `name` (a file name without its folder) is one of the
// program's own: its data, printer, configuration, manual and lock files,
// its recovery files and the copies it keeps of damaged files, and the
// temporary files it writes aside (each also with a dot and an ending).
bool IsProgramFileName(std::string_view name);

// True when writing to `candidate` (as the user typed it, relative to the
// working folder) would write one of the program's files in `folder`: the
// same file (by device and inode, through links) when it exists, else a
// program file's name in the same folder.
bool IsProgramFile(const std::filesystem::path& candidate, const std::filesystem::path& folder);

}  // namespace quorvane::platform
