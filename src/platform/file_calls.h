// The system calls behind the record file, each returning a FileResult and
// each asking the test hook first. Opening never blocks: every open uses
// O_NONBLOCK and anything but a regular file is refused before it is used.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

struct TemporaryFile;

class FileCalls {
public:
    explicit FileCalls(FileFaults* faults) : faults_(faults) {}

    // Opens a regular file (flags as for open(2); O_CREAT creates it with
    // `mode` before the umask). A folder, device or pipe is refused.
    FileResult<UniqueFd> OpenRegular(const std::filesystem::path& path, int flags, mode_t mode = 0644) const;
    // Creates a new empty file named `prefix` + "." + six random letters,
    // exclusively: it is never an existing file and never reached through a
    // symbolic link, so nothing planted under a temporary name is written.
    FileResult<TemporaryFile> CreateTemporary(const std::filesystem::path& prefix) const;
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
    // Gives `to` the permission bits and, where the system permits, the
    // owner and group of the file at `from`, if there is one, so a replaced
    // file keeps them. A new file gets the mode a plain create would give.
    // Best effort, never injected.
    void CopyOwnership(const std::filesystem::path& from, const UniqueFd& to) const;
    // Fails with EACCES or EROFS when the file at `path` exists and may not
    // be written: a replace must not get round a read-only file by renaming
    // over it. A missing file passes.
    FileStatus CheckWritable(const std::filesystem::path& path) const;

private:
    // errno for the next call of `step`: the injected one, else 0.
    int Injected(FileStep step) const { return faults_ ? faults_->before(step) : 0; }

    FileFaults* faults_;
};

// What tells one state of a file from another: any write, rename or
// replace changes at least one of these.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;   // nanoseconds
    // The changes counted by the programs that share the file (FileLock),
    // where the caller reads them; the times alone can miss a change.
    std::uint64_t changes = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` (through symbolic links); nothing when it
// is missing or cannot be looked at.
std::optional<FileStamp> StampOf(const std::filesystem::path& path);

struct TemporaryFile {
    UniqueFd fd;
    std::filesystem::path path;
};

FileError SystemError(FileStep step, int errorNumber, const std::filesystem::path& path);

// The file a path really names: the end of a chain of symbolic links, made
// absolute where it was relative to the link's folder; the path itself when
// it is no link. A file replaced through a link is replaced at its target.
std::filesystem::path ResolveLinks(const std::filesystem::path& path);

// Temporary names in `folder` that start with one of `prefixes` (the whole
// name, or the prefix followed by '.'), as CreateTemporary makes them.
std::vector<std::filesystem::path> TemporaryFilesIn(const std::filesystem::path& folder,
                                                    const std::vector<std::string>& prefixes);

}  // namespace quorvane::platform
