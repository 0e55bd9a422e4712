/*
 * Drives the printer utility end to end with scripted keys and checks three things: what the
 * recording platform showed, what QUORVANE.PTR holds afterwards, and the run state (lastEntry,
 * index, loaded). In the key strings, 1 chooses a printer, 2 deletes, 3 opens the form for a new
 * definition and 4 the form for modifying one. Every Run expects the script to be used up, so each
 * key string must end by leaving the utility. Several tests call Run more than once on one
 * fixture, so later runs see the index and menu entry that earlier runs left in state. Faults are
 * injected through state.faults, which is cleared before each loop pass ends.
 */
#include "config/printer_utility.h"

#include <gtest/gtest.h>

#include <functional>

#include "config/configuration_file.h"
#include "platform/file_calls.h"
#include "printer_fixture.h"
#include "ui/window_geometry.h"

namespace quorvane::config {
namespace {

using namespace quorvane::config::testing;

// Shown searches for these as substrings, so they must match the utility's wording exactly.
constexpr const char* kNoneToChoose = "There are not any printer definitions to choose from.";
constexpr const char* kNoneToDelete = "There are no printer definitions to delete.";

// Adds nothing to PrinterTest; it gives these tests their own suite name.
class PrinterUtilityTest : public PrinterTest {};

TEST_F(PrinterUtilityTest, SummaryShowsTheActivePrinterAndItsLineSpacing) {
    struct Case {
        bool eightLpi;
        const char* spacing;
    };
    // The fixture's config and state carry over between passes, so each pass sets every
    // configuration field it checks before running.
    for (const Case c : {Case{true, "Line Spacing: Use 8 Lines Per Inch"},
                         Case{false, "Line Spacing: Use 6 Lines Per Inch"}}) {
        SCOPED_TRACE(c.spacing);
        config.printing.use8LinesPerInch = c.eightLpi;
        config.printing.topMargin = 3;
        config.printing.leftMargin = 5;
        config.activePrinter = NamedPrinter("Office Laser");
        // Esc at once leaves the menu, so only the summary drawn on entry is checked.
        Run("<Esc>");
        // The spacing line is centred: "Line Spacing: Use 8 Lines Per Inch" is 34 characters,
        // CentreColumn(34) gives a 1-based column, and find returns a 0-based offset, hence the
        // minus one.
        EXPECT_EQ(ui.screen.rowText(20).find(c.spacing), static_cast<std::size_t>(ui::CentreColumn(34) - 1));
        EXPECT_NE(ui.screen.rowText(17).find("Current Printer Selection"), std::string::npos);
        EXPECT_NE(ui.screen.rowText(19).find("Office Laser"), std::string::npos);
        EXPECT_NE(ui.screen.rowText(21).find("Top Margin: 3 Lines  -  Left Margin: 5 Spaces"), std::string::npos);
    }
}

TEST_F(PrinterUtilityTest, MenuRemembersTheEntryChosenLastButNotAnEsc) {
    // With no file there is nothing to modify; the space dismisses that message and Esc leaves,
    // yet entry 4 is still remembered.
    Run("4 <Esc>");  // modify: nothing to choose from
    EXPECT_EQ(state.lastEntry, 4);
    // A run left with Esc alone must not overwrite the remembered entry.
    Run("<Esc>");
    EXPECT_EQ(state.lastEntry, 4);
}

TEST_F(PrinterUtilityTest, ExistingNameShowsPrinterMatchBeforeAnyListAndKey2AddsASecond) {
    Store({"Laser", "Dot Matrix"});
    // Saving Laser finds a stored Laser, so PRINTER MATCH opens, and key 2 adds a second one. Key
    // 1 with two <Down> then moves the list bar, which loads the list that the later checks read.
    Run("3Laser<Esc>2" "1<Down><Down><Esc><Esc>");
    EXPECT_TRUE(Shown(" PRINTER MATCH "));
    EXPECT_TRUE(Shown("already exists."));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Laser", "Dot Matrix", "Laser"}));
    // The list shows both: entries in name order with their record numbers.
    ASSERT_EQ(state.index.size(), 3u);
    // The index is sorted by name: Dot Matrix is entry 1, and the two Lasers follow with their
    // record numbers 1 and 3.
    EXPECT_EQ(state.index.entry(2), (ui::NameEntry{"Laser", 1}));
    EXPECT_EQ(state.index.entry(3), (ui::NameEntry{"Laser", 3}));
    // Entries 2 and 3 are shown on rows 5 and 6, each name after a leading space.
    EXPECT_TRUE(machine.WasShown(" Laser", 5));
    EXPECT_TRUE(machine.WasShown(" Laser", 6));
}

// Both entry forms show F1=HELP from column 1; nothing of it may stay on
// the function-key line once they are left.
TEST_F(PrinterUtilityTest, LeavingAnEntryFormBlanksTheWholeFunctionKeyLine) {
    // Key 3 saves Laser and returns to the menu, while form 5 is left with Esc; a final Esc leaves
    // the utility in both cases.
    for (const char* keys : {"3Laser<Esc><Esc>", "5<Esc><Esc>"}) {
        SCOPED_TRACE(keys);
        Run(keys);
        // Row 25 must be 80 blanks; any leftover of F1=HELP would fail here.
        EXPECT_EQ(ui.screen.rowText(25), std::string(80, ' '));
    }
}

TEST_F(PrinterUtilityTest, NewNameIsAppendedWithoutAQuestion) {
    Store({"Laser"});
    // <Up> from the name reaches the Use Form Feed field, where N is typed. Esc saves, and since
    // the name is new no question is asked.
    Run("3Inkjet<Up>N<Esc><Esc>");
    EXPECT_FALSE(Shown(" PRINTER MATCH "));
    const std::vector<PrinterDefinition> stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].name(), "Inkjet");
    EXPECT_FALSE(stored[1].useFormFeed());
}

