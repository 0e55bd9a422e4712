/*
 * Tests RecordFile, which keeps fixed-size records numbered from 1 in one file and counts, reads,
 * appends, overwrites, deletes, truncates and replaces them. Errors carry a problem kind, a
 * missing flag, a runtime error code and a description. FileFaults makes a chosen step or the nth
 * call fail and records the calls made. This lets a failure be forced at each point of a replace
 * or delete, after which the file is checked to still be whole. Each test uses 5-byte records in
 * CLIENTS.DAT inside its own temporary folder.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace quorvane::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSize = 5;

Record R(char c) { return Record(kSize, static_cast<std::uint8_t>(c)); }

// Records "aaaaa", "bbbbb", ... as one byte string.
std::string Records(std::string_view letters) {
    // Records("ab") gives the 10 bytes "aaaaabbbbb".
    std::string s;
    for (char c : letters) s += std::string(kSize, c);
    return s;
}

class RecordFileTest : public ::testing::Test {
protected:
    RecordFileTest() {
        std::string pattern = (fs::temp_directory_path() / "quorvane-records-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~RecordFileTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // A new RecordFile over CLIENTS.DAT for each step; passing faults makes its file calls fail as
    // set up.
    RecordFile File(FileFaults* faults = nullptr) const {
        return RecordFile(folder, "CLIENTS.DAT", kSize, faults);
    }
    void Put(std::string_view bytes) const {
        std::ofstream(folder / "CLIENTS.DAT", std::ios::binary) << bytes;
    }
    std::string Contents() const {
        std::ifstream in(folder / "CLIENTS.DAT", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Only the bare temporary name is checked; "DAT" gives "$DA", as the last test shows.
    bool TemporaryLeft() const { return fs::exists(folder / "CLIENTS.$DA"); }

    fs::path folder;
};

TEST_F(RecordFileTest, MissingFileIsAnOrdinaryConditionForReaders) {
    const auto count = File().Count();
    ASSERT_FALSE(count);
    EXPECT_TRUE(count.error().missing());
    EXPECT_EQ(count.error().runtimeErrorCode(), 2);
    EXPECT_TRUE(File().Read(1).error().missing());
    EXPECT_TRUE(File().ReadAll().error().missing());
    // Overwrite reports the missing file instead of creating it.
    EXPECT_TRUE(File().Overwrite(1, R('a')).error().missing());
}

TEST_F(RecordFileTest, AppendCreatesTheFileAndNumbersRecordsFromOne) {
    // Append returns the number of the record it wrote: 1 for the first, 2 for the next.
    EXPECT_EQ(File().Append(R('a')).value(), 1u);
    EXPECT_EQ(File().Append(R('b')).value(), 2u);
    EXPECT_EQ(Contents(), Records("ab"));
    EXPECT_EQ(File().Read(2).value(), R('b'));
    EXPECT_EQ(File().Count().value(), (RecordCount{2, 0}));
}

TEST_F(RecordFileTest, CountReportsBytesBeyondTheLastWholeRecord) {
    // Two records and two stray bytes, 12 in all, count as 2 whole records and 2 bytes left over.
    Put(Records("ab") + "xy");
    EXPECT_EQ(File().Count().value(), (RecordCount{2, 2}));
    EXPECT_EQ(File().ReadAll().value(), (std::vector<Record>{R('a'), R('b')}));
    // Record 3 would take bytes 10 to 14 but only 2 of them exist, so the file is short; record 4
    // starts past the end and 0 is not a record number, so both are NoSuchRecord.
    EXPECT_EQ(File().Read(3).error().problem, FileProblem::ShortFile);
    EXPECT_EQ(File().Read(4).error().problem, FileProblem::NoSuchRecord);
    EXPECT_EQ(File().Read(0).error().problem, FileProblem::NoSuchRecord);
}

TEST_F(RecordFileTest, AppendAfterAHalfRecordStartsOnTheRecordBoundary) {
    // With 7 bytes, the new record is written at byte 5 over the 2 stray bytes and gets number 2.
    Put(Records("a") + "xy");
    EXPECT_EQ(File().Append(R('b')).value(), 2u);
    EXPECT_EQ(Contents(), Records("ab"));
}

TEST_F(RecordFileTest, OverwriteChangesOneRecordInPlace) {
    Put(Records("abc"));
    ASSERT_TRUE(File().Overwrite(2, R('z')));
    EXPECT_EQ(Contents(), Records("azc"));
    EXPECT_EQ(File().Overwrite(4, R('q')).error().problem, FileProblem::NoSuchRecord);
    // A 4-byte record is refused, and the check that follows shows the refused writes changed
    // nothing.
    EXPECT_EQ(File().Overwrite(1, Record(kSize - 1)).error().problem, FileProblem::BadLength);
    EXPECT_EQ(Contents(), Records("azc"));
}

TEST_F(RecordFileTest, DeleteKeepsTheOthersInOrder) {
    Put(Records("abcde"));
    // The numbers need not be sorted; removing 2 and 4 from abcde leaves ace.
    const std::size_t marked[] = {4, 2};
    ASSERT_TRUE(File().DeleteRecords(marked));
    EXPECT_EQ(Contents(), Records("ace"));
    EXPECT_FALSE(TemporaryLeft());
}

TEST_F(RecordFileTest, DeletingEveryRecordLeavesAnEmptyFile) {
    Put(Records("ab"));
    const std::size_t all[] = {1, 2};
    ASSERT_TRUE(File().DeleteRecords(all));
    EXPECT_TRUE(fs::exists(folder / "CLIENTS.DAT"));
    EXPECT_EQ(Contents(), "");
}

TEST_F(RecordFileTest, DeleteOfANumberOutsideTheFileChangesNothing) {
    Put(Records("ab"));
    // One number outside the file refuses the whole delete, so record 1 is kept as well.
    const std::size_t marked[] = {1, 3};
    EXPECT_EQ(File().DeleteRecords(marked).error().problem, FileProblem::NoSuchRecord);
    EXPECT_EQ(Contents(), Records("ab"));
}

TEST_F(RecordFileTest, TruncateToKeepsTheFirstRecords) {
    // From 16 bytes, keeping 1 record leaves 5, dropping both the later records and the stray
    // byte.
    Put(Records("abc") + "x");
    ASSERT_TRUE(File().TruncateTo(1));
    EXPECT_EQ(Contents(), Records("a"));
}

TEST_F(RecordFileTest, ReplaceWritesTheNewFileAndKeepsTheMode) {
    Put(Records("ab"));
    ::chmod((folder / "CLIENTS.DAT").c_str(), 0600);
    const std::string next = Records("xyz");
    ASSERT_TRUE(File().Replace({reinterpret_cast<const std::uint8_t*>(next.data()), next.size()}));
    EXPECT_EQ(Contents(), next);
    EXPECT_FALSE(TemporaryLeft());
    struct stat info {};
    ::stat((folder / "CLIENTS.DAT").c_str(), &info);
    // The new contents come through a temporary file, yet the file keeps the 0600 mode set before.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(RecordFileTest, ReplaceCreatesAMissingFile) {
    ASSERT_TRUE(File().Replace(R('a')));
    EXPECT_EQ(Contents(), Records("a"));
}

TEST_F(RecordFileTest, ReplaceRefusesContentsThatAreNotWholeRecords) {
    Put(Records("a"));
    // 6 bytes is not a whole number of 5-byte records.
    const Record odd(kSize + 1, 'q');
    EXPECT_EQ(File().Replace(odd).error().problem, FileProblem::BadLength);
    EXPECT_EQ(Contents(), Records("a"));
}

TEST_F(RecordFileTest, PathsThatAreNotRegularFilesAreRefusedWithoutBlocking) {
    ASSERT_EQ(::mkfifo((folder / "CLIENTS.DAT").c_str(), 0600), 0);
    // A reader or writer of a FIFO with nobody at the other end would wait
    // here for ever.
    EXPECT_EQ(File().Count().error().problem, FileProblem::NotRegularFile);
    EXPECT_EQ(File().Read(1).error().problem, FileProblem::NotRegularFile);
    EXPECT_FALSE(File().Append(R('a')));
    EXPECT_FALSE(File().Overwrite(1, R('a')));
    fs::remove(folder / "CLIENTS.DAT");
    fs::create_directory(folder / "CLIENTS.DAT");
    EXPECT_FALSE(File().Count());
    EXPECT_FALSE(File().Append(R('a')));
}

// Temporary names are new files of their own: what was planted under the
// bare name is neither written nor removed.
TEST_F(RecordFileTest, AFifoAtATemporaryNameIsLeftAlone) {
    Put(Records("a"));
    // A FIFO sits under the bare temporary name; Replace still succeeds and leaves the FIFO as it
    // was.
    ASSERT_EQ(::mkfifo((folder / "CLIENTS.$DA").c_str(), 0600), 0);
    EXPECT_TRUE(File().Replace(R('b')));
    EXPECT_EQ(Contents(), Records("b"));
    EXPECT_TRUE(fs::is_fifo(folder / "CLIENTS.$DA"));
}

TEST_F(RecordFileTest, ErrorsDescribeTheFileTheStepAndTheCause) {
    FileFaults faults;
    // The first write step fails with ENOSPC, whose text ends the description.
    faults.failStep(FileStep::Write, 1, ENOSPC);
    const auto appended = File(&faults).Append(R('a'));
    ASSERT_FALSE(appended);
    EXPECT_EQ(appended.error().describe(),
              (folder / "CLIENTS.DAT").string() + ": write failed: No space left on device");
    EXPECT_EQ(appended.error().runtimeErrorCode(), 101);
}

// A failed append leaves no half record behind.
TEST_F(RecordFileTest, AFailedAppendIsCutOffAgain) {
    Put(Records("ab"));
    for (FileStep step : {FileStep::Write, FileStep::Sync}) {
        SCOPED_TRACE(static_cast<int>(step));
        FileFaults faults;
        // The first call of that step fails; even after a failed sync, the written record is cut
        // off again.
        faults.failStep(step, 1);
        EXPECT_FALSE(File(&faults).Append(R('c')));
        EXPECT_EQ(Contents(), Records("ab"));
    }
}

// Every call a replace makes is failed in turn: before the rename the old
// file stays whole and the temporary file goes; after it the new file is whole.
TEST_F(RecordFileTest, AFailureAtAnyPointOfAReplaceLeavesOneWholeFile) {
    const std::string old = Records("abc");
    const Record next = Record(kSize * 2, 'n');
    const std::string nextText(next.begin(), next.end());
    FileFaults counter;
    Put(old);
    ASSERT_TRUE(File(&counter).Replace(next));
    // A run without failures records the calls a replace makes, so each one can be failed below.
    const std::vector<FileStep> calls = counter.calls();
    const auto rename = std::find(calls.begin(), calls.end(), FileStep::Rename) - calls.begin();
    ASSERT_LT(rename, static_cast<long>(calls.size()));
    ASSERT_GE(calls.size(), 6u);  // open, write, sync file, sync folder, rename, sync folder

    for (std::size_t i = 1; i <= calls.size(); ++i) {
        SCOPED_TRACE(i);
        Put(old);
        FileFaults faults;
        faults.failCall(static_cast<int>(i));
        EXPECT_FALSE(File(&faults).Replace(next));
        // Call numbers count from 1 while rename is an index from 0. With the six calls of the
        // assert, rename is 4, so failing calls 1 to 5 keeps the old file. Failing call 6, the
        // last folder sync, leaves the new one, and Replace still reports failure.
        const bool beforeRename = static_cast<long>(i - 1) <= rename;
        EXPECT_EQ(Contents(), beforeRename ? old : nextText);
        EXPECT_FALSE(TemporaryLeft());
    }
}

TEST_F(RecordFileTest, AFailedDeleteLeavesTheOldFileWhole) {
    const std::string old = Records("abcd");
    const std::size_t marked[] = {2};
    // Reading, writing, syncing or renaming fails in turn, and the old file must stay unchanged
    // each time.
    for (FileStep step : {FileStep::Read, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        Put(old);
        FileFaults faults;
        faults.failStep(step, 1);
        EXPECT_FALSE(File(&faults).DeleteRecords(marked));
        EXPECT_EQ(Contents(), old);
    }
}

TEST_F(RecordFileTest, TemporaryNamesKeepTheFileApart) {
    // In these three cases the prefix keeps the base name and puts "$" before the first two
    // letters of the ending; NOTES, with no ending, gets ".$$$".
    EXPECT_EQ(RecordFile(folder, "QUORVANE.CFG", 841).temporaryPrefix(), folder / "QUORVANE.$CF");
    EXPECT_EQ(RecordFile(folder, "QUORVANE.PTR", 478).temporaryPrefix(), folder / "QUORVANE.$PT");
    EXPECT_EQ(RecordFile(folder, "NOTES", 10).temporaryPrefix(), folder / "NOTES.$$$");
}

}  // namespace
}  // namespace quorvane::platform
