/*
 * Tests for the filer menu, driven through the FilerTest fixture: keys are queued with Press
 * before the call under test, and the call consumes them from the scripted platform. Each test
 * then checks the screen through machine.everShown or rowText and the disk through FileBytes,
 * RecordOnDisk and RecordsOnDisk. Tests that go through the fixture's context share one
 * ClientStore, whose index persists across calls within a test. Tests that fault file steps build
 * a separate ClientStore over a FileFaults and wrap it in their own FilerContext. When the script
 * runs out while a question waits, the call throws platform::ShutdownRequested.
 */
#include "filer/filer_menu.h"

#include <gtest/gtest.h>

#include <functional>

#include "filer_fixture.h"
#include "platform/file_faults.h"
#include "ui/window_geometry.h"

namespace quorvane::filer {
namespace {

using namespace quorvane::filer::testing;

// Esc and Enter arrive as plain characters, while the function and paging keys arrive as extended
// scan codes.
const platform::KeyEvent kEsc = Char('\x1B');
const platform::KeyEvent kEnter = Char('\r');
const platform::KeyEvent kF2 = Extended(scan::kF2);
const platform::KeyEvent kF3 = Extended(scan::kF3);
const platform::KeyEvent kPgDn = Extended(scan::kPgDn);
const platform::KeyEvent kPgUp = Extended(scan::kPgUp);

class FilerMenuTest : public FilerTest {
protected:
    // Goes through the fixture's context, so the shared store's index sees every save; keys
    // answering any question this save asks must be pressed beforehand.
    void SaveAs(const std::string& name) {
        illustration.SetProducedFor(name);
        SaveCurrentClient(context);
    }
    // Reads record n straight from disk into a fresh Illustration, so the result does not depend
    // on the store's index.
    std::string RecordTitle(std::size_t n) const {
        illustration::Illustration c;
        c.CopyBlockIn(RecordOnDisk(n));
        return c.Title();
    }
    // "Client 01".."Client NN" saved in reverse, so that list positions and
    // record numbers differ.
    void WriteNumberedClients(int count) {
        // Records are written in reverse, so with count 3 they are Client 03, 02, 01 and client k
        // is record count + 1 - k, while the list shows Client 01 first.
        std::vector<ClientRecord> records;
        for (int k = count; k >= 1; --k) {
            // Padding below 10 keeps the names the same width, so text order matches number order,
            // e.g. "Client 09" before "Client 10".
            const std::string name = std::string("Client ") + (k < 10 ? "0" : "") + std::to_string(k);
            records.push_back(MakeClient(name, name));
        }
        WriteClients(records);
    }
};

TEST_F(FilerMenuTest, MenuShowsTheThreeEntriesUnderItsHeading) {
    Press('3');
    EXPECT_FALSE(RunMenu());
    EXPECT_TRUE(machine.everShown("\xB4 The Quorvane Filing System \xC3"));
    EXPECT_TRUE(machine.everShown("1. Retrieve or Delete Saved Client Information"));
    EXPECT_TRUE(machine.everShown("2. Save Current Client Information"));
    EXPECT_TRUE(machine.everShown("3. Exit Filer Menu"));
    // Choosing Exit creates no client file.
    EXPECT_FALSE(std::filesystem::exists(ClientPath()));
}

TEST_F(FilerMenuTest, SaveFromTheMenuCreatesTheFileAndRetrieveBringsItBack) {
    illustration.SetProducedFor("Pat Smith");
    illustration.SetDebtName(2, "Car loan");
    const ClientRecord saved = illustration.CopyBlockOut();
    Press('2');
    EXPECT_FALSE(RunMenu());
    EXPECT_TRUE(machine.everShown("Saving Client"));
    // A save into an absent file writes exactly this one record and nothing else.
    EXPECT_EQ(FileBytes(ClientPath()), Concatenated({saved}));

    // Resetting the illustration first means the comparison below can only pass if Retrieve
    // restored the saved record.
    illustration.SetDefaults("03/04/97", kPrintDefaults);
    Press({Char('1'), kEnter});
    EXPECT_TRUE(RunMenu());
    EXPECT_EQ(illustration.CopyBlockOut(), saved);
}

struct ReplaceCase {
    const char* name;
    char answer;
    bool replaced;
};

class ReplaceTest : public FilerMenuTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceTest, SavingTwiceUnderOneNameAsksFirst) {
    illustration.SetTitle("First");
    SaveAs("Pat Smith");
    illustration.SetTitle("Second");
    // Any key other than Y or N leaves the question open, so the next key pressed is the one that
    // answers it.
    Press(Char('x'));  // not an answer: the question stays
    Press(Char(GetParam().answer));
    SaveAs("Pat Smith");
    EXPECT_TRUE(machine.everShown(" CLIENT MATCH "));
    EXPECT_TRUE(machine.everShown("Pat Smith already exists."));
    EXPECT_TRUE(machine.everShown("Do you wish to replace the existing client info? (Y/N)"));
    if (!GetParam().replaced) {
        // The last frame shown is the question's, waiting for the answer.
        EXPECT_EQ(machine.rowText(9).find("Pat Smith already exists."), 27U);  // centred
        EXPECT_EQ(machine.rowText(12).substr(10, 54), "Do you wish to replace the existing client info? (Y/N)");
        EXPECT_EQ(machine.rowText(7)[8], '\xC9');  // double frame from column 9
    }
    // Whether the answer is yes or no, the file and the index hold one record, so a replacement
    // overwrites the existing record instead of appending.
    EXPECT_EQ(RecordsOnDisk(), 1U);
    EXPECT_EQ(RecordTitle(1), GetParam().replaced ? "Second" : "First");
    EXPECT_EQ(clients.index().size(), 1U);
}

// Both questions open a plain window on the whole rectangle they name, as
// the printer utility's questions do: no drop shadow takes its last row and
// columns. The script ends while the question waits for its answer.
TEST_F(FilerMenuTest, QuestionsFillTheirWholeRectangleWithoutAShadow) {
    // PlainWindowProblem returns an empty string when the rectangle holds a plain window with the
    // given attribute and style.
    struct Case {
        const char* question;
        std::function<void()> open;
        ui::Rect rect;
        int style;
    };
    const Case cases[] = {
        {"client match",
         [&] {
             // The second save under the same name raises the client match question, and no answer
             // is queued.
             SaveAs("Pat Smith");
             SaveAs("Pat Smith");
         },
         ui::Rect{7, 18, 9, 72}, 1},
        {"deletion",
         [&] {
             WriteNumberedClients(3);
             // F2 marks the first client and F3 asks about deleting it, with no answer queued.
             Press({kF2, kF3});
             RetrieveOrDeleteClients(context);
         },
         ui::Rect{12, 18, 12, 69}, 6},
    };
    // Both cases run on one fixture; the screen is checked as the interrupted question left it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_THROW(c.open(), platform::ShutdownRequested);
        EXPECT_EQ(ui::testing::PlainWindowProblem(machine.screen(), c.rect, ui.settings.attributes.error, c.style), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplaceTest,
                         ::testing::Values(ReplaceCase{"UpperY", 'Y', true}, ReplaceCase{"LowerY", 'y', true},
                                           ReplaceCase{"UpperN", 'N', false}, ReplaceCase{"LowerN", 'n', false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilerMenuTest, NamesDifferingInCaseOrByATrailingBlankAreDifferentClients) {
    // Names compare exactly, so a difference in case or a trailing blank makes a new record.
    for (const char* name : {"Pat Smith", "PAT SMITH", "Pat Smith "}) SaveAs(name);
    EXPECT_FALSE(machine.everShown("already exists."));
    EXPECT_EQ(RecordsOnDisk(), 3U);
}

TEST_F(FilerMenuTest, AnEmptyNameIsSavedAndAsksToBeReplaced) {
    SaveAs("Zed");
    // An empty name is saved like any other name and sorts first in the index.
    SaveAs("");
    EXPECT_EQ(RecordsOnDisk(), 2U);
    EXPECT_EQ(clients.index().entry(1).name, "");
    // This Y is queued before the second empty-name save and answers its match question, so the
    // count stays at 2.
    Press('Y');
    SaveAs("");
    EXPECT_TRUE(machine.everShown(" already exists."));
    EXPECT_EQ(RecordsOnDisk(), 2U);
}

struct NothingSavedCase {
    const char* name;
    bool emptyFile;
};

class NothingSavedTest : public FilerMenuTest, public ::testing::WithParamInterface<NothingSavedCase> {};

TEST_P(NothingSavedTest, RetrieveSaysThereAreNoClientsAndKeepsTheIllustration) {
    // WriteClients with no records leaves a zero-byte file.
    if (GetParam().emptyFile) WriteClients({});
    illustration.SetTitle("Kept");
    const ClientRecord before = illustration.CopyBlockOut();
    // The space closes the message.
    Press(' ');
    EXPECT_FALSE(RetrieveOrDeleteClients(context));
    EXPECT_TRUE(machine.everShown("There are not any saved Clients to choose from."));
    EXPECT_EQ(illustration.CopyBlockOut(), before);
    // With no file to start with, none is created.
    EXPECT_EQ(std::filesystem::exists(ClientPath()), GetParam().emptyFile);
}

INSTANTIATE_TEST_SUITE_P(Files, NothingSavedTest,
                         ::testing::Values(NothingSavedCase{"NoFile", false}, NothingSavedCase{"EmptyFile", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilerMenuTest, ANewNameAppearsInTheListWithoutReadingTheNamesAgain) {
    WriteClients({MakeClient("Miller"), MakeClient("Baker")});
    platform::FileFaults faults;
    ClientStore counted(folder.path(), &faults);
    FilerContext watched{ui, illustration, counted};
    // Esc leaves the list at once; this first call only loads the names into the store's index.
    Press(kEsc);
    RetrieveOrDeleteClients(watched);
    illustration.SetProducedFor("Jones");
    SaveCurrentClient(watched);
    // Clearing the log here counts only the file calls made by the retrieve below.
    faults.forgetCalls();
    // The list now reads Baker, Jones, Miller, so one Down puts the bar on Jones.
    Press({Extended(scan::kDown), kEnter});
    EXPECT_TRUE(RetrieveOrDeleteClients(watched));
    EXPECT_EQ(illustration.ProducedFor(), "Jones");
    // Only the one record was read: open, inspect, size, read.
    EXPECT_LE(faults.calls().size(), 4U);
}

struct PagingCase {
    const char* name;
    int clients;
    int downs;
    std::vector<platform::KeyEvent> keys;
    int chosen;
};

class FilerPagingTest : public FilerMenuTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(FilerPagingTest, EnterRetrievesTheClientUnderTheBar) {
    const PagingCase& c = GetParam();
    WriteNumberedClients(c.clients);
    // Down moves the bar one line from the first client before any paging key is pressed.
    Down(c.downs);
    for (platform::KeyEvent k : c.keys) Press(k);
    Press(kEnter);
    ASSERT_TRUE(RetrieveOrDeleteClients(context));
    const std::string expected = std::string("Client ") + (c.chosen < 10 ? "0" : "") + std::to_string(c.chosen);
    EXPECT_EQ(illustration.Title(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FilerPagingTest,
    ::testing::Values(PagingCase{"FiveStopAtTheLast", 5, 6, {kPgDn}, 5},
                      PagingCase{"FivePageUpToTheFirst", 5, 3, {kPgUp}, 1},
                      PagingCase{"ThirtyThreePageDownToTheLast", 33, 0, {kPgDn}, 33},
                      PagingCase{"ThirtyFourPageDownToEighteen", 34, 0, {kPgDn}, 18},
                      PagingCase{"FortyFromTheLastLine", 40, 16, {kPgDn}, 34}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilerMenuTest, MarkedClientsAreDeletedAfterYesWhateverTheScrolling) {
    WriteNumberedClients(40);  // client k is record 41 - k
    Press(Extended(scan::kDown));
    Press(kF2);  // client 02
    Press({kPgDn, kPgDn, kF2});  // client 40: no whole page was left below 19
    // Marks survive the scrolling back toward the top of the list.
    Press({kPgUp, kPgUp, kPgUp});
    Press({kF3, Char('Y')});
    EXPECT_FALSE(RetrieveOrDeleteClients(context));
    EXPECT_TRUE(machine.everShown("You have marked 2 items for deletion."));
    EXPECT_TRUE(machine.everShown("Are you sure you want to delete them?  Enter (Y/N)"));
    EXPECT_TRUE(machine.everShown("Updating Client Info File"));
    // 40 records minus the 2 marked ones.
    EXPECT_EQ(RecordsOnDisk(), 38U);
    EXPECT_EQ(clients.index().size(), 38U);
    EXPECT_FALSE(clients.FindClient("Client 02").has_value());
    EXPECT_FALSE(clients.FindClient("Client 40").has_value());
    // "Client 01" was record 40 and is record 38 after the reload.
    EXPECT_EQ(clients.index().entry(1).recordNumber, 38);
}

TEST_F(FilerMenuTest, DeletionAnsweredNoChangesNothing) {
    WriteNumberedClients(3);
    const std::vector<std::uint8_t> before = FileBytes(ClientPath());
    // N declines the question, so the file must stay byte for byte as it was.
    Press({kF2, kF3, Char('N')});
    EXPECT_FALSE(RetrieveOrDeleteClients(context));
    EXPECT_EQ(FileBytes(ClientPath()), before);
}

TEST_F(FilerMenuTest, F3WithNothingMarkedSaysSoAndTheListOpensWithoutMarks) {
    WriteNumberedClients(3);
    // F2 marks a client and Esc leaves the list; the next call opens with no marks, so F3 has
    // nothing to delete.
    Press({kF2, kEsc});
    RetrieveOrDeleteClients(context);
    Press({kF3, Char(' ')});
    EXPECT_FALSE(RetrieveOrDeleteClients(context));
    EXPECT_TRUE(machine.everShown("No Clients have been marked for Deletion!"));
    EXPECT_EQ(RecordsOnDisk(), 3U);
}

TEST_F(FilerMenuTest, AFailedDeletionIsNamedAndKeepsTheFile) {
    WriteNumberedClients(3);
    const std::vector<std::uint8_t> before = FileBytes(ClientPath());
    platform::FileFaults faults;
    ClientStore store(folder.path(), &faults);
    FilerContext failing{ui, illustration, store};
    // Failing the first rename must leave the file unchanged and the index at its 3 entries, and
    // both error messages must be shown.
    faults.failStep(platform::FileStep::Rename, 1, EIO);
    Press({kF2, kF3, Char('Y'), Char(' ')});
    EXPECT_FALSE(RetrieveOrDeleteClients(failing));
    EXPECT_TRUE(machine.everShown("The marked clients could not be deleted."));
    EXPECT_TRUE(machine.everShown("QUORVANE.DAT: rename failed: Input/output error"));
    EXPECT_EQ(FileBytes(ClientPath()), before);
    EXPECT_EQ(store.index().size(), 3U);
}

TEST_F(FilerMenuTest, AFullDiskDuringASaveIsNamedAndKeepsTheEarlierClients) {
    WriteClients({MakeClient("A")});
    const std::vector<std::uint8_t> before = FileBytes(ClientPath());
    platform::FileFaults faults;
    ClientStore store(folder.path(), &faults);
    FilerContext failing{ui, illustration, store};
    // The first write fails with ENOSPC; the existing record A must remain exactly as it was on
    // disk.
    faults.failStep(platform::FileStep::Write, 1, ENOSPC);
    illustration.SetProducedFor("B");
    Press(' ');
    SaveCurrentClient(failing);
    EXPECT_TRUE(machine.everShown("The client could not be saved."));
    EXPECT_TRUE(machine.everShown("QUORVANE.DAT: write failed: No space left on device"));
    EXPECT_EQ(FileBytes(ClientPath()), before);
}

TEST_F(FilerMenuTest, ASaveBeyondThreeHundredClientsIsRefused) {
    std::vector<ClientRecord> full;
    // The names Client 1000 to Client 1299 are all distinct, so no match question interferes, and
    // 300 is the count the refusal message names.
    for (int k = 0; k < 300; ++k) full.push_back(MakeClient("Client " + std::to_string(1000 + k)));
    WriteClients(full);
    illustration.SetProducedFor("One too many");
    Press(' ');
    SaveCurrentClient(context);
    EXPECT_TRUE(machine.everShown("The client file already holds 300 clients, as many as it can keep."));
    EXPECT_EQ(RecordsOnDisk(), 300U);
}

}  // namespace
}  // namespace quorvane::filer
