/*
 * Tests FileLock, which gives per-file shared or exclusive locks inside a folder. TryAcquire fails
 * at once with LockBusy when the lock is held. Acquire instead asks a LockWaiter whether to keep
 * waiting and calls StopWaiting when it gives up. A lock is released when its FileLock object
 * goes, and each file keeps a change counter. FileFaults can inject a failure at a chosen step,
 * and every test works in a fresh TempFolder.
 */
#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "temp_folder.h"

namespace quorvane::platform {
namespace {

// Counts the waits and gives up after `patience` of them.
class CountingWaiter : public LockWaiter {
public:
    // patience is the number of waits the waiter allows.
    explicit CountingWaiter(int patience) : patience_(patience) {}
    // Returns true for the first patience calls and false on the next one. With patience 3, waits
    // therefore ends at 4.
    bool KeepWaiting(LockedFile) override { return ++waits <= patience_; }
    void StopWaiting() override { ++stops; }
    int waits = 0;
    int stops = 0;

private:
    int patience_;
};

class FileLockTest : public ::testing::Test {
protected:
    FileResult<FileLock> Try(LockedFile file, LockMode mode) const {
        return FileLock::TryAcquire(folder.path(), file, mode);
    }
    testing::TempFolder folder;
};

TEST_F(FileLockTest, ExclusiveExcludesEveryOtherHolderOfTheSameFileOnly) {
    struct Case {
        LockMode held;
        LockedFile other;
        LockMode wanted;
        bool granted;
    };
    const Case cases[] = {
        {LockMode::Shared, LockedFile::Clients, LockMode::Shared, true},
        {LockMode::Shared, LockedFile::Clients, LockMode::Exclusive, false},
        {LockMode::Exclusive, LockedFile::Clients, LockMode::Shared, false},
        {LockMode::Exclusive, LockedFile::Clients, LockMode::Exclusive, false},
        {LockMode::Exclusive, LockedFile::Printers, LockMode::Exclusive, true},
        {LockMode::Exclusive, LockedFile::Configuration, LockMode::Shared, true},
    };
    for (const Case& c : cases) {
        // Combines the held mode and the other file into one number for the failure message.
        SCOPED_TRACE(static_cast<int>(c.held) * 10 + static_cast<int>(c.other));
        // The lock on Clients is released when held goes out of scope each pass, so the cases do
        // not affect each other.
        auto held = Try(LockedFile::Clients, c.held);
        ASSERT_TRUE(held);
        const auto other = Try(c.other, c.wanted);
        EXPECT_EQ(static_cast<bool>(other), c.granted);
        if (!c.granted) {
            // A refusal is reported as LockBusy, not as an I/O failure.
            EXPECT_EQ(other.error().problem, FileProblem::LockBusy);
        }
    }
}

TEST_F(FileLockTest, ALockIsFreeAgainWhenItsHolderGoes) {
    { auto held = Try(LockedFile::Clients, LockMode::Exclusive); ASSERT_TRUE(held); }
    EXPECT_TRUE(Try(LockedFile::Clients, LockMode::Exclusive));
    // The lock file stays on disk after release; only the lock itself is freed.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / kLockFileName));
}

TEST_F(FileLockTest, TheWaiterDecidesHowLongToWait) {
    auto held = Try(LockedFile::Clients, LockMode::Exclusive);
    ASSERT_TRUE(held);
    CountingWaiter patient(3);
    const auto given = FileLock::Acquire(folder.path(), LockedFile::Clients, LockMode::Shared, &patient);
    ASSERT_FALSE(given);
    EXPECT_EQ(given.error().problem, FileProblem::LockBusy);
    // Three permitted waits, plus the fourth call that refused.
    EXPECT_EQ(patient.waits, 4);
    EXPECT_EQ(patient.stops, 1);

    CountingWaiter untouched(3);
    // Assigning an empty FileLock releases the held lock.
    held = FileLock{};
    EXPECT_TRUE(FileLock::Acquire(folder.path(), LockedFile::Clients, LockMode::Shared, &untouched));
    // A free lock is taken without consulting the waiter at all.
    EXPECT_EQ(untouched.waits, 0);
    EXPECT_EQ(untouched.stops, 0);
}

TEST_F(FileLockTest, ATimedWaiterGivesUpAfterItsLimit) {
    auto held = Try(LockedFile::Printers, LockMode::Exclusive);
    // The waiter gives up once 60 ms have passed while the lock is still held.
    TimedLockWaiter waiter(std::chrono::milliseconds(60));
    const auto given = FileLock::Acquire(folder.path(), LockedFile::Printers, LockMode::Exclusive, &waiter);
    ASSERT_FALSE(given);
    EXPECT_EQ(given.error().problem, FileProblem::LockBusy);
}

// The kernel lets go of the lock of a program that dies, however it dies.
TEST_F(FileLockTest, AKilledHolderLeavesNoLock) {
    int ready[2];
    // The pipe lets the child report whether it got the lock: 1 on success, 0 on failure.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child holds the lock, reports, then blocks in pause until it is killed.
        auto lock = FileLock::Acquire(folder.path(), LockedFile::Clients, LockMode::Exclusive);
        const char byte = lock ? 1 : 0;
        (void)!::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child holds the lock, so the next Try is sure to find it taken.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    EXPECT_FALSE(Try(LockedFile::Clients, LockMode::Shared));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Once the killed child has been reaped, its lock is free.
    EXPECT_TRUE(Try(LockedFile::Clients, LockMode::Exclusive));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(FileLockTest, ChangesAreCountedPerFile) {
    // A file that has never changed counts zero.
    EXPECT_EQ(FileLock::Changes(folder.path(), LockedFile::Clients), 0U);
    for (int k = 0; k < 2; ++k) {
        auto lock = Try(LockedFile::Clients, LockMode::Exclusive);
        ASSERT_TRUE(lock);
        // Each CountChange adds one to this file's counter. The count outlives the lock, so two
        // separate locks give 2.
        lock.value().CountChange();
    }
    EXPECT_EQ(FileLock::Changes(folder.path(), LockedFile::Clients), 2U);
    EXPECT_EQ(FileLock::Changes(folder.path(), LockedFile::Printers), 0U);
}

TEST_F(FileLockTest, AnInjectedFailureIsReported) {
    FileFaults faults;
    // Makes the Lock step fail with ENOLCK. The error reports both the step and the error number.
    faults.failStep(FileStep::Lock, 1, ENOLCK);
    const auto lock = FileLock::Acquire(folder.path(), LockedFile::Clients, LockMode::Exclusive, nullptr, &faults);
    ASSERT_FALSE(lock);
    EXPECT_EQ(lock.error().step, FileStep::Lock);
    EXPECT_EQ(lock.error().errorNumber, ENOLCK);
}

}  // namespace
}  // namespace quorvane::platform
