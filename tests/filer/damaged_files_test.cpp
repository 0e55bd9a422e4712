// Client files as they may be found after a crash, a copy from elsewhere or
// a hand edit: the filer opens the list or names the problem, never
// crashes, and changes nothing it did not mean to.
#include <gtest/gtest.h>

#include <functional>

#include "filer/filer_menu.h"
#include "filer_fixture.h"
#include "platform/binary.h"
#include "platform/file_faults.h"

namespace quorvane::filer {
namespace {

using namespace quorvane::filer::testing;

// Every value the screens and the report read, out of its range.
ClientRecord OutOfRangeClient() {
    ClientRecord r = MakeClient("Damaged");
    binary::writeInt16(r, 157, 7);     // Debt Reduction Type
    binary::writeInt16(r, 166, -3);    // Consolidate Method
    binary::writeInt16(r, 168, -400);  // Months in Loan
    binary::writeInt16(r, 182, 99);    // Priority Method
    binary::writeInt16(r, 1226, 9);    // Yearly Basis
    binary::writeInt16(r, 1228, 0);    // Print Destination
    binary::writeInt16(r, 1230, 0);    // Date Format
    binary::writeInt16(r, 1232, 77);   // Pages To Print
    for (std::size_t tag : {0U, 5U, 66U, 107U, 148U}) r[tag] = 255;  // lengths beyond capacity
    for (int row = 1; row <= 20; ++row) {
        const std::size_t at = 184 + 52 * static_cast<std::size_t>(row - 1);
        r[at] = 255;
        for (std::size_t real = at + 26; real < at + 50; ++real) r[real] = 0xFF;  // exponent 255, all bits
        binary::writeInt16(r, at + 50, static_cast<std::int16_t>(row % 2 ? -32768 : 32767));
    }
    for (std::size_t real : {160U, 170U, 176U}) std::fill_n(r.begin() + static_cast<std::ptrdiff_t>(real), 6, 0xFF);
    return r;
}

struct DamageCase {
    const char* name;
    std::function<void(FilerTest&, platform::FileFaults&)> damage;
    const char* shown;      // a text the filer shows
    bool listOpens;
};

class DamagedFileTest : public FilerTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, TheListOpensOrAMessageNamesTheProblem) {
    const DamageCase& c = GetParam();
    platform::FileFaults faults;
    c.damage(*this, faults);
    const bool isFile = std::filesystem::is_regular_file(ClientPath());
    const std::vector<std::uint8_t> before = isFile ? FileBytes(ClientPath()) : std::vector<std::uint8_t>{};
    ClientStore store(folder.path(), &faults);
    FilerContext damaged{ui, illustration, store};
    for (int i = 0; i < 3; ++i) Press(' ');  // closes any message
    Press(Char('\r'));                     // picks the first client when the list opens
    const bool retrieved = RetrieveOrDeleteClients(damaged);
    EXPECT_EQ(retrieved, c.listOpens);
    EXPECT_TRUE(machine.everShown(c.shown)) << c.shown;
    if (isFile) {
        EXPECT_EQ(FileBytes(ClientPath()), before);
    }
    if (retrieved) {
        // Whatever the record holds comes over byte for byte and goes back
        // the same way.
        const ClientRecord held = illustration.CopyBlockOut();
        EXPECT_TRUE(store.ReplaceClient(static_cast<std::size_t>(store.index().entry(1).recordNumber), held).ok());
        if (isFile) {
        EXPECT_EQ(FileBytes(ClientPath()), before);
    }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        DamageCase{"PartRecordAtTheEnd",
                   [](FilerTest& t, platform::FileFaults&) {
                       std::vector<std::uint8_t> bytes = Concatenated({MakeClient("A"), MakeClient("B")});
                       bytes.insert(bytes.end(), 700, 0x5A);
                       WriteBytes(t.folder.path() / kClientFileName, bytes);
                   },
                   "The client file ends with 700 bytes that are not a whole client record.", true},
        DamageCase{"OnlyAPartRecord",
                   [](FilerTest& t, platform::FileFaults&) {
                       WriteBytes(t.folder.path() / kClientFileName, std::vector<std::uint8_t>(900, 0x20));
                   },
                   "There are not any saved Clients to choose from.", false},
        DamageCase{"ValuesOutOfRange",
                   [](FilerTest& t, platform::FileFaults&) {
                       WriteBytes(t.folder.path() / kClientFileName, Concatenated({OutOfRangeClient()}));
                   },
                   " Clients ", true},
        DamageCase{"AFolderInItsPlace",
                   [](FilerTest& t, platform::FileFaults&) {
                       std::filesystem::create_directory(t.folder.path() / kClientFileName);
                   },
                   "QUORVANE.DAT: inspection failed: not a regular file", false},
        DamageCase{"UnreadableFile",
                   [](FilerTest& t, platform::FileFaults& faults) {
                       WriteBytes(t.folder.path() / kClientFileName, Concatenated({MakeClient("A")}));
                       faults.failStep(platform::FileStep::Read, 1, EIO);
                   },
                   "QUORVANE.DAT: read failed: Input/output error", false},
        DamageCase{"MoreThanThreeHundredRecords",
                   [](FilerTest& t, platform::FileFaults&) {
                       std::vector<ClientRecord> many(310, MakeClient("Same name"));
                       WriteBytes(t.folder.path() / kClientFileName, Concatenated(many));
                   },
                   "The client file holds 310 clients.", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilerTest, ASaveIsRefusedWhileTheClientFileCannotBeRead) {
    std::filesystem::create_directory(ClientPath());
    illustration.SetProducedFor("New");
    Press(' ');
    SaveCurrentClient(context);
    EXPECT_TRUE(machine.everShown("The client was not saved; the client file is kept as it was."));
    EXPECT_TRUE(std::filesystem::is_directory(ClientPath()));
}

}  // namespace
}  // namespace quorvane::filer
