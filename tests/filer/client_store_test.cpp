/*
 * Tests ClientStore over the client file. LoadIndex reads the file into a name index sorted byte
 * by byte, with record numbers. ReadClient, ReplaceClient and SaveNewClient work on single
 * records, and DeleteMarked removes the records flagged in deletionMarks. platform::FileFaults
 * injects failures to show that a failed save or deletion leaves one complete file and no
 * temporary files. Two stores on one folder stand for two programs: a store's list may be stale,
 * so replaces and deletions find their record where it now stands, and appends go at the real end
 * of the file.
 */
#include "filer/client_store.h"

#include <gtest/gtest.h>

#include "filer_fixture.h"
#include "platform/file_faults.h"

namespace quorvane::filer {
namespace {

using namespace quorvane::filer::testing;

class ClientStoreTest : public FilerTest {
protected:
    std::vector<std::string> IndexNames() const {
        std::vector<std::string> names;
        for (const ui::NameEntry& e : clients.index().entries()) names.push_back(e.name);
        return names;
    }
    // deletionMarks is indexed by 1-based record number.
    void Mark(std::initializer_list<std::size_t> records) {
        for (std::size_t n : records) clients.deletionMarks()[n] = true;
    }
};

TEST_F(ClientStoreTest, IndexIsSortedByteWiseWithTheRecordNumbers) {
    // Sorted by plain byte value: the empty name comes first, capitals before lower case, and
    // "Smith" before "Smith ".
    WriteClients({MakeClient("smith"), MakeClient("Smith "), MakeClient(""), MakeClient("Smith"),
                  MakeClient("Adams")});
    ASSERT_TRUE(clients.LoadIndex().ok());
    EXPECT_TRUE(clients.loaded());
    EXPECT_EQ(IndexNames(), (std::vector<std::string>{"", "Adams", "Smith", "Smith ", "smith"}));
    // Entry 1 is the empty name, record 3; entry 3 is "Smith", record 4.
    EXPECT_EQ(clients.index().entry(1).recordNumber, 3);
    EXPECT_EQ(clients.index().entry(3).recordNumber, 4);
    // FindClient returns the index position (3), not the record number (4), and matches case
    // exactly.
    EXPECT_EQ(clients.FindClient("Smith"), 3U);
    EXPECT_EQ(clients.FindClient("SMITH"), std::nullopt);
}

TEST_F(ClientStoreTest, MissingAndEmptyFilesLoadNothing) {
    LoadResult missing = clients.LoadIndex();
    EXPECT_TRUE(missing.missing());
    EXPECT_FALSE(clients.loaded());
    WriteClients({});
    const LoadResult empty = clients.LoadIndex();
    EXPECT_TRUE(empty.ok());
    // An empty file loads without error but, like a missing file, leaves loaded() false.
    EXPECT_FALSE(clients.loaded());
    EXPECT_TRUE(clients.index().empty());
}

TEST_F(ClientStoreTest, RetrievedAndSavedAgainGivesTheSameBytes) {
    const ClientRecord original = MakeClient("Round trip");
    WriteClients({MakeClient("First"), original});
    ASSERT_TRUE(clients.LoadIndex().ok());
    auto read = clients.ReadClient(2);
    ASSERT_TRUE(read.ok() && read.value());
    EXPECT_EQ(*read.value(), original);
    // Through the illustration's block copy and back, the bytes must stay the same.
    illustration.CopyBlockIn(*read.value());
    ASSERT_TRUE(clients.ReplaceClient(2, illustration.CopyBlockOut()).ok());
    EXPECT_EQ(RecordOnDisk(2), original);
    // Replaced in place: still two records.
    EXPECT_EQ(RecordsOnDisk(), 2U);
}

TEST_F(ClientStoreTest, NewClientIsAppendedAndListedWithoutAReload) {
    WriteClients({MakeClient("Miller"), MakeClient("Baker")});
    ASSERT_TRUE(clients.LoadIndex().ok());
    // Appended as record 3 and placed in the index by name without a reload.
    const SaveResult saved = clients.SaveNewClient(MakeClient("Jones"));
    EXPECT_EQ(saved.outcome, SaveOutcome::Saved);
    EXPECT_EQ(saved.recordNumber, 3U);
    EXPECT_EQ(IndexNames(), (std::vector<std::string>{"Baker", "Jones", "Miller"}));
    EXPECT_EQ(clients.index().entry(2).recordNumber, 3);
    EXPECT_EQ(RecordOnDisk(3), MakeClient("Jones"));
}

TEST_F(ClientStoreTest, DeletingRecordsTwoAndFourOfFiveKeepsTheOthersInOrder) {
    std::vector<ClientRecord> five;
    for (const char* name : {"One", "Two", "Three", "Four", "Five"}) five.push_back(MakeClient(name));
    WriteClients(five);
    ASSERT_TRUE(clients.LoadIndex().ok());
    Mark({2, 4});
    ASSERT_TRUE(clients.DeleteMarked().ok());
    EXPECT_EQ(FileBytes(ClientPath()), Concatenated({five[0], five[2], five[4]}));
    ASSERT_TRUE(clients.LoadIndex().ok());
    // Five was record 5; with two records before it gone, it is record 3.
    EXPECT_EQ(clients.index().entry(clients.FindClient("Five").value()).recordNumber, 3);
}

TEST_F(ClientStoreTest, DeletingEveryClientLeavesAnEmptyFile) {
    WriteClients({MakeClient("A"), MakeClient("B")});
    ASSERT_TRUE(clients.LoadIndex().ok());
    Mark({1, 2});
    ASSERT_TRUE(clients.DeleteMarked().ok());
    // The file stays as a zero-byte regular file.
    ASSERT_TRUE(std::filesystem::is_regular_file(ClientPath()));
    EXPECT_EQ(std::filesystem::file_size(ClientPath()), 0U);
    EXPECT_TRUE(clients.LoadIndex().ok());
    EXPECT_FALSE(clients.loaded());
}

// Every system call of a deletion in turn fails: the file is the old one
// or the new one, whole, and no temporary file remains.
TEST_F(ClientStoreTest, AFailedDeletionLeavesOneCompleteFile) {
    const std::vector<ClientRecord> three{MakeClient("A"), MakeClient("B"), MakeClient("C")};
    const std::vector<std::uint8_t> before = Concatenated(three);
    const std::vector<std::uint8_t> after = Concatenated({three[0], three[2]});
    platform::FileFaults counting;
    {
        WriteClients(three);
        ClientStore store(folder.path(), &counting);
        ASSERT_TRUE(store.LoadIndex().ok());
        // The first pass counts the calls a successful deletion makes; forgetCalls drops the calls
        // made while loading.
        counting.forgetCalls();
        store.deletionMarks()[2] = true;
        ASSERT_TRUE(store.DeleteMarked().ok());
    }
    const int calls = static_cast<int>(counting.calls().size());
    for (int nth = 1; nth <= calls; ++nth) {
        SCOPED_TRACE("failing call " + std::to_string(nth));
        WriteClients(three);
        platform::FileFaults faults;
        ClientStore store(folder.path(), &faults);
        ASSERT_TRUE(store.LoadIndex().ok());
        // failCall counts calls from the fault object's start, so the calls made while loading are
        // added to nth.
        faults.failCall(static_cast<int>(faults.calls().size()) + nth, ENOSPC);
        store.deletionMarks()[2] = true;
        EXPECT_FALSE(store.DeleteMarked().ok());
        const std::vector<std::uint8_t> bytes = FileBytes(ClientPath());
        // Either the old three records or the new two, never a mix.
        EXPECT_TRUE(bytes == before || bytes == after);
        // Only the client file and the lock file may remain in the folder.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            EXPECT_TRUE(entry.path().filename() == kClientFileName ||
                        entry.path().filename() == platform::kLockFileName)
                << entry.path();
    }
}

TEST_F(ClientStoreTest, AFailedSaveCutsTheHalfRecordOffAndLeavesTheIndex) {
    WriteClients({MakeClient("A"), MakeClient("B")});
    const std::vector<std::uint8_t> before = FileBytes(ClientPath());
    platform::FileFaults faults;
    ClientStore store(folder.path(), &faults);
    ASSERT_TRUE(store.LoadIndex().ok());
    faults.failStep(platform::FileStep::Write, 1, ENOSPC);
    const SaveResult result = store.SaveNewClient(MakeClient("C"));
    EXPECT_EQ(result.outcome, SaveOutcome::Failed);
    ASSERT_TRUE(result.error.has_value());
    // The partly written record is cut off, so the file has its earlier bytes.
    EXPECT_EQ(FileBytes(ClientPath()), before);
    EXPECT_EQ(store.index().size(), 2U);
}

TEST_F(ClientStoreTest, MoreThanThreeHundredRecordsListTheFirstAndKeepTheRest) {
    std::vector<ClientRecord> many;
    for (int k = 1; k <= 305; ++k) many.push_back(MakeClient("Client " + std::to_string(1000 + k)));
    WriteClients(many);
    const LoadResult result = clients.LoadIndex();
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.overLimit());
    EXPECT_EQ(result.records, 305U);
    // The index stops at kMaxClients, while overLimit and records report the 305 on disk.
    EXPECT_EQ(clients.index().size(), kMaxClients);
    // A full index refuses new clients, and the file gains nothing.
    EXPECT_EQ(clients.SaveNewClient(MakeClient("One more")).outcome, SaveOutcome::IndexFull);
    EXPECT_EQ(RecordsOnDisk(), 305U);
    // A deletion among the listed ones keeps the unlisted records whole.
    Mark({1});
    ASSERT_TRUE(clients.DeleteMarked().ok());
    EXPECT_EQ(RecordsOnDisk(), 304U);
    // many[304], the 305th record, is now record 304 and whole after record 1 went.
    EXPECT_EQ(RecordOnDisk(304), many[304]);
}

