// The filer's windows when the file is shared or fails: what the user is
// told must be what happened to the file.
#include <gtest/gtest.h>

#include "filer/filer_menu.h"
#include "filer_fixture.h"
#include "platform/file_faults.h"
#include "platform/file_lock.h"
#include "ui/lock_wait_window.h"

namespace quorvane::filer {
namespace {

using namespace quorvane::filer::testing;

const platform::KeyEvent kEsc = Char('\x1B');

class SharedFolderScreensTest : public FilerTest {
protected:
    // Keys read after the sweep of a message window.
    void Later(std::initializer_list<char> keys) {
        for (char key : keys) machine.pause(std::chrono::seconds(2)).key(Char(key));
    }
};

// Each failure of a change, by the step that failed: the last line of the
// message says what became of the file, and the file agrees.
TEST_F(SharedFolderScreensTest, FailureMessagesTellWhatBecameOfTheFile) {
    struct Case {
        const char* name;
        bool replace;  // else a deletion
        platform::FileStep step;
        int nth;
        const char* outcome;
        bool fileChanged;
    };
    const Case cases[] = {
        {"ReplaceWriteFails", true, platform::FileStep::Write, 1, "The client saved before under this name is kept.",
         false},
        {"ReplaceSyncFails", true, platform::FileStep::Sync, 1,
         "The client was saved, but the disk did not confirm it was stored.", true},
        {"DeleteRenameFails", false, platform::FileStep::Rename, 1, "The client file has been kept as it was.", false},
        // The flush of the folder after the rename: the deletion stands.
        {"DeleteFolderSyncFails", false, platform::FileStep::Sync, 3,
         "They were deleted, but the disk did not confirm the change.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ClientRecord> saved{MakeClient("Alice"), MakeClient("Bob")};
        WriteClients(saved);
        const std::vector<std::uint8_t> before = FileBytes(ClientPath());
        platform::FileFaults faults;
        ClientStore store(folder.path(), &faults);
        FilerContext failing{ui, illustration, store};
        ASSERT_TRUE(store.LoadIndex().ok());
        faults.failStep(c.step, c.nth, EIO);
        if (c.replace) {
            illustration.CopyBlockIn(MakeClient("Bob", "new plan"));
            Later({'Y', ' '});
            SaveCurrentClient(failing);
        } else {
            machine.key(Extended(scan::kF2)).key(Extended(scan::kF3));
            Later({'Y', ' '});
            EXPECT_FALSE(RetrieveOrDeleteClients(failing));
        }
        EXPECT_TRUE(machine.everShown(c.outcome));
        EXPECT_EQ(FileBytes(ClientPath()) != before, c.fileChanged);
        EXPECT_TRUE(machine.scriptFinished());
    }
}

// Another program holds the lock: nothing shows at first, then a window
// names the file, and Esc gives up with nothing written.
TEST_F(SharedFolderScreensTest, AHeldLockShowsAWindowAndEscGivesUp) {
    WriteClients({MakeClient("Alice")});
    const std::vector<std::uint8_t> before = FileBytes(ClientPath());
    ui::LockWaitWindow waiting(ui);
    clients.SetLockWaiter(&waiting);
    auto held = platform::FileLock::TryAcquire(folder.path(), platform::LockedFile::Clients,
                                               platform::LockMode::Exclusive);
    ASSERT_TRUE(held);
    illustration.SetProducedFor("Bob");
    machine.pause(std::chrono::seconds(1)).key(kEsc);
    Later({' '});
    SaveCurrentClient(context);
    EXPECT_TRUE(machine.everShown("Another program is saving to the client file - waiting"));
    EXPECT_TRUE(machine.everShown("another program is using the file"));
    EXPECT_EQ(FileBytes(ClientPath()), before);
}

// The lock comes free while the window waits: the save goes on by itself.
TEST_F(SharedFolderScreensTest, ASaveGoesOnWhenTheLockComesFree) {
    ui::LockWaitWindow waiting(ui);
    struct Releasing : platform::LockWaiter {
        platform::LockWaiter& screen;
        platform::FileLock& held;
        int waits = 0;
        Releasing(platform::LockWaiter& s, platform::FileLock& h) : screen(s), held(h) {}
        bool KeepWaiting(platform::LockedFile file) override {
            if (++waits == 5) held = platform::FileLock{};
            return screen.KeepWaiting(file);
        }
        void StopWaiting() override { screen.StopWaiting(); }
    };
    auto taken = platform::FileLock::TryAcquire(folder.path(), platform::LockedFile::Clients,
                                                platform::LockMode::Exclusive);
    ASSERT_TRUE(taken);
    platform::FileLock held = std::move(taken).value();
    Releasing releasing(waiting, held);
    clients.SetLockWaiter(&releasing);
    illustration.SetProducedFor("Bob");
    machine.pause(std::chrono::seconds(5));
    SaveCurrentClient(context);
    EXPECT_TRUE(machine.everShown("Another program is saving to the client file - waiting"));
    EXPECT_FALSE(machine.rowText(11).find("Another program") != std::string::npos);
    EXPECT_EQ(RecordsOnDisk(), 1U);
}

}  // namespace
}  // namespace quorvane::filer