TEST_F(PrinterUtilityTest, EscAtOnceSavesAnEmptyDefinitionUnlessOneExists) {
    // The first 3<Esc> saves an empty definition at once. The second finds the one with the same
    // empty name, so PRINTER MATCH opens, key 3 leaves the file alone, and the last Esc leaves the
    // utility.
    Run("3<Esc>" "3<Esc>3<Esc>");
    EXPECT_EQ(Stored(), (std::vector<PrinterDefinition>{PrinterDefinition::Empty()}));
    EXPECT_TRUE(Shown(" PRINTER MATCH "));
}

TEST_F(PrinterUtilityTest, ModifyingWithoutRenamingNeedsKey1AndRenamingAddsANewOne) {
    PrinterDefinition laser = NamedPrinter("Laser");
    laser.setCode(PrinterCode::BoldOn, "1B45");
    laser.setCondensedCpi(17.1);
    // Dot Matrix is record 1 and Laser record 2. Laser also sorts second, so one <Down> chooses
    // it.
    Store({NamedPrinter("Dot Matrix"), laser});
    // Choose Laser (second in the list), set Use Form Feed to N, replace.
    Run("4<Down>\r<Up>N<Esc>1<Esc>");
    // The form shows the chosen definition's bold code and its condensed CPI with two decimals:
    // 17.1 appears as 17.10.
    EXPECT_TRUE(machine.WasShown("1B45", 16));
    EXPECT_TRUE(machine.WasShown("17.10", 13));
    EXPECT_TRUE(Shown(" PRINTER MATCH "));
    std::vector<PrinterDefinition> stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    // Laser was replaced in its own record, and its bold code came through the edit.
    EXPECT_FALSE(stored[1].useFormFeed());
    EXPECT_EQ(stored[1].code(PrinterCode::BoldOn), "1B45");
    // Choosing it for modification made it the selected printer, with the
    // codes it had when chosen.
    EXPECT_EQ(config.activePrinter, laser);
    EXPECT_EQ(config.record.selectedPrinter(), laser);

    // Key 3 leaves the file alone; a new name adds a definition.
    Run("4<Down>\r<Up>Y<Esc>3" "4<Down>\r<End> 2<Esc><Esc>");
    stored = Stored();
    ASSERT_EQ(stored.size(), 3u);
    // Still N: the Y from the discarded edit never reached the file.
    EXPECT_FALSE(stored[1].useFormFeed());
    EXPECT_EQ(stored[2].name(), "Laser 2");
    EXPECT_EQ(stored[1].name(), "Laser");
}

