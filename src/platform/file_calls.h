// The system calls behind the record file, each returning a FileResult and
// each asking the test hook first. Opening never blocks: every open uses
// O_NONBLOCK and anything but a regular file is refused before it is used.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/file_faults.h"
#include "platform/file_result.h"

namespace quorvane::platform {

// An open file descriptor, closed when it goes.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int get() const { return fd_; }
    int release();

private:
    int fd_ = -1;
};

class FileCalls {
public:
    explicit FileCalls(FileFaults* faults) : faults_(faults) {}

    // Opens a regular file (flags as for open(2); O_CREAT creates it with
    // mode 0644 before the umask). A folder, device or pipe is refused.
    FileResult<UniqueFd> OpenRegular(const std::filesystem::path& path, int flags) const;
    FileResult<off_t> Size(const UniqueFd& fd, const std::filesystem::path& path) const;
    // Reads exactly bytes.size() bytes; ShortFile when the file ends first.
    FileStatus ReadAt(const UniqueFd& fd, std::span<std::uint8_t> bytes, off_t offset,
                      const std::filesystem::path& path) const;
    FileStatus WriteAt(const UniqueFd& fd, std::span<const std::uint8_t> bytes, off_t offset,
                       const std::filesystem::path& path) const;
    FileStatus Sync(const UniqueFd& fd, const std::filesystem::path& path) const;
    FileStatus Truncate(const UniqueFd& fd, off_t size, const std::filesystem::path& path) const;
    FileStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
    FileStatus Remove(const std::filesystem::path& path) const;
    // Makes the folder's entries (a new or renamed file) durable.
    FileStatus SyncFolder(const std::filesystem::path& folder) const;
    // Gives `to` the permission bits of the file at `from`, if there is
    // one, so a replaced file keeps its mode. Best effort, never injected.
    void CopyMode(const std::filesystem::path& from, const UniqueFd& to) const;

private:
    // errno for the next call of `step`: the injected one, else 0.
    int Injected(FileStep step) const { return faults_ ? faults_->before(step) : 0; }

    FileFaults* faults_;
};

FileError SystemError(FileStep step, int errorNumber, const std::filesystem::path& path);

}  // namespace quorvane::platform
