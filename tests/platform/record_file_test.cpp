#include "platform/record_file.h"

#include "platform/file_calls.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
    bool TemporaryLeft() const { return !TemporaryFilesIn(folder, {"CLIENTS.$DA"}).empty(); }

    fs::path folder;
};

TEST_F(RecordFileTest, MissingFileIsAnOrdinaryConditionForReaders) {
    const auto count = File().Count();
    ASSERT_FALSE(count);
    EXPECT_TRUE(count.error().missing());
    EXPECT_EQ(count.error().runtimeErrorCode(), 2);
    EXPECT_TRUE(File().Read(1).error().missing());
    EXPECT_TRUE(File().ReadAll().error().missing());
    EXPECT_TRUE(File().Overwrite(1, R('a')).error().missing());
}

TEST_F(RecordFileTest, AppendCreatesTheFileAndNumbersRecordsFromOne) {
    EXPECT_EQ(File().Append(R('a')).value(), 1u);
    EXPECT_EQ(File().Append(R('b')).value(), 2u);
    EXPECT_EQ(Contents(), Records("ab"));
    EXPECT_EQ(File().Read(2).value(), R('b'));
    EXPECT_EQ(File().Count().value(), (RecordCount{2, 0}));
}

TEST_F(RecordFileTest, CountReportsBytesBeyondTheLastWholeRecord) {
    Put(Records("ab") + "xy");
    EXPECT_EQ(File().Count().value(), (RecordCount{2, 2}));
    EXPECT_EQ(File().ReadAll().value(), (std::vector<Record>{R('a'), R('b')}));
    EXPECT_EQ(File().Read(3).error().problem, FileProblem::ShortFile);
    EXPECT_EQ(File().Read(4).error().problem, FileProblem::NoSuchRecord);
    EXPECT_EQ(File().Read(0).error().problem, FileProblem::NoSuchRecord);
}

TEST_F(RecordFileTest, AppendAfterAHalfRecordStartsOnTheRecordBoundary) {
    Put(Records("a") + "xy");
    EXPECT_EQ(File().Append(R('b')).value(), 2u);
    EXPECT_EQ(Contents(), Records("ab"));
}

TEST_F(RecordFileTest, OverwriteChangesOneRecordInPlace) {
    Put(Records("abc"));
    ASSERT_TRUE(File().Overwrite(2, R('z')));
    EXPECT_EQ(Contents(), Records("azc"));
    EXPECT_EQ(File().Overwrite(4, R('q')).error().problem, FileProblem::NoSuchRecord);
    EXPECT_EQ(File().Overwrite(1, Record(kSize - 1)).error().problem, FileProblem::BadLength);
    EXPECT_EQ(Contents(), Records("azc"));
}

TEST_F(RecordFileTest, DeleteKeepsTheOthersInOrder) {
    Put(Records("abcde"));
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
    const std::size_t marked[] = {1, 3};
    EXPECT_EQ(File().DeleteRecords(marked).error().problem, FileProblem::NoSuchRecord);
    EXPECT_EQ(Contents(), Records("ab"));
}

