/*
 * Opens the shared lock file and takes one-byte open-file-description locks in it, either
 * blocking, polling through a LockWaiter, or trying once. Each of Acquire, TryAcquire and
 * TryAcquireProgram opens its own descriptor through OpenLockFile, and the FileLock it returns
 * owns that descriptor, so the lock lasts exactly as long as the object. Past the lock bytes, the
 * same file holds one eight-byte change counter per guarded file. CountChange bumps that counter
 * through the held descriptor, and Changes reads it through a fresh one. TimedLockWaiter is the
 * sleep-based waiter used when there is no screen.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace quorvane::platform {

namespace {

// At most this long per KeepWaiting sleep of TimedLockWaiter.
constexpr std::chrono::milliseconds kTimedStep{20};

// Everyone who may change the folder's files must be able to lock them:
// the lock file is made writable for each class of user (owner, group,
// others) that may write in the folder, whatever the umask.
void ShareWithTheFolder(const UniqueFd& fd, const std::filesystem::path& folder) {
    struct stat info {};
    // An empty folder means the current one; if stat fails, the lock file keeps the mode open gave
    // it.
    if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0) return;
    mode_t mode = 0644;
    // A folder with mode 0775 gives a lock file with mode 0664.
    if (info.st_mode & S_IWGRP) mode |= 0020;
    if (info.st_mode & S_IWOTH) mode |= 0002;
    ::fchmod(fd.get(), mode);
}

// Opens the lock file, creating it when it is missing.
FileResult<UniqueFd> OpenLockFile(const std::filesystem::path& folder, LockMode mode, FileFaults* faults) {
    const FileCalls calls(faults);
    const std::filesystem::path path = folder / kLockFileName;
    // O_EXCL makes only the program that really created the file widen its permissions; everyone
    // else falls through to opening the existing one.
    auto created = calls.OpenRegular(path, O_RDWR | O_CREAT | O_EXCL, 0644);
    if (created) {
        ShareWithTheFolder(created.value(), folder);
        return created;
    }
    // Only "already exists" goes on to open the existing file; any other create error is returned
    // as it is.
    if (created.error().errorNumber != EEXIST) return created;
    auto fd = calls.OpenRegular(path, O_RDWR);
    if (fd || mode == LockMode::Exclusive) return fd;
    // Read-only media: a shared lock needs only read access.
    auto readOnly = calls.OpenRegular(path, O_RDONLY);
    if (readOnly) return readOnly;
    // The read-write error is reported, not the read-only one, so the caller learns why the file
    // could not be opened for writing.
    return fd;
}

// The byte locked is the one at the file's number, so Configuration locks byte 2; a write lock is
// exclusive, a read lock shared.
struct flock LockRange(off_t byte, LockMode mode) {
    struct flock range {};
    range.l_type = mode == LockMode::Exclusive ? F_WRLCK : F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_start = byte;
    range.l_len = 1;
    return range;
}

// Both errnos are taken as "another holder has it", since F_SETLK may report a conflict with
// either.
bool Busy(int error) { return error == EAGAIN || error == EACCES; }

// One attempt: 0 when the lock is held, else errno.
int TryLock(const UniqueFd& fd, off_t byte, LockMode mode, bool wait) {
    struct flock range = LockRange(byte, mode);
    for (;;) {
        // A signal that interrupts the call, even a blocking wait, makes it try again rather than
        // fail.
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
        // The injected errno goes through LockError like a real one, so EAGAIN or EACCES becomes
        // LockBusy.
        if (const int injected = faults->before(FileStep::Lock)) return LockError(injected, folder);
    }
    if (!waiter) {
        if (const int error = TryLock(fd.value(), static_cast<off_t>(file), mode, true)) return LockError(error, folder);
        return FileLock(std::move(fd).value(), file);
    }
    bool waited = false;
    for (;;) {
        const int error = TryLock(fd.value(), static_cast<off_t>(file), mode, false);
        // Any error other than a busy lock ends the loop at once; on a busy lock, the waiter
        // blocks and decides.
        const bool giveUp = error != 0 && (!Busy(error) || !waiter->KeepWaiting(file));
        waited = waited || error != 0;
        if (error != 0 && !giveUp) continue;
        // waited turns true at the first refused attempt, so a lock taken at once never calls
        // StopWaiting.
        if (waited) waiter->StopWaiting();
        if (error == 0) return FileLock(std::move(fd).value(), file);
        return LockError(error, folder);
    }
}

FileResult<FileLock> FileLock::TryAcquire(const std::filesystem::path& folder, LockedFile file, LockMode mode,
                                          FileFaults* faults) {
    auto fd = OpenLockFile(folder, mode, faults);
    if (!fd) return fd.error();
    if (const int error = TryLock(fd.value(), static_cast<off_t>(file), mode, false)) return LockError(error, folder);
    return FileLock(std::move(fd).value(), file);
}

namespace {

// The change counts follow the lock bytes: eight bytes each, little-endian.
off_t CounterOffset(LockedFile file) { return 64 + 8 * static_cast<off_t>(file); }

std::uint64_t ReadCounter(int fd, LockedFile file) {
    std::uint8_t bytes[8] = {};
    // A file too short to hold this counter, as before the first change, reads as 0.
    if (::pread(fd, bytes, sizeof bytes, CounterOffset(file)) != static_cast<ssize_t>(sizeof bytes)) return 0;
    std::uint64_t count = 0;
    // Little-endian: bytes[7] is the most significant, so bytes {1,1,0,...} give 257.
    for (int i = 7; i >= 0; --i) count = (count << 8) | bytes[i];
    return count;
}

}  // namespace

// The counter is read, raised by one and written back in two separate calls; only an empty
// FileLock is skipped here.
void FileLock::CountChange() const {
    if (!held()) return;
    std::uint64_t count = ReadCounter(fd_.get(), file_) + 1;
    std::uint8_t bytes[8];
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(count & 0xFF);
        count >>= 8;
    }
    (void)!::pwrite(fd_.get(), bytes, sizeof bytes, CounterOffset(file_));
}

std::uint64_t FileLock::Changes(const std::filesystem::path& folder, LockedFile file) {
    // The lock file is neither created nor locked here; if it is missing, the count is 0.
    const UniqueFd fd(::open((folder / kLockFileName).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return 0;
    return ReadCounter(fd.get(), file);
}

FileResult<FileLock> FileLock::TryAcquireProgram(const std::filesystem::path& folder, std::uint32_t program,
                                                 LockMode mode, FileFaults* faults) {
    auto fd = OpenLockFile(folder, mode, faults);
    if (!fd) return fd.error();
    // Program 5 takes byte 261, well past the counters, which for Configuration end at byte 87.
    const off_t byte = kFirstProgramByte + static_cast<off_t>(program);
    if (const int error = TryLock(fd.value(), byte, mode, false)) return LockError(error, folder);
    return FileLock(std::move(fd).value(), LockedFile::FolderInUse);
}

bool TimedLockWaiter::KeepWaiting(LockedFile /*file*/) {
    // With a 50 ms limit, the calls sleep 20, 20 and 10 ms, and the fourth returns false.
    if (waited_ >= limit_) return false;
    const auto step = std::min(kTimedStep, limit_ - waited_);
    std::this_thread::sleep_for(step);
    waited_ += step;
    return true;
}

}  // namespace quorvane::platform