// Two stores on one folder stand for two programs sharing it: each works
// from the list it last read while the other changes the file.
class SharedFolderTest : public ClientStoreTest {
protected:
    void SetUp() override {
        WriteClients({MakeClient("Alice"), MakeClient("Bob"), MakeClient("Carol")});
        // Both stores read the same three clients before either changes the file.
        ASSERT_TRUE(clients.LoadIndex().ok());
        ASSERT_TRUE(other.LoadIndex().ok());
    }
    std::size_t RecordOf(ClientStore& store, const std::string& name) {
        return static_cast<std::size_t>(store.index().entry(store.FindClient(name).value()).recordNumber);
    }
    std::vector<std::string> NamesOnDisk() const {
        std::vector<std::string> names;
        for (std::size_t n = 1; n <= RecordsOnDisk(); ++n) names.push_back(ClientName(RecordOnDisk(n)));
        return names;
    }
    void OtherDeletes(const std::string& name) {
        other.deletionMarks()[RecordOf(other, name)] = true;
        ASSERT_TRUE(other.DeleteMarked().ok());
    }
    // A second store on the same folder, without injected faults.
    ClientStore other{folder.path()};
};

TEST_F(SharedFolderTest, AReplaceFindsTheClientWhereItNowStands) {
    const std::size_t bob = RecordOf(clients, "Bob");
    OtherDeletes("Alice");
    const ClientRecord newBob = MakeClient("Bob", "Bob's new plan");
    const SaveResult saved = clients.ReplaceClient(bob, newBob);
    ASSERT_EQ(saved.outcome, SaveOutcome::Saved);
    // Bob was record 2 in clients' list; with Alice gone he is record 1, and the replace writes
    // there.
    EXPECT_EQ(saved.recordNumber, 1U);
    EXPECT_EQ(NamesOnDisk(), (std::vector<std::string>{"Bob", "Carol"}));
    EXPECT_EQ(RecordOnDisk(1), newBob);
    EXPECT_EQ(RecordOnDisk(2), MakeClient("Carol"));
}

