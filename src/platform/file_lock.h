// Advisory locks that let several programs share one folder of files.
//
// Every lock lives in the lock file QUORVANE.LCK beside the data files, one
// byte per guarded file. The data files themselves cannot carry the lock:
// a deletion or an import renames a new file over the old one, and a
// program waiting on the old file's lock would then go on to change a file
// that is no longer there. The lock file is never replaced or removed, so
// every program locks the same file whatever happens to the others.
//
// The locks are open-file-description locks (F_OFD_SETLK): the kernel drops
// them when the program that holds them dies, however it dies, and they
// work over network file systems that pass POSIX locks on. Two FileLocks
// conflict even within one program, so a holder must never take the same
// lock again before it lets go.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "platform/file_calls.h"
#include "platform/file_faults.h"
#include "platform/file_result.h"

namespace quorvane::platform {

inline constexpr const char* kLockFileName = "QUORVANE.LCK";

// The byte of the lock file each lock takes.
enum class LockedFile : std::uint8_t {
    Clients = 0,        // QUORVANE.DAT
    Printers = 1,       // QUORVANE.PTR
    Configuration = 2,  // QUORVANE.CFG
    // Held shared by every running program for its whole run; whoever gets
    // it exclusively knows no other program is at work in the folder.
    FolderInUse = 3,
};

// Shared for reading a whole file, Exclusive for any change.
enum class LockMode : std::uint8_t { Shared, Exclusive };

// Decides how long to wait while another program holds a lock.
class LockWaiter {
public:
    virtual ~LockWaiter() = default;
    // Called after each refused attempt. Blocks for a short while (a key
    // wait, a sleep) and answers whether to try again; false gives up. The
    // waiter keeps its own time.
    virtual bool KeepWaiting(LockedFile file) = 0;
    // Called once the wait is over, the lock taken or given up, after at
    // least one KeepWaiting: a window shown while waiting goes here.
    virtual void StopWaiting() {}
};

class FileLock {
public:
    FileLock() = default;
    FileLock(FileLock&&) noexcept = default;
    FileLock& operator=(FileLock&&) noexcept = default;
    ~FileLock() = default;  // closing the descriptor releases the lock

    // Takes the lock, waiting as the waiter decides while another program
    // holds it; without a waiter it waits until the lock is free. Gives a
    // LockBusy error when the waiter gave up. A folder where the lock file
    // can be neither created nor opened for writing (read-only media) gets
    // a shared lock when one was asked for, else the open error.
    static FileResult<FileLock> Acquire(const std::filesystem::path& folder, LockedFile file, LockMode mode,
                                        LockWaiter* waiter = nullptr, FileFaults* faults = nullptr);
    // Takes the lock only if it is free at once; LockBusy otherwise.
    static FileResult<FileLock> TryAcquire(const std::filesystem::path& folder, LockedFile file, LockMode mode,
                                           FileFaults* faults = nullptr);
    // The same for one running program's own byte, `program` bytes past
    // kFirstProgramByte: the program holds it for its whole run, so that
    // others can tell whether the program that named a file after it is
    // still at work.
    static FileResult<FileLock> TryAcquireProgram(const std::filesystem::path& folder, std::uint32_t program,
                                                  LockMode mode, FileFaults* faults = nullptr);
    static constexpr off_t kFirstProgramByte = 256;

    bool held() const { return fd_.get() >= 0; }

    // Every change made under an exclusive lock is counted in the lock
    // file, so that a program can tell for certain whether the file changed
    // since it last read it: the file's times alone are too coarse for two
    // changes within a few milliseconds. Best effort; never fails.
    void CountChange() const;
    // The count of changes made so far to `file`'s data file (0 before the
    // first). Read without a lock; a reader compares it with the count it
    // read under a lock.
    static std::uint64_t Changes(const std::filesystem::path& folder, LockedFile file);

private:
    FileLock(UniqueFd fd, LockedFile file) : fd_(std::move(fd)), file_(file) {}
    UniqueFd fd_;
    LockedFile file_ = LockedFile::Clients;
};

// A waiter for programs without a screen: sleeps in short steps and gives
// up after `limit`.
class TimedLockWaiter : public LockWaiter {
public:
    explicit TimedLockWaiter(std::chrono::milliseconds limit) : limit_(limit) {}
    bool KeepWaiting(LockedFile file) override;

private:
    std::chrono::milliseconds limit_;
    std::chrono::milliseconds waited_{0};
};

}  // namespace quorvane::platform
