/*
 * Tests reading a client file in the older 1,069-byte record layout and converting it to the
 * current layout. MakeLegacyClient writes one older record at fixed offsets, ConvertLegacyRecord
 * turns it into a current block, and ExpectConvertedClient checks every field through an
 * Illustration. LegacyFile joins such records into a whole file. The tests cover spotting the
 * layout from file size and first bytes, refusing implausible records, and the on-disk conversion
 * through ClientStore. A fault-injection loop fails each system call in turn and expects either
 * the old file or the whole converted one, with the original kept beside the converted file.
 */
#include "filer/legacy_client.h"

#include <gtest/gtest.h>

#include "filer_fixture.h"
#include "platform/binary.h"
#include "platform/file_calls.h"
#include "platform/file_faults.h"

namespace quorvane::filer {
namespace {

using namespace quorvane::filer::testing;
using LegacyRecord = std::array<std::uint8_t, kLegacyRecordSize>;

// A legacy record written at the offsets of the older layout: client `k`
// with a title, both names, a start date, the options, 17 named debts and
// the five print settings of that layout.
LegacyRecord MakeLegacyClient(int k) {
    // Value-initialised, so every byte the writes below skip stays 0.
    LegacyRecord r{};
    const std::string tag = std::to_string(k);
    // Each counted text takes a length byte plus its capacity, so the fields sit back to back: the
    // title uses 0..60, the client name 61..101, the adviser 102..142 and the date 143..151. The
    // title-too-long case below sets byte 0 to 61 to break this.
    binary::writeCounted(r, 0, 60, "Legacy title " + tag);
    binary::writeCounted(r, 61, 40, "Legacy client " + tag);
    binary::writeCounted(r, 102, 40, "Adviser " + tag);
    binary::writeCounted(r, 143, 8, "07/15/93");
    // From 152: the reduction type (int16), the use-minimum flag at 154, the extra payment (6-byte
    // real) at 155..160, the consolidate method at 161, the months at 163, then two reals at 165
    // and 171, ending at 176.
    binary::writeInt16(r, 152, 2);
    r[154] = 'N';
    // Adding k makes each record of a file different, so the checks can tell whether records came
    // out in order.
    binary::writeReal48(r, 155, 25.0 + k);
    binary::writeInt16(r, 161, 3);
    binary::writeInt16(r, 163, 36);
    binary::writeReal48(r, 165, 250.0);
    binary::writeReal48(r, 171, 9.5);
    for (int row = 1; row <= 17; ++row) {
        // Each debt row is 52 bytes: a 26-byte counted name, four 6-byte reals at +26..+49 and an
        // int16 priority at +50. Row 17 starts at 177 + 52 × 16 = 1009 and ends at 1060.
        const std::size_t at = 177 + 52 * static_cast<std::size_t>(row - 1);
        binary::writeCounted(r, at, 25, "Debt " + std::to_string(row));
        binary::writeReal48(r, at + 26, 10.0 * row);
        binary::writeReal48(r, at + 32, 20.0 * row);
        binary::writeReal48(r, at + 38, 1000.0 * row + k);
        binary::writeReal48(r, at + 44, 12.5);
        // Priorities run 17 down to 1, so a conversion that renumbered rows by position would fail
        // the checks.
        binary::writeInt16(r, at + 50, static_cast<std::int16_t>(18 - row));
    }
    // The five print settings take 1061..1068, so the record ends exactly at byte 1068 of 1,069.
    r[1061] = 'Y';
    r[1062] = 'N';
    binary::writeInt16(r, 1063, 2);
    binary::writeInt16(r, 1065, 3);
    binary::writeInt16(r, 1067, 17);
    return r;
}

// Loads a converted block into an Illustration and checks fields copied from record k, plus the
// values that have no field in the older layout.
void ExpectConvertedClient(const ClientRecord& block, int k) {
    illustration::Illustration c;
    c.CopyBlockIn(block);
    const std::string tag = std::to_string(k);
    // The older record has no tag field, so the converted block must carry this one.
    EXPECT_EQ(c.RecordTag(), "1.21");
    EXPECT_EQ(c.Title(), "Legacy title " + tag);
    EXPECT_EQ(c.ProducedFor(), "Legacy client " + tag);
    EXPECT_EQ(c.ProducedBy(), "Adviser " + tag);
    EXPECT_EQ(c.StartDate(), "07/15/93");
    EXPECT_EQ(c.DebtReductionType(), 2);
    EXPECT_FALSE(c.UseMinimumPayment());
    EXPECT_DOUBLE_EQ(c.ExtraPayment(), 25.0 + k);
    EXPECT_EQ(c.ConsolidateMethod(), 3);
    EXPECT_EQ(c.MonthsInLoan(), 36);
    EXPECT_DOUBLE_EQ(c.PaymentAmount(), 250.0);
    EXPECT_DOUBLE_EQ(c.NewEffectiveRate(), 9.5);
    // Not in the older layout; the converted record is expected to hold 10.
    EXPECT_EQ(c.PriorityMethod(), 10);
    for (int row = 1; row <= 17; ++row) {
        EXPECT_EQ(c.DebtName(row), "Debt " + std::to_string(row));
        EXPECT_DOUBLE_EQ(c.MinimumPayment(row), 10.0 * row);
        EXPECT_DOUBLE_EQ(c.CurrentPayment(row), 20.0 * row);
        EXPECT_DOUBLE_EQ(c.CurrentBalance(row), 1000.0 * row + k);
        EXPECT_DOUBLE_EQ(c.EffectiveInterestRate(row), 12.5);
        EXPECT_EQ(c.PayoffPriority(row), 18 - row);
    }
    // The current layout has 20 debt rows and the older one 17, so rows 18..20 must come out
    // empty, with rate 18 and priority equal to the row number.
    for (int row = 18; row <= 20; ++row) {
        EXPECT_TRUE(c.IsEmpty(row));
        EXPECT_DOUBLE_EQ(c.MinimumPayment(row), 0.0);
        EXPECT_DOUBLE_EQ(c.CurrentPayment(row), 0.0);
        EXPECT_DOUBLE_EQ(c.CurrentBalance(row), 0.0);
        EXPECT_DOUBLE_EQ(c.EffectiveInterestRate(row), 18.0);
        EXPECT_EQ(c.PayoffPriority(row), row);
    }
    EXPECT_TRUE(c.CumulativeValues());
    EXPECT_FALSE(c.DollarValues());
    EXPECT_EQ(c.YearlyBasis(), 2);
    EXPECT_EQ(c.PrintDestination(), 3);
    EXPECT_EQ(c.DateFormat(), 17);
    EXPECT_EQ(c.PagesToPrint(), 1);
    EXPECT_EQ(block[1234], 'N');
}

// Records k = 1..records back to back with no header, so the size is records × kLegacyRecordSize.
std::vector<std::uint8_t> LegacyFile(int records) {
    std::vector<std::uint8_t> bytes;
    for (int k = 1; k <= records; ++k) {
        const LegacyRecord r = MakeLegacyClient(k);
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return bytes;
}

TEST(LegacyClientTest, RecordIsConvertedByTheFieldTable) {
    ExpectConvertedClient(ConvertLegacyRecord(MakeLegacyClient(4)), 4);
}

// One input to the layout check: the file size, the first three bytes, and whether the file should
// count as older.
struct LayoutCase {
    const char* name;
    std::size_t size;
    std::array<std::uint8_t, 3> first;
    bool legacy;
};

class LegacyLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LegacyLayoutTest, IsRecognisedBySizeAndFirstBytes) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(LooksLikeLegacyClientFile(c.size, c.first), c.legacy);
}

// As the cases expect: empty is not older; whole multiples of 1,069 are, even with a zero first
// byte. A count of 3 before "1." reads as a record tag and is refused. Sizes that are whole
// multiples of 1,335 are refused too, including 1,069 × 1,335, which is whole in both layouts.
INSTANTIATE_TEST_SUITE_P(
    Files, LegacyLayoutTest,
    ::testing::Values(LayoutCase{"EmptyFile", 0, {0, 0, 0}, false},
                      LayoutCase{"LegacyWithLongTitle", 2 * 1069, {12, 'F', 'a'}, true},
                      LayoutCase{"LegacyWithEmptyTitle", 1069, {0, 0, 0}, true},
                      LayoutCase{"LegacyTitleLikeATag", 1069, {3, '1', '.'}, false},
                      LayoutCase{"CurrentWithTag", 1335, {4, '1', '.'}, false},
                      LayoutCase{"CurrentWithEmptyTag", 3 * 1335, {0, 0, 0}, false},
                      LayoutCase{"NotWholeRecords", 1069 + 5, {12, 'F', 'a'}, false},
                      LayoutCase{"WholeInBothLayouts", 1069 * 1335, {0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Older records that something has made implausible, each refused with the
// field it names.
TEST(LegacyClientTest, RecordsThatDoNotReadAsOlderRecordsAreNamed) {
    // Bytes copied over a plausible record at offset; problem is the refusal text expected, or
    // nullptr for none.
    struct Case {
        const char* name;
        std::size_t offset;
        std::vector<std::uint8_t> bytes;
        const char* problem;  // nullptr: plausible
    };
    // Date text is at 144..151 as "07/15/93". Writing '1','3' at 144 gives "13/15/93", '0','0' at
    // 147 gives "07/00/93", '-' at 146 gives "07-15/93", and a count of 0 at 143 leaves no date.
    const Case cases[] = {
        {"Plausible", 0, {}, nullptr},
        {"TitleTooLong", 0, {61}, "the Title is longer than its field"},
        {"NameTooLong", 61, {41}, "the Produced For is longer than its field"},
        {"AdviserTooLong", 102, {200}, "the Produced By is longer than its field"},
        {"DateMissing", 143, {0}, "the start date is not MM/DD/YY"},
        {"MonthThirteen", 144, {'1', '3'}, "the start date is not MM/DD/YY"},
        {"DayZero", 147, {'0', '0'}, "the start date is not MM/DD/YY"},
        {"DateWithoutSlashes", 146, {'-'}, "the start date is not MM/DD/YY"},
        {"ReductionTypeThree", 152, {3, 0}, "the debt reduction type is not 1 or 2"},
        {"ReductionTypeZero", 152, {0, 0}, "the debt reduction type is not 1 or 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LegacyRecord r = MakeLegacyClient(1);
        std::copy(c.bytes.begin(), c.bytes.end(), r.begin() + static_cast<std::ptrdiff_t>(c.offset));
        const auto problem = LegacyRecordProblem(r);
        // value_or turns "no problem" into the same word as a null expectation, so one comparison
        // covers both outcomes.
        EXPECT_EQ(problem.value_or("plausible"), c.problem ? c.problem : "plausible");
    }
}

class LegacyFileTest : public FilerTest {
protected:
    // Deletes every file whose name starts with "QUORVANE.OL", so each fault round starts with no
    // backup from an earlier round and the backup keeps its first name.
    void RemoveBackups() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().rfind("QUORVANE.OL", 0) == 0) std::filesystem::remove(entry.path());
    }
};

TEST_F(LegacyFileTest, ConvertsEveryRecordInOrderAndKeepsTheOriginal) {
    const std::vector<std::uint8_t> legacy = LegacyFile(5);
    WriteBytes(ClientPath(), legacy);
    ASSERT_TRUE(clients.file().CheckLegacy().value().legacy);
    const LoadResult result = clients.LoadIndex();
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.converted);
    EXPECT_EQ(result.backupName, kLegacyBackupName);
    EXPECT_EQ(FileBytes(ClientPath()).size(), 5 * kClientRecordSize);
    for (int k = 1; k <= 5; ++k) ExpectConvertedClient(RecordOnDisk(static_cast<std::size_t>(k)), k);
    // No conversion temporary may be left behind after a success.
    EXPECT_TRUE(platform::TemporaryFilesIn(folder.path(), {kConversionFileName}).empty());
    EXPECT_EQ(FileBytes(folder.path() / kLegacyBackupName), legacy);
    EXPECT_EQ(clients.index().size(), 5U);
    EXPECT_FALSE(clients.file().CheckLegacy().value().legacy);

    // A second older file does not overwrite the first one's backup.
    WriteBytes(ClientPath(), LegacyFile(1));
    // With QUORVANE.OLD taken, the next backup gets the name ending in 1, and the first backup's
    // bytes are untouched.
    EXPECT_EQ(clients.LoadIndex().backupName, "QUORVANE.OL1");
    EXPECT_EQ(FileBytes(folder.path() / kLegacyBackupName), legacy);
}

// Space closes the conversion note and Esc leaves the client list. Each key waits 2 seconds so it
// is read after the window's sweep.
TEST_F(LegacyFileTest, ConversionThroughTheLoadingWindowOfTheFiler) {
    WriteBytes(ClientPath(), LegacyFile(2));
    // The note on the conversion, then the client list.
    for (char key : {' ', '\x1B'}) machine.pause(std::chrono::seconds(2)).key(Char(key));
    EXPECT_FALSE(RetrieveOrDeleteClients(context));
    EXPECT_TRUE(machine.everShown("Loading Client Information"));
    EXPECT_TRUE(machine.everShown("The original file is kept as QUORVANE.OLD."));
    EXPECT_EQ(FileBytes(ClientPath()).size(), 2 * kClientRecordSize);
}

// A current file of a size that is a whole number of older records (a few
// stray bytes after a crash or a short copy, and an empty record tag) is
// not "converted" into garbage: it is named, kept, and read as it is.
TEST_F(LegacyFileTest, ACurrentFileOfALegacySizeIsNotConverted) {
    std::vector<ClientRecord> records;
    for (const char* name : {"Alice", "Bob", "Carol", "Dan"}) records.push_back(MakeClient(name));
    std::vector<std::uint8_t> bytes = Concatenated(records);
    ASSERT_EQ(bytes[0], 0);  // an empty record tag
    // Four current records of 1,335 bytes make 5,340. 5,340 / 1,069 = 4 whole records, so padding
    // to 5 × 1,069 = 5,345 adds 5 zero bytes.
    bytes.resize(kLegacyRecordSize * (bytes.size() / kLegacyRecordSize + 1), 0);  // 5 x 1,069
    WriteBytes(ClientPath(), bytes);
    const auto check = clients.file().CheckLegacy();
    ASSERT_TRUE(check);
    EXPECT_FALSE(check.value().legacy);
    // The refusal names the first record that did not read as an older record.
    EXPECT_EQ(check.value().refusal.rfind("record 1: ", 0), 0U) << check.value().refusal;

    // The refusal, then the stray bytes, each read after its sweep.
    for (char key : {' ', ' ', '\x1B'}) machine.pause(std::chrono::seconds(2)).key(Char(key));
    EXPECT_FALSE(RetrieveOrDeleteClients(context));
    EXPECT_TRUE(machine.everShown("It was not converted and is read as it is."));
    EXPECT_EQ(FileBytes(ClientPath()), bytes);
    // The 5 trailing bytes do not make a fifth index entry.
    EXPECT_EQ(clients.index().size(), 4U);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kLegacyBackupName));
}

// Every system call of the conversion in turn fails; each time the client
// file is either the old legacy file or the complete converted one, no
// temporary file is left, and the load reports the problem.
TEST_F(LegacyFileTest, AFailureAtAnyPointLeavesOneCompleteFile) {
    // A counting run with no faults first records how many system calls a conversion makes and
    // what its converted bytes are. Each round then fails only the nth call.
    const std::vector<std::uint8_t> legacy = LegacyFile(3);
    WriteBytes(ClientPath(), legacy);
    platform::FileFaults counting;
    ClientStore counted(folder.path(), &counting);
    ASSERT_TRUE(counted.file().ConvertLegacy().ok());
    const std::vector<std::uint8_t> converted = FileBytes(ClientPath());
    const int calls = static_cast<int>(counting.calls().size());
    ASSERT_GE(calls, 6);

    for (int nth = 1; nth <= calls; ++nth) {
        SCOPED_TRACE("failing call " + std::to_string(nth));
        // Backups from the previous round are removed, so the backup check below compares against
        // this round's original.
        RemoveBackups();
        WriteBytes(ClientPath(), legacy);
        platform::FileFaults faults;
        faults.failCall(nth, ENOSPC);
        ClientStore store(folder.path(), &faults);
        const auto status = store.file().ConvertLegacy();
        const std::vector<std::uint8_t> after = FileBytes(ClientPath());
        EXPECT_TRUE(after == legacy || after == converted);
        EXPECT_TRUE(platform::TemporaryFilesIn(folder.path(), {kConversionFileName}).empty());
        // The new file never stands without the original kept beside it.
        if (after == converted) {
            EXPECT_EQ(FileBytes(folder.path() / kLegacyBackupName), legacy);
        }
        // Every round must report failure, even one whose failing call came after the converted
        // file was already in place.
        EXPECT_FALSE(status.ok());
    }
}

TEST_F(LegacyFileTest, FailedConversionShowsAMessageAndKeepsTheFile) {
    const std::vector<std::uint8_t> legacy = LegacyFile(2);
    WriteBytes(ClientPath(), legacy);
    platform::FileFaults faults;
    // Only the first write step fails, with ENOSPC, so the message can carry the system's "No
    // space left on device".
    faults.failStep(platform::FileStep::Write, 1, ENOSPC);
    ClientStore store(folder.path(), &faults);
    FilerContext failing{ui, illustration, store};
    Press(' ');  // closes the message
    EXPECT_FALSE(RetrieveOrDeleteClients(failing));
    EXPECT_TRUE(machine.everShown("The client file could not be converted to the current layout."));
    EXPECT_TRUE(machine.everShown("No space left on device"));
    // A failed conversion must not be taken for a file with no clients.
    EXPECT_FALSE(machine.everShown("There are not any saved Clients to choose from."));
    EXPECT_EQ(FileBytes(ClientPath()), legacy);
}

}  // namespace
}  // namespace quorvane::filer