TEST_F(PrinterUtilityTest, ChoosingMakesTheSelectedAndActivePrinterAndWritesTheConfiguration) {
    PrinterDefinition laser = NamedPrinter("Laser");
    laser.setCode(PrinterCode::BoldOn, "1B45");
    Store({NamedPrinter("Dot Matrix"), laser});
    // Key 1, one <Down> and Enter choose Laser; Esc leaves.
    Run("1<Down>\r<Esc>");
    EXPECT_EQ(config.activePrinter, laser);
    EXPECT_NE(ui.screen.rowText(19).find("Laser"), std::string::npos);

    // A fresh Configuration loaded from the folder shows that the choice was written to disk and
    // not only held in config.
    Configuration reloaded;
    LoadConfiguration(ui, reloaded, folder.path());
    EXPECT_EQ(reloaded.activePrinter, laser);
}

TEST_F(PrinterUtilityTest, DeletingTheOnlyDefinitionThenChoosingFindsNone) {
    Store({"Laser"});
    // Choose it first, so the index of the run is loaded before it empties.
    Run("1\r" "2\rY " "1 <Esc>");
    EXPECT_TRUE(Shown("Are you sure you want to delete the following:"));
    EXPECT_TRUE(Shown(kNoneToDelete));
    EXPECT_TRUE(Shown(kNoneToChoose));
    EXPECT_TRUE(Stored().empty());
    // The file is emptied to zero records, not removed.
    EXPECT_TRUE(std::filesystem::exists(PrinterFilePath()));
}

TEST_F(PrinterUtilityTest, AnswerNShowsTheListAgainAndYDeletesTheChosenOne) {
    Store({"Alpha", "Bravo", "Charlie"});
    // N at the question brings the list back; <Down><Down> and Enter then reach Charlie, which Y
    // deletes.
    Run("2<Down>\rN<Down><Down>\rY<Esc><Esc>");
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Alpha", "Bravo"}));
    // The index matches the file again, record numbers included.
    ASSERT_EQ(state.index.size(), 2u);
    // Bravo keeps record 2 because only the record after it went.
    EXPECT_EQ(state.index.entry(2), (ui::NameEntry{"Bravo", 2}));
}

