#include "platform/leftover_files.h"

#include "platform/file_calls.h"

namespace quorvane::platform {

namespace {

bool IsRecoveryTemporary(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::string prefix = kRecoveryTemporaryPrefix;
    return name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::vector<std::filesystem::path> RemoveLeftoverFiles(const std::filesystem::path& folder,
                                                       const RecoveryRescue& rescue) {
    const FileCalls calls(nullptr);
    std::vector<std::filesystem::path> kept;
    for (const std::filesystem::path& file : TemporaryFilesIn(folder, kTemporaryPrefixes)) {
        // Only what a killed program wrote is cleared: a folder or a link
        // planted under such a name is not ours.
        std::error_code error;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) continue;
        if (IsRecoveryTemporary(file) && (!rescue || rescue(file))) continue;
        if (!calls.Remove(file)) kept.push_back(file);
    }
    return kept;
}

FileResult<FileLock> EnterSharedFolder(const std::filesystem::path& folder, const RecoveryRescue& rescue,
                                       FileFaults* faults) {
    {
        auto alone = FileLock::TryAcquire(folder, LockedFile::FolderInUse, LockMode::Exclusive, faults);
        if (alone) (void)RemoveLeftoverFiles(folder, rescue);
        // Let go before taking it shared: a program that starts in
        // between finds the folder already cleared.
    }
    return FileLock::Acquire(folder, LockedFile::FolderInUse, LockMode::Shared, nullptr, faults);
}

}  // namespace quorvane::platform