TEST_F(RecordFileTest, TruncateToKeepsTheFirstRecords) {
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
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(RecordFileTest, ReplaceCreatesAMissingFile) {
    ASSERT_TRUE(File().Replace(R('a')));
    EXPECT_EQ(Contents(), Records("a"));
}

TEST_F(RecordFileTest, ReplaceRefusesContentsThatAreNotWholeRecords) {
    Put(Records("a"));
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

// Whatever someone planted under a temporary name (a link to another
// file, a FIFO) is neither written through nor renamed over the file.
TEST_F(RecordFileTest, NothingPlantedUnderATemporaryNameIsUsed) {
    Put(Records("a"));
    std::ofstream(folder / "victim") << "keep";
    fs::create_symlink(folder / "victim", folder / "CLIENTS.$DA");
    ASSERT_EQ(::mkfifo((folder / "CLIENTS.$DA.AAAAAA").c_str(), 0600), 0);
    ASSERT_TRUE(File().Replace(R('b')));
    EXPECT_EQ(Contents(), Records("b"));
    EXPECT_FALSE(fs::is_symlink(folder / "CLIENTS.DAT"));
    std::ifstream victim(folder / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep");
    EXPECT_TRUE(fs::is_symlink(folder / "CLIENTS.$DA"));
}

// A client file kept elsewhere and linked into the folder stays linked: the
// replace goes to the link's target.
TEST_F(RecordFileTest, ALinkedFileIsReplacedAtItsTarget) {
    fs::create_directory(folder / "shared");
    std::ofstream(folder / "shared" / "clients", std::ios::binary) << Records("ab");
    fs::create_symlink("shared/clients", folder / "CLIENTS.DAT");
    const std::size_t second[] = {2};
    ASSERT_TRUE(File().DeleteRecords(second));
    EXPECT_TRUE(fs::is_symlink(folder / "CLIENTS.DAT"));
    EXPECT_EQ(Contents(), Records("a"));
    EXPECT_TRUE(TemporaryFilesIn(folder / "shared", {"clients.$$"}).empty());
}

// Another user's program may not write the file; a replace must not get
// round that by renaming a new file over it (which needs only the folder's
// permission). Run as an unprivileged user in a child process, since the
// test may run as root.
TEST_F(RecordFileTest, AReadOnlyFileIsNotReplaced) {
    Put(Records("ab"));
    ::chmod((folder / "CLIENTS.DAT").c_str(), 0444);
    ::chmod(folder.c_str(), 0777);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        const std::size_t second[] = {2};
        const auto deleted = RecordFile(folder, "CLIENTS.DAT", kSize).DeleteRecords(second);
        ::_exit(!deleted && deleted.error().errorNumber == EACCES ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Contents(), Records("ab"));
}

TEST_F(RecordFileTest, ErrorsDescribeTheFileTheStepAndTheCause) {
    FileFaults faults;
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
        const bool beforeRename = static_cast<long>(i - 1) <= rename;
        EXPECT_EQ(Contents(), beforeRename ? old : nextText);
        EXPECT_FALSE(TemporaryLeft());
    }
}

TEST_F(RecordFileTest, AFailedDeleteLeavesTheOldFileWhole) {
    const std::string old = Records("abcd");
    const std::size_t marked[] = {2};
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
    EXPECT_EQ(RecordFile(folder, "QUORVANE.CFG", 841).temporaryPrefix(), folder / "QUORVANE.$CF");
    EXPECT_EQ(RecordFile(folder, "QUORVANE.PTR", 478).temporaryPrefix(), folder / "QUORVANE.$PT");
    EXPECT_EQ(RecordFile(folder, "NOTES", 10).temporaryPrefix(), folder / "NOTES.$$$");
}

// Two temporaries of one file never share a name, and the leftovers of any
// of the program's files are found by their prefix.
TEST_F(RecordFileTest, TemporaryFilesAreNewAndFoundByPrefix) {
    const FileCalls calls(nullptr);
    auto first = calls.CreateTemporary(folder / "QUORVANE.$DA");
    auto second = calls.CreateTemporary(folder / "QUORVANE.$DA");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.value().path, second.value().path);
    std::ofstream(folder / "QUORVANE.$CF") << "";
    std::ofstream(folder / "QUORVANE.$DAT") << "";  // not one of ours
    auto found = TemporaryFilesIn(folder, {"QUORVANE.$DA", "QUORVANE.$CF"});
    std::sort(found.begin(), found.end());
    std::vector<fs::path> expected{first.value().path, second.value().path, folder / "QUORVANE.$CF"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

// The first save creates the file, and the folder is flushed so that the
// new name survives a crash; a failure of that flush is told as a change
// that was made.
TEST_F(RecordFileTest, CreatingTheFileFlushesTheFolder) {
    FileFaults counter;
    ASSERT_TRUE(File(&counter).Append(R('a')));
    EXPECT_EQ(std::count(counter.calls().begin(), counter.calls().end(), FileStep::Sync), 2);
    fs::remove(folder / "CLIENTS.DAT");
    FileFaults faults;
    faults.failStep(FileStep::Sync, 2);
    const auto appended = File(&faults).Append(R('a'));
    ASSERT_FALSE(appended);
    EXPECT_TRUE(appended.error().changed);
    EXPECT_EQ(Contents(), Records("a"));
}

// A write that stops part way puts the old record back, so a failed
// overwrite leaves the record whole and says the file is unchanged.
TEST_F(RecordFileTest, AFailedOverwritePutsTheOldRecordBack) {
    Put(Records("abc"));
    FileFaults faults;
    faults.failStep(FileStep::Write, 1, ENOSPC);
    const auto written = File(&faults).Overwrite(2, R('x'));
    ASSERT_FALSE(written);
    EXPECT_FALSE(written.error().changed);
    EXPECT_EQ(Contents(), Records("abc"));
    FileFaults syncFails;
    syncFails.failStep(FileStep::Sync, 1);
    const auto unsynced = File(&syncFails).Overwrite(2, R('x'));
    ASSERT_FALSE(unsynced);
    EXPECT_TRUE(unsynced.error().changed);
    EXPECT_EQ(Contents(), Records("axc"));
}

}  // namespace
}  // namespace quorvane::platform