// The two questions fill the whole rectangle they open, with no shadow, as
// the filer's questions do.
TEST_F(PrinterUtilityTest, QuestionsFillTheirWholeRectangleWithoutAShadow) {
    struct Case {
        const char* keys;
        int textRow;
        const char* text;
        ui::Rect rect;
        int style;
    };
    const Case cases[] = {
        {"3Laser<Esc>3<Esc>", 7, " PRINTER MATCH ", ui::Rect{7, 18, 9, 74}, 1},
        {"2\rN<Esc><Esc>", 13, "Are you sure you want to delete the following:", ui::Rect{12, 18, 12, 69}, 6},
    };
    Store({"Laser"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared so that frames from the previous case cannot be matched.
        machine.frames.clear();
        Run(c.keys);
        const platform::Cells* question = nullptr;
        // The last frame whose text row holds the question is kept, so the check sees the window
        // as last drawn.
        for (const platform::Cells& frame : machine.frames) {
            std::string row;
            for (int column = 1; column <= 80; ++column)
                row.push_back(static_cast<char>(frame[static_cast<std::size_t>((c.textRow - 1) * 80 + column - 1)].ch));
            if (row.find(c.text) != std::string::npos) question = &frame;
        }
        ASSERT_NE(question, nullptr);
        // An empty string means PlainWindowProblem found the rectangle filled as expected in the
        // error attribute with the given style.
        EXPECT_EQ(ui::testing::PlainWindowProblem(*question, c.rect, ui.settings.attributes.error, c.style), "");
    }
}

TEST_F(PrinterUtilityTest, MissingFileMessages) {
    // Keys 1, 2 and 4 each meet the missing file, and a space dismisses each message.
    Run("1 2 4 <Esc>");
    EXPECT_TRUE(Shown(kNoneToChoose));
    EXPECT_TRUE(Shown(kNoneToDelete));
    // Only looking must not create the file.
    EXPECT_FALSE(std::filesystem::exists(PrinterFilePath()));
}

TEST_F(PrinterUtilityTest, UnreadableFileIsReportedAndNothingIsSaved) {
    // A directory in place of the file cannot be read as the printer file.
    std::filesystem::create_directory(PrinterFilePath());
    // Choosing fails to read, the save attempt is refused with messages dismissed by two spaces,
    // and deleting fails to read again.
    Run("1 " "3Laser<Esc>  " "2 <Esc>");
    EXPECT_TRUE(Shown("The printer definitions could not be read."));
    EXPECT_TRUE(Shown("The printer definition was not saved."));
    EXPECT_TRUE(std::filesystem::is_directory(PrinterFilePath()));
    // No load succeeded, so state holds no loaded index.
    EXPECT_FALSE(state.loaded);
}

TEST_F(PrinterUtilityTest, EightyFirstDefinitionIsRefused) {
    std::vector<PrinterDefinition> printers;
    // Records Printer 101 to Printer 180 fill the file to its limit of 80.
    for (int n = 1; n <= 80; ++n) printers.push_back(NamedPrinter("Printer " + std::to_string(100 + n)));
    Store(printers);
    // A new name, then a duplicate added anyway with key 2.
    Run("3New<Esc> " "3Printer 150<Esc>2 <Esc>");
    EXPECT_TRUE(Shown("There is room for no more than 80 printer definitions,"));
    EXPECT_EQ(Stored().size(), 80u);
    // The index stays at 80 as well.
    EXPECT_EQ(state.index.size(), 80u);
}

TEST_F(PrinterUtilityTest, DeletionFailingHalfWayLeavesTheWholeFile) {
    // Each pass fails the write, the sync or the rename of the deleting rewrite.
    for (const platform::FileStep step : {platform::FileStep::Write, platform::FileStep::Sync,
                                          platform::FileStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Removed so that Store starts a new file instead of appending to the last pass's file.
        std::filesystem::remove(PrinterFilePath());
        Store({"Alpha", "Bravo", "Charlie"});
        const std::vector<PrinterDefinition> before = Stored();
        machine.frames.clear();
        platform::FileFaults faults;
        // The first call of that step fails with ENOSPC.
        faults.failStep(step, 1, ENOSPC);
        state.faults = &faults;
        Run("2<Down>\rY <Esc>");
        EXPECT_EQ(Stored(), before);
        EXPECT_TRUE(Shown("no definition was deleted."));
        // QUORVANE.$PT is the temporary name that must not remain.
        EXPECT_TRUE(platform::TemporaryFilesIn(folder.path(), {"QUORVANE.$PT"}).empty())
            << "no temporary file is left behind";
        // Reset because faults goes out of scope at the end of the pass while state outlives it.
        state.faults = nullptr;
    }
}

// damage edits the byte image before it is written; line is the message expected; listed is the
// expected index size.
struct DamageCase {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const char* line;
    std::size_t listed;
};

class DamagedPrinterFileTest : public PrinterTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedPrinterFileTest, ListsWhatCanBeReadAfterAMessage) {
    std::vector<PrinterDefinition> printers;
    // 85 records exceed the 80 listed, so the MoreThanEighty case needs no damage.
    for (int n = 1; n <= 85; ++n) printers.push_back(NamedPrinter("Printer " + std::to_string(100 + n)));
    std::vector<std::uint8_t> bytes;
    for (const auto& p : printers) bytes.insert(bytes.end(), p.bytes.begin(), p.bytes.end());
    GetParam().damage(bytes);
    {
        std::ofstream out(PrinterFilePath(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Key 1 lists the definitions, the space dismisses the damage message, Enter chooses the first
    // entry and Esc leaves.
    Run("1 \r<Esc>");
    EXPECT_TRUE(Shown(GetParam().line));
    EXPECT_EQ(state.index.size(), GetParam().listed);
    // Whatever was damaged, a readable definition was chosen and made active.
    EXPECT_EQ(config.activePrinter.name().substr(0, 8), "Printer ");
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedPrinterFileTest,
    ::testing::Values(
        DamageCase{"StrayBytes", [](auto& b) { b.resize(3 * PrinterDefinition::kSize + 100); },
                   "It ends in 100 bytes of an incomplete definition, which are left out.", 3},
        DamageCase{"OverlongTexts",
                   [](auto& b) {
                       // Three whole records keep the over-long text case free of the stray-byte
                       // and over-eighty messages.
                       b.resize(3 * PrinterDefinition::kSize);
                       b[0] = 255;                                  // name of record 1
                       b[2 * PrinterDefinition::kSize + 61] = 41;   // 6 LPI code of record 3
                   },
                   "Texts too long for their fields are cut short in definition 1, 3.", 3},
        DamageCase{"MoreThanEighty", [](auto&) {}, "It holds 85 definitions; only the first 80 are listed.", 80}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane::config
