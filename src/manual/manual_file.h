// Reading the user manual, QUORVANE.DOC: opened first, so that a missing
// manual is known before anything else changes, then read in one piece.
#pragma once

#include <filesystem>
#include <optional>

#include "manual/manual_text.h"
#include "platform/file_calls.h"
#include "platform/file_faults.h"

namespace quorvane::manual {

inline constexpr const char* kManualFileName = "QUORVANE.DOC";

class ManualFile {
public:
    // Opens folder/QUORVANE.DOC for reading; nothing when it cannot be
    // opened (missing, unreadable, or not a regular file). `faults` is the
    // test hook; the program passes none.
    static std::optional<ManualFile> Open(const std::filesystem::path& folder,
                                          platform::FileFaults* faults = nullptr);

    // Reads the file, at most kMaxManualBytes of it, and closes it. A
    // failure is fatal: it throws platform::RuntimeError.
    ManualText Read();

private:
    ManualFile(platform::FileCalls calls, std::filesystem::path path, platform::UniqueFd fd)
        : calls_(calls), path_(std::move(path)), fd_(std::move(fd)) {}

    platform::FileCalls calls_;
    std::filesystem::path path_;
    platform::UniqueFd fd_;
};

}  // namespace quorvane::manual
