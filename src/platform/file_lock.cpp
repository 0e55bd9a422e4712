#include "platform/file_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace quorvane::platform {

namespace {

constexpr std::chrono::milliseconds kTimedStep{20};

// Opens the lock file, creating it when it is missing. The mode lets every
// user of a shared folder lock it; the umask still has the last word.
FileResult<UniqueFd> OpenLockFile(const std::filesystem::path& folder, LockMode mode, FileFaults* faults) {
    const FileCalls calls(faults);
    const std::filesystem::path path = folder / kLockFileName;
    auto fd = calls.OpenRegular(path, O_RDWR | O_CREAT, 0666);
    if (fd || mode == LockMode::Exclusive) return fd;
    // Read-only media: a shared lock needs only read access.
    auto readOnly = calls.OpenRegular(path, O_RDONLY);
    if (readOnly) return readOnly;
    return fd;
}

struct flock LockRange(off_t byte, LockMode mode) {
    struct flock range {};
    range.l_type = mode == LockMode::Exclusive ? F_WRLCK : F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_start = byte;
    range.l_len = 1;
    return range;
}

bool Busy(int error) { return error == EAGAIN || error == EACCES; }

// One attempt: 0 when the lock is held, else errno.
int TryLock(const UniqueFd& fd, off_t byte, LockMode mode, bool wait) {
    struct flock range = LockRange(byte, mode);
    for (;;) {
        if (::fcntl(fd.get(), wait ? F_OFD_SETLKW : F_OFD_SETLK, &range) == 0) return 0;
        if (errno != EINTR) return errno;
    }
}

FileError LockError(int error, const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kLockFileName;
    if (Busy(error)) return FileError{FileStep::Lock, FileProblem::LockBusy, 0, path};
    return SystemError(FileStep::Lock, error, path);
}

}  // namespace

FileResult<FileLock> FileLock::Acquire(const std::filesystem::path& folder, LockedFile file, LockMode mode,
                                       LockWaiter* waiter, FileFaults* faults) {
    auto fd = OpenLockFile(folder, mode, faults);
    if (!fd) return fd.error();
    if (faults) {
        if (const int injected = faults->before(FileStep::Lock)) return LockError(injected, folder);
    }
    if (!waiter) {
        if (const int error = TryLock(fd.value(), static_cast<off_t>(file), mode, true)) return LockError(error, folder);
        return FileLock(std::move(fd).value());
    }
    bool waited = false;
    for (;;) {
        const int error = TryLock(fd.value(), static_cast<off_t>(file), mode, false);
        const bool giveUp = error != 0 && (!Busy(error) || !waiter->KeepWaiting(file));
        waited = waited || error != 0;
        if (error != 0 && !giveUp) continue;
        if (waited) waiter->StopWaiting();
        if (error == 0) return FileLock(std::move(fd).value());
        return LockError(error, folder);
    }
}

FileResult<FileLock> FileLock::TryAcquire(const std::filesystem::path& folder, LockedFile file, LockMode mode,
                                          FileFaults* faults) {
    auto fd = OpenLockFile(folder, mode, faults);
    if (!fd) return fd.error();
    if (const int error = TryLock(fd.value(), static_cast<off_t>(file), mode, false)) return LockError(error, folder);
    return FileLock(std::move(fd).value());
}

FileResult<FileLock> FileLock::TryAcquireProgram(const std::filesystem::path& folder, std::uint32_t program,
                                                 LockMode mode, FileFaults* faults) {
    auto fd = OpenLockFile(folder, mode, faults);
    if (!fd) return fd.error();
    const off_t byte = kFirstProgramByte + static_cast<off_t>(program);
    if (const int error = TryLock(fd.value(), byte, mode, false)) return LockError(error, folder);
    return FileLock(std::move(fd).value());
}

bool TimedLockWaiter::KeepWaiting(LockedFile /*file*/) {
    if (waited_ >= limit_) return false;
    const auto step = std::min(kTimedStep, limit_ - waited_);
    std::this_thread::sleep_for(step);
    waited_ += step;
    return true;
}

}  // namespace quorvane::platform
