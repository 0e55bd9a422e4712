#include "output/printed_output.h"

#include <gtest/gtest.h>

#include "output/printer_session.h"
#include "output_fixture.h"
#include "ui/windows.h"

namespace quorvane::output {
namespace {

using namespace quorvane::output::testing;

const std::string kInit = "\x1B@", kSixLpi = "\x1B" "2", kEightLpi = "\x1B" "0", kNormal = "\x12",
                  kCondensed = "\x0F", kBoldOn = "\x1B" "E", kBoldOff = "\x1B" "F",
                  kTerm = "\x1B@T", kCrLf = "\r\n";

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Lines first..last as the printer receives them in normal pitch, no margin.
std::string NormalLines(int first, int last) {
    std::string out;
    for (int n = first; n <= last; ++n) out += kNormal + "Line " + std::to_string(n) + kCrLf;
    return out;
}

class PrintedOutputTest : public OutputTest {};

TEST_F(PrintedOutputTest, PagesOfSixtyLinesEndWithFillLinesAndSkipTheUnusedLine) {
    // 120 lines at 6 lines per inch, no top margin, no form feed: lines 1-59,
    // 6 empty lines, lines 61-119, 6 empty lines.
    PrintReport(ui, SyntheticReport(120), 120, configuration.activePrinter, configuration.printing);
    const std::string expected = kInit + kSixLpi + NormalLines(1, 59) + Repeat(kCrLf, 6) +
                                 NormalLines(61, 119) + Repeat(kCrLf, 6) + kNormal + kTerm;
    EXPECT_EQ(Printed(), expected);
    EXPECT_TRUE(machine.everShown("Test Printer"));
    EXPECT_TRUE(machine.everShown("Line Spacing: 6 Line Per Inch"));
    // Line 120 is the unused line of the last page: the last line printed is 119.
    EXPECT_TRUE(machine.everShown("    Printing is 99.17 percent complete.    "));
    EXPECT_EQ(Printed().find("\x1B-"), std::string::npos) << "underline codes are never sent";
}

TEST_F(PrintedOutputTest, EightLinesPerInchTopMarginAndFormFeed) {
    configuration.printing.use8LinesPerInch = true;
    configuration.printing.topMargin = 2;
    configuration.activePrinter.setUseFormFeed(true);
    PrintReport(ui, SyntheticReport(160, true), 160, configuration.activePrinter, configuration.printing);
    const std::string expected = kInit + kEightLpi + Repeat(kCrLf, 2) + NormalLines(1, 79) +
                                 "\f" + Repeat(kCrLf, 2) + NormalLines(81, 159) + "\f" +
                                 kSixLpi + kNormal + kTerm;
    EXPECT_EQ(Printed(), expected);
}

TEST_F(PrintedOutputTest, BoldAndWideLinesGetTheirCodesAndMargins) {
    configuration.printing.leftMargin = 3;
    analysis::ReportBuffer& buffer = SyntheticReport(60);
    buffer.MarkBold(1);
    buffer.SetPitch(2, analysis::kPitchWide);
    PrintReport(ui, buffer, 60, configuration.activePrinter, configuration.printing);
    // 17.1 CPI: trunc(136.8 - 120) div 2 = 8 blanks, plus the left margin.
    const std::string expected = kInit + kSixLpi + kBoldOn + kNormal + "   Line 1" + kCrLf + kBoldOff +
                                 kCondensed + std::string(11, ' ') + "Line 2" + kCrLf;
    EXPECT_EQ(Printed().substr(0, expected.size()), expected);
}

TEST(MarginTest, WideAndNormalLineMargins) {
    struct Case {
        double cpi;
        int leftMargin;
        int wide;
        int normal;
    };
    const std::vector<Case> cases = {
        {17.1, 0, 8, 0},   // the 17.1 CPI example
        {15.0, 0, 0, 0},   // 15 CPI fills the eight inches exactly
        {12.0, 0, 0, 0},   // too wide for the paper: no negative count
        {12.0, 5, 5, 5},   // the left margin still applies
        {20.0, 4, 24, 4},  // trunc(160 - 120) div 2 = 20
        {17.1, 40, 30, 30},  // at most 30 blanks
        {17.1, -20, 0, 0},
        // A damaged pitch (exponent byte 255 is about 10^38) or margin
        // is held in range before it is converted.
        {1.7e38, 0, 30, 0},
        {-1.7e38, 3, 3, 3},
        {17.1, -32768, 0, 0},
        {1.7e38, 32767, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cpi << " CPI, left margin " << c.leftMargin);
        EXPECT_EQ(WideLineMargin(c.cpi, c.leftMargin), c.wide);
        EXPECT_EQ(NormalLineMargin(c.leftMargin), c.normal);
    }
}

// A damaged configuration's top margin is held at 0 to 9, as the entry
// screen allows: never thousands of empty lines, never a negative fill.
TEST_F(PrintedOutputTest, DamagedTopMarginsAreHeldInRange) {
    struct Case {
        std::int16_t topMargin;
        int held;
    };
    for (const Case c : {Case{32767, 9}, Case{-32768, 0}, Case{-1, 0}, Case{10, 9}}) {
        SCOPED_TRACE(c.topMargin);
        platform::ScriptedPlatform printer;
        ui::Ui printing{printer};
        config::PrintParameters parameters = configuration.printing;
        parameters.topMargin = c.topMargin;
        PrintReport(printing, SyntheticReport(120), 120, configuration.activePrinter, parameters);
        const auto bytes = printer.printed(1);
        const std::string printed(bytes.begin(), bytes.end());
        // The top margin before each page, then 6 - margin fill lines (none below 0).
        const int fill = std::max(6 - c.held, 0);
        const std::string expected = kInit + kSixLpi + Repeat(kCrLf, c.held) + NormalLines(1, 59) +
                                     Repeat(kCrLf, fill) + Repeat(kCrLf, c.held) +
                                     NormalLines(61, 119) + Repeat(kCrLf, fill) + kNormal + kTerm;
        EXPECT_EQ(printed, expected);
    }
}

// A configuration file damaged in the top margin (32,767) and in the
// condensed pitch of its printer (exponent byte 255): the printed bytes stay
// close to those of a sound file, and the wide line keeps the largest margin.
TEST_F(PrintedOutputTest, ADamagedConfigurationFilePrintsABoundedReport) {
    config::ConfigRecord record = config::ConfigRecord::Defaults();
    config::PrinterDefinition printer = TestPrinter();
    printer.setCondensedCpi(17.1);
    record.setSelectedPrinter(printer);
    config::PrintParameters damaged = record.printParameters();
    damaged.topMargin = 32767;
    record.setPrintParameters(damaged);
    for (std::size_t i = 0; i < record.bytes.size(); ++i) {
        // The condensed pitch is the only real holding 17.1 in the record.
        if (i + 6 <= record.bytes.size() && record.bytes[i] == 0x85 && record.bytes[i + 5] == 0x08)
            record.bytes[i] = 0xFF;
    }
    // Read back as the program reads a loaded file.
    config::Configuration loaded;
    loaded.record = record;
    loaded.printing = record.printParameters();
    loaded.activePrinter = record.selectedPrinter();
    ASSERT_EQ(loaded.printing.topMargin, 32767);
    ASSERT_GT(loaded.activePrinter.condensedCpi(), 1e37);
    analysis::ReportBuffer& buffer = SyntheticReport(120);
    buffer.SetPitch(2, analysis::kPitchWide);
    PrintReport(ui, buffer, 120, loaded.activePrinter, loaded.printing);
    const std::string printed = Printed();
    EXPECT_LT(printed.size(), 2000u);
    EXPECT_NE(printed.find(kCondensed + std::string(30, ' ') + "Line 2"), std::string::npos);
}

// A print command that never ends: after a few seconds a window says what
// the program waits for, and Esc stops the command without an error window.
TEST_F(PrintedOutputTest, APrintCommandThatDoesNotEndIsWaitedForUntilEsc) {
    machine.setPrintCommandHangs(1);
    machine.pause(std::chrono::milliseconds(5000)).key(Char('x'));
    machine.pause(std::chrono::milliseconds(500)).key(Char('\x1B'));
    PrintReport(ui, SyntheticReport(60), 60, configuration.activePrinter, configuration.printing);
    EXPECT_TRUE(machine.everShown("Waiting for the print command to finish."));
    EXPECT_TRUE(machine.printCommandStopped(1));
    EXPECT_FALSE(machine.everShown("Printer is not On-Line."));
    EXPECT_TRUE(machine.scriptFinished());
    EXPECT_EQ(machine.rowText(12).find("Waiting"), std::string::npos) << "the window is closed";
}

TEST_F(PrintedOutputTest, OffLinePrinterShowsTheCheckWindowAndEscPrintsNothing) {
    machine.setPrinterOnLine(1, false);
    machine.pause(std::chrono::milliseconds(1)).key(Char('\x1B'));
    PrintReport(ui, SyntheticReport(60), 60, configuration.activePrinter, configuration.printing);
    EXPECT_TRUE(machine.everShown("          Printer is not On-Line."));
    EXPECT_TRUE(machine.everShown("        Press <ESC> to abort printing."));
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(ui.lastKey, 0) << "the Esc is not left for the calling screen";
}

TEST_F(PrintedOutputTest, CheckWindowRetriesOnALetterAndIgnoresEnter) {
    machine.setPrinterOnLine(1, false);
    // Enter is not a retry key; the window stays until the letter.
    machine.pause(std::chrono::milliseconds(1)).key(Char('\r')).key(Char('r'));
    // The retry finds the printer still off line; Esc then gives up.
    machine.pause(std::chrono::milliseconds(1)).key(Char('\x1B'));
    PrintReport(ui, SyntheticReport(60), 60, configuration.activePrinter, configuration.printing);
    EXPECT_TRUE(machine.scriptFinished());
    EXPECT_TRUE(Printed().empty());
}

TEST_F(PrintedOutputTest, BypassedCheckRetriesABoundedNumberOfTimesThenAsks) {
    configuration.printing.bypassPrinterCheck = true;
    machine.setPrinterOnLine(1, false);
    machine.pause(std::chrono::seconds(1)).key(Char('\x1B'));
    PrintReport(ui, SyntheticReport(60), 60, configuration.activePrinter, configuration.printing);
    EXPECT_TRUE(machine.everShown("          Printer is not On-Line."));
    EXPECT_TRUE(Printed().empty());
}

// Keeps the heading row the user saw when the program first slept.
class FirstSleepPlatform : public platform::ScriptedPlatform {
public:
    void sleepFor(std::chrono::milliseconds duration) override {
        if (!slept) headingAtFirstSleep = rowText(2);
        slept = true;
        ScriptedPlatform::sleepFor(duration);
    }
    bool slept = false;
    std::string headingAtFirstSleep;
};

// The retries of a bypassed check take seconds; the printing frame drawn
// before them is on screen while they run, not the screen before it.
TEST(PrinterSessionTest, TheFrameIsShownBeforeABypassedCheckRetries) {
    FirstSleepPlatform machine;
    ui::Ui ui{machine};
    machine.setPrinterOnLine(1, false);
    machine.pause(std::chrono::seconds(1)).key(Char('\x1B'));
    ui::DrawMainFrame(ui, "Report Printing");
    PrinterSession session(ui, 1, true);
    EXPECT_FALSE(session.Open());
    ASSERT_TRUE(machine.slept);
    EXPECT_NE(machine.headingAtFirstSleep.find("\xB4 Report Printing \xC3"), std::string::npos);
}

TEST_F(PrintedOutputTest, PauseAfterEachPageWaitsForAKeyAfterTheFormFeed) {
    configuration.printing.pauseAfterEachPage = true;
    configuration.activePrinter.setUseFormFeed(true);
    machine.pause(std::chrono::milliseconds(1)).key(Char(' '));
    machine.pause(std::chrono::milliseconds(1)).key(Char(' '));
    PrintReport(ui, SyntheticReport(120), 120, configuration.activePrinter, configuration.printing);
    EXPECT_TRUE(machine.everShown("Insert New Piece of Paper and"));
    EXPECT_TRUE(machine.scriptFinished()) << "one pause per page";
    const std::string printed = Printed();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 2);
}

}  // namespace
}  // namespace quorvane::output