TEST_F(SharedFolderTest, AReplaceOfADeletedClientWritesNothing) {
    const std::size_t bob = RecordOf(clients, "Bob");
    OtherDeletes("Bob");
    const auto before = FileBytes(ClientPath());
    // Gone: the client the list named is no longer in the file, so nothing is written.
    EXPECT_EQ(clients.ReplaceClient(bob, MakeClient("Bob", "new")).outcome, SaveOutcome::Gone);
    EXPECT_EQ(FileBytes(ClientPath()), before);
}

TEST_F(SharedFolderTest, ADeletionTakesTheMarkedClientWhereverItStands) {
    clients.deletionMarks()[RecordOf(clients, "Bob")] = true;
    OtherDeletes("Alice");
    const DeleteResult deleted = clients.DeleteMarked();
    ASSERT_TRUE(deleted.ok());
    EXPECT_EQ(deleted.outcome.deleted, 1U);
    EXPECT_EQ(NamesOnDisk(), (std::vector<std::string>{"Carol"}));
}

TEST_F(SharedFolderTest, AClientChangedOrDeletedMeanwhileIsNotDeleted) {
    clients.deletionMarks()[RecordOf(clients, "Bob")] = true;
    clients.deletionMarks()[RecordOf(clients, "Carol")] = true;
    ASSERT_TRUE(other.ReplaceClient(RecordOf(other, "Bob"), MakeClient("Bob", "changed")).ok());
    OtherDeletes("Carol");
    const DeleteResult deleted = clients.DeleteMarked();
    ASSERT_TRUE(deleted.ok());
    // Bob was changed and Carol deleted by the other store, so both count as not found and neither
    // is deleted.
    EXPECT_EQ(deleted.outcome.deleted, 0U);
    EXPECT_EQ(deleted.outcome.notFound, 2U);
    EXPECT_EQ(NamesOnDisk(), (std::vector<std::string>{"Alice", "Bob"}));
}

