/*
 * Checks that RemoveLeftoverFiles deletes the temporary files in the first list and keeps ordinary
 * files, near-miss names and a symlink. It also checks that recovery temporaries stay unless a
 * rescue callback is passed. Finally, EnterSharedFolder should clear the folder only for a caller
 * who finds no other holder. Each test fills its own TempFolder through Put and checks it through
 * Exists.
 */
#include "platform/leftover_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"

namespace quorvane::platform {
namespace {

namespace fs = std::filesystem;

class LeftoverFilesTest : public ::testing::Test {
protected:
    testing::TempFolder folder;

    // Writes `bytes` copies of 'x'; the stream is a temporary, so the file is closed and complete
    // before the path is returned.
    fs::path Put(const std::string& name, std::size_t bytes = 10) const {
        std::ofstream(folder.path() / name, std::ios::binary) << std::string(bytes, 'x');
        return folder.path() / name;
    }
    // symlink_status looks at the entry itself, so a link counts as present even when its target
    // is gone.
    bool Exists(const std::string& name) const { return fs::exists(fs::symlink_status(folder.path() / name)); }
};

TEST_F(LeftoverFilesTest, TemporariesOfKilledProgramsGoAndEverythingElseStays) {
    for (const char* name : {"QUORVANE.$DA", "QUORVANE.$DA.k3Jq9Z", "QUORVANE.$PT.aaaaaa", "QUORVANE.$CF",
                             "TEMP.$$$", "TEMP.$$$.Zz0123"})
        Put(name);
    for (const char* name : {"QUORVANE.DAT", "QUORVANE.PTR", "QUORVANE.CFG", "QUORVANE.$DAX", "REPORT.$DA",
                             "QUORVANE.RCV.0000ABCD"})
        Put(name);
    // A link under a temporary's bare name, pointing at the data file; the last list expects it to
    // be kept.
    fs::create_symlink(folder.path() / "QUORVANE.DAT", folder.path() / "QUORVANE.$PT");

    EXPECT_TRUE(RemoveLeftoverFiles(folder.path()).empty());
    for (const char* gone : {"QUORVANE.$DA", "QUORVANE.$DA.k3Jq9Z", "QUORVANE.$PT.aaaaaa", "QUORVANE.$CF",
                             "TEMP.$$$", "TEMP.$$$.Zz0123"})
        EXPECT_FALSE(Exists(gone)) << gone;
    for (const char* kept : {"QUORVANE.DAT", "QUORVANE.PTR", "QUORVANE.CFG", "QUORVANE.$DAX", "REPORT.$DA",
                             "QUORVANE.RCV.0000ABCD", "QUORVANE.$PT"})
        EXPECT_TRUE(Exists(kept)) << kept;
}

// A recovery temporary may hold the only copy of someone's debts: without
// a rescue it stays; the rescue decides otherwise.
TEST_F(LeftoverFilesTest, RecoveryTemporariesGoToTheRescueFirst) {
    // The two sizes let the rescue tell the files apart: only the 1335-byte one is moved.
    Put("QUORVANE.$RC.whole1", 1335);
    Put("QUORVANE.$RC.half22", 600);
    RemoveLeftoverFiles(folder.path());
    EXPECT_TRUE(Exists("QUORVANE.$RC.whole1"));
    EXPECT_TRUE(Exists("QUORVANE.$RC.half22"));

    std::vector<std::string> offered;
    // The callback either moves the file away and returns true or returns false; the refused
    // half22 file is expected to be gone afterwards.
    RemoveLeftoverFiles(folder.path(), [&](const fs::path& file) {
        offered.push_back(file.filename().string());
        if (fs::file_size(file) != 1335) return false;
        fs::rename(file, folder.path() / "RESCUED");
        return true;
    });
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<std::string>{"QUORVANE.$RC.half22", "QUORVANE.$RC.whole1"}));
    EXPECT_TRUE(Exists("RESCUED"));
    EXPECT_FALSE(Exists("QUORVANE.$RC.half22"));
}

// Only the program that finds no other at work clears the folder: another
// program's temporary may be a save in progress.
TEST_F(LeftoverFilesTest, EnteringClearsOnlyWhenNoOtherProgramIsAtWork) {
    Put("QUORVANE.$DA.inWork");
    {
        // This first holder finds nobody else, so inWork is cleared; the second enters while the
        // first still holds the folder, so its file stays.
        auto other = EnterSharedFolder(folder.path());
        ASSERT_TRUE(other);
        Put("QUORVANE.$DA.second");
        auto second = EnterSharedFolder(folder.path());
        ASSERT_TRUE(second);
        EXPECT_TRUE(Exists("QUORVANE.$DA.second"));
        // Both hold it shared: neither can take it alone.
        EXPECT_FALSE(FileLock::TryAcquire(folder.path(), LockedFile::FolderInUse, LockMode::Exclusive));
    }
    EXPECT_FALSE(Exists("QUORVANE.$DA.inWork"));
    // Both holders are released at the end of the block, so this entry is alone and clears the
    // file the second one left.
    auto alone = EnterSharedFolder(folder.path());
    ASSERT_TRUE(alone);
    EXPECT_FALSE(Exists("QUORVANE.$DA.second"));
}

}  // namespace
}  // namespace quorvane::platform
