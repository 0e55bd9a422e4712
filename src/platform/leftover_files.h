// The folder that several programs share: every program holds the
// FolderInUse lock shared for its whole run, and the one that starts while
// no other is at work clears away the temporary files a killed program left.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_faults.h"
#include "platform/file_lock.h"
#include "platform/file_result.h"

namespace quorvane::platform {

// How the names of the files written aside begin, each on its own or
// followed by a dot and a random ending.
inline const std::vector<std::string> kTemporaryPrefixes{"QUORVANE.$DA", "QUORVANE.$PT", "QUORVANE.$CF",
                                                         "QUORVANE.$RC", "TEMP.$$$"};
// The recovery file's: a whole one may hold the only copy of debts.
inline constexpr const char* kRecoveryTemporaryPrefix = "QUORVANE.$RC";

// Given a leftover recovery temporary, puts it where it will be offered
// back; true when it did (the file is then no longer there to remove).
using RecoveryRescue = std::function<bool(const std::filesystem::path&)>;

// Removes the leftover temporary files in `folder`. Recovery temporaries
// go first to `rescue`; without one they are left for a program that can
// offer them back. Call only while no other program is at work. The
// result lists the files that could not be removed.
std::vector<std::filesystem::path> RemoveLeftoverFiles(const std::filesystem::path& folder,
                                                       const RecoveryRescue& rescue = {});

// The FolderInUse lock, held shared, for the caller to keep for its whole
// run. When no other program holds it, the leftovers are removed first.
// A folder where no lock can be taken gives the error; the caller may go
// on without it.
FileResult<FileLock> EnterSharedFolder(const std::filesystem::path& folder, const RecoveryRescue& rescue = {},
                                       FileFaults* faults = nullptr);

}  // namespace quorvane::platform