TEST_F(SharedFolderTest, ANewClientGoesAtTheRealEndAndTheListIsReadAgain) {
    ASSERT_TRUE(other.SaveNewClient(MakeClient("Dan")).ok());
    EXPECT_TRUE(clients.Stale());
    const SaveResult saved = clients.SaveNewClient(MakeClient("Eve"));
    ASSERT_TRUE(saved.ok());
    // Eve lands at record 5 although clients' list knew only 3 records, and the reread list now
    // finds Dan.
    EXPECT_EQ(saved.recordNumber, 5U);
    EXPECT_EQ(NamesOnDisk(), (std::vector<std::string>{"Alice", "Bob", "Carol", "Dan", "Eve"}));
    EXPECT_TRUE(clients.FindClient("Dan").has_value());
}

// An overwrite in place keeps the file's size and, within a few
// milliseconds, its times; the list still knows it is stale.
TEST_F(SharedFolderTest, AChangeInPlaceMakesTheListStale) {
    EXPECT_FALSE(clients.Stale());
    const ClientRecord newBob = MakeClient("Bob", "changed at once");
    ASSERT_TRUE(other.ReplaceClient(RecordOf(other, "Bob"), newBob).ok());
    // Stale is reported even though the file's size is unchanged.
    EXPECT_TRUE(clients.Stale());
    const auto read = clients.ReadClient(RecordOf(clients, "Bob"));
    ASSERT_TRUE(read && read.value());
    EXPECT_EQ(*read.value(), newBob);
}

TEST_F(SharedFolderTest, ARetrieveFromAStaleListReadsTheClientItNamed) {
    const std::size_t carol = RecordOf(clients, "Carol");
    OtherDeletes("Alice");
    auto read = clients.ReadClient(carol);
    ASSERT_TRUE(read && read.value());
    // Carol was record 3 in the stale list; after Alice's deletion she is read from where she now
    // stands.
    EXPECT_EQ(*read.value(), MakeClient("Carol"));
    OtherDeletes("Carol");
    read = clients.ReadClient(carol);
    ASSERT_TRUE(read);
    // Once Carol is gone, the read still succeeds but returns no client.
    EXPECT_FALSE(read.value().has_value());
}

TEST_F(ClientStoreTest, StrayBytesAtTheEndAreReportedAndIgnored) {
    std::vector<std::uint8_t> bytes = Concatenated({MakeClient("A"), MakeClient("B")});
    // 100 bytes, less than one record, follow two whole records.
    bytes.insert(bytes.end(), 100, 0x41);
    WriteBytes(ClientPath(), bytes);
    const LoadResult result = clients.LoadIndex();
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.records, 2U);
    // The stray bytes are counted, and only the two whole records are listed.
    EXPECT_EQ(result.strayBytes, 100U);
    EXPECT_EQ(clients.index().size(), 2U);
}

}  // namespace
}  // namespace quorvane::filer
