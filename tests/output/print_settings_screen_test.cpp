/*
 * Drives the print settings screen with scripted keys on the output fixture. The tests check the
 * text it shows, which fields the cursor visits for each debt reduction type, when the report is
 * marked outdated, how a typed file name is cleaned, and when ProduceOutput writes a file. Each
 * run queues its keys before RunPrintSettingsScreen reads them, and the queue ends in Esc so the
 * screen returns.
 */
#include "output/print_settings_screen.h"

#include <gtest/gtest.h>

#include "output_fixture.h"

namespace quorvane::output {
namespace {

using namespace quorvane::output::testing;

// Cumulative N, Dollar N, Calendar, Screen, format 1, Schedule & Summary,
// Dates On All Pages N.
constexpr illustration::PrintSettingsBytes kDefaults = {'N', 'N', 1, 0, 1, 0, 1, 0, 1, 0, 'N'};

class PrintSettingsScreenTest : public OutputTest {
public:
    // The two debts give the report text that later tests find in written files, "Gold Card" and
    // "Department Store".
    PrintSettingsScreenTest() {
        illustration.SetDefaults("10/23/92", kDefaults);
        illustration.SetDebt(1, {"Gold Card", 25.0, 25.0, 400.0, 18.0, 1});
        illustration.SetDebt(2, {"Department Store", 45.0, 45.0, 1200.0, 18.0, 2});
    }
    // Every key comes after a pause, so each screen state is presented.
    PrintSettingsScreenTest& Key(platform::KeyEvent key) {
        machine.pause(std::chrono::milliseconds(1)).key(key);
        return *this;
    }
    PrintSettingsScreenTest& Scan(std::uint8_t code) { return Key(Extended(code)); }
    void Run() { RunPrintSettingsScreen(context); }
    // column counts from 1, as on the screen.
    std::string Text(int column, int row, int count) const {
        return ui.screen.rowText(row).substr(static_cast<std::size_t>(column - 1),
                                             static_cast<std::size_t>(count));
    }
};

const platform::KeyEvent kEsc = Char('\x1B');
const platform::KeyEvent kTab = Char('\t');

TEST_F(PrintSettingsScreenTest, ShowsTheFieldsOfTheDestinationAndReductionType) {
    Key(kEsc);
    Run();
    EXPECT_EQ(Text(13, 6, 26), "Print Destination : Screen");
    EXPECT_EQ(Text(33, 6, 6), "Screen");
    EXPECT_EQ(Text(13, 7, 66), std::string(66, ' ')) << "no file name for the screen";
    EXPECT_EQ(Text(13, 14, 30), "Date Format       : MM/DD/YY  ");
    EXPECT_EQ(Text(13, 18, 21), "Dates On All Pages: N");
    EXPECT_TRUE(machine.everShown("F4=START PRINT"));
    EXPECT_EQ(ui.lastKey, 0) << "the Esc is not passed on";

    // Destination 4 with loan consolidation shows the file name row and blanks the Dates On All
    // Pages row.
    illustration.SetPrintDestination(4);
    illustration.SetDebtReductionType(illustration::kLoanConsolidation);
    fileName = "OUT.PRN";
    Key(kEsc);
    Run();
    EXPECT_EQ(Text(13, 7, 27), "File Name To Save : OUT.PRN");
    EXPECT_EQ(Text(13, 18, 21), std::string(21, ' '));
}

TEST_F(PrintSettingsScreenTest, NavigationSkipsFieldsWithNothingToEdit) {
    struct Case {
        const char* what;
        std::int16_t reductionType;
        std::vector<platform::KeyEvent> keys;  // before the closing Esc
        int field;                             // where the Esc was pressed
        bool outdated;
    };
    const auto payoff = illustration::kDebtPayoffMatrix;
    const auto consolidation = illustration::kLoanConsolidation;
    // field is ui.currentField when Esc is pressed. With the screen as destination, field 2 (the
    // file name) is skipped, so six Tabs under consolidation go 3, 4, 5, 6, 7 and back to 1.
    // Upward moves wrap to field 8, or to 7 under consolidation.
    const std::vector<Case> cases = {
        {"Esc on field 1", payoff, {}, 1, false},
        {"Tab passes the hidden file name", payoff, {kTab}, 3, true},
        {"Down then Up", payoff, {Extended(scan::kDown), Extended(scan::kUp)}, 1, true},
        {"Up wraps to field 8", payoff, {Extended(scan::kUp)}, 8, true},
        {"Shift-Tab wraps to field 8", payoff, {Extended(scan::kShiftTab)}, 8, true},
        {"PgDn", payoff, {Extended(scan::kPgDn)}, 8, true},
        {"PgDn, consolidation", consolidation, {Extended(scan::kPgDn)}, 7, true},
        {"Up, consolidation", consolidation, {Extended(scan::kUp)}, 7, true},
        {"Tab from 7, consolidation", consolidation,
         {kTab, kTab, kTab, kTab, kTab, kTab}, 1, true},
        {"Ctrl-Right stays", payoff, {kTab, Extended(scan::kCtrlRight)}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        illustration.SetDebtReductionType(c.reductionType);
        // The flag is cleared before each case so each case shows whether its own keys set it;
        // only the bare Esc leaves it clear.
        reportOutdated = false;
        for (const auto& key : c.keys) Key(key);
        Key(kEsc);
        Run();
        EXPECT_EQ(ui.currentField, c.field);
        EXPECT_EQ(reportOutdated, c.outdated);
    }
}

TEST_F(PrintSettingsScreenTest, FileNameLosesItsBlanksAndF4WritesTheFile) {
    // The blanks typed in "MY REPORT .TXT" are dropped, so the file is saved as MYREPORT.TXT.
    const std::string typed = folder + "/MY REPORT .TXT";
    Key(Char('3'));  // ASCII File, then on to the file name
    for (char c : typed) Key(Char(c));
    Scan(scan::kF4).Scan(scan::kF4).Key(kEsc);
    Run();
    EXPECT_EQ(fileName, folder + "/MYREPORT.TXT");
    EXPECT_EQ(illustration.PrintDestination(), 3);
    EXPECT_TRUE(machine.everShown(" Report Printing to ASCII File "));
    EXPECT_FALSE(reportOutdated);
    const std::string written = ReadFile(fileName);
    EXPECT_NE(written.find("Gold Card"), std::string::npos);
    EXPECT_EQ(written.size() % 2, 0u);
    EXPECT_EQ(written.substr(written.size() - 4), "\r\n\r\n") << "ends on the unused line of a page";
}

TEST_F(PrintSettingsScreenTest, ProduceOutputFormatsOnlyWhenOutdated) {
    illustration.SetPrintDestination(3);
    fileName = Path("R.TXT");
    ProduceOutput(context);
    EXPECT_FALSE(reportOutdated);
    EXPECT_NE(ReadFile(fileName).find("Department Store"), std::string::npos);

    // A second output without changes uses the report as it stands.
    workspace->buffer.SetHeaderLine(1, "UNCHANGED REPORT");
    ProduceOutput(context);
    // rfind at position 0 tests that the file begins with the changed header, so the second call
    // wrote the buffer as it stood.
    EXPECT_EQ(ReadFile(fileName).rfind("UNCHANGED REPORT\r\n", 0), 0u);

    // Passing through Date Format without a change formats it again.
    for (int i = 0; i < 4; ++i) Key(kTab);  // fields 1, 3, 4, 5 to 6
    // The fifth Tab leaves Date Format without a change, and that alone marks the report outdated.
    Key(kTab).Key(kEsc);
    Run();
    EXPECT_TRUE(reportOutdated);
    ProduceOutput(context);
    EXPECT_EQ(ReadFile(fileName).find("UNCHANGED REPORT"), std::string::npos);
}

TEST_F(PrintSettingsScreenTest, NothingIsWrittenWithoutAFileNameOrAfterACapacityFailure) {
    illustration.SetPrintDestination(3);
    // The space closes the window that reports the missing file name.
    Key(Char(' '));
    ProduceOutput(context);
    EXPECT_TRUE(machine.everShown("No File Name Specified."));
    EXPECT_FALSE(reportOutdated) << "the report counts as formatted";

    fileName = Path("NEVER.TXT");
    // After a capacity failure, ProduceOutput creates no file even though a name is given.
    workspace->buffer.ReportCapacityExceeded();
    ProduceOutput(context);
    EXPECT_FALSE(std::filesystem::exists(fileName));
    EXPECT_TRUE(machine.scriptFinished());
}

}  // namespace
}  // namespace quorvane::output
