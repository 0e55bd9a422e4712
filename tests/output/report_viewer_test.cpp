/*
 * Tests the report viewer at two levels: the window arithmetic (MoveViewerWindow,
 * ViewerPositionLine) and the full interactive ViewReport run on the OutputTest fixture's
 * simulated machine. The arithmetic keeps a {first line, last line, first column} window inside
 * the report's line count and width. Interactive tests queue every keystroke on the machine before
 * calling View, because ViewReport reads them while it runs. Afterwards they check the final
 * screen rows, the text ever shown, and what was printed.
 */
#include "output/report_viewer.h"

#include <gtest/gtest.h>

#include "output_fixture.h"
#include "ui/windows.h"

namespace quorvane::output {
namespace {

using namespace quorvane::output::testing;
namespace k = ui::key;

TEST(ViewerWindowTest, MovesStayInsideTheReport) {
    // from is the starting window; lineCount and width give the size of the report.
    struct Case {
        const char* what;
        ViewerWindow from;
        ui::KeyCode key;
        int lineCount;
        int width;
        ViewerWindow expected;
    };
    const std::vector<Case> cases = {
        {"End on an 80-column report", {1, 20, 1}, k::kEnd, 120, 80, {1, 20, 3}},
        {"Right stops at the end", {1, 20, 3}, k::kRight, 120, 80, {1, 20, 3}},
        {"End on a 120-column report", {1, 20, 1}, k::kEnd, 120, 120, {1, 20, 43}},
        {"Right", {1, 20, 42}, k::kRight, 120, 120, {1, 20, 43}},
        {"Home", {1, 20, 43}, k::kHome, 120, 120, {1, 20, 1}},
        {"Left stops at column 1", {1, 20, 1}, k::kLeft, 120, 120, {1, 20, 1}},
        {"Left", {1, 20, 3}, k::kLeft, 120, 80, {1, 20, 2}},
        {"PgDn", {1, 20, 1}, k::kPgDn, 120, 80, {21, 40, 1}},
        {"PgDn short of the end", {91, 110, 1}, k::kPgDn, 120, 80, {101, 120, 1}},
        {"PgDn on the last page", {101, 120, 1}, k::kPgDn, 120, 80, {101, 120, 1}},
        {"Down on the last line", {101, 120, 1}, k::kDown, 120, 80, {101, 120, 1}},
        {"Down", {1, 20, 1}, k::kDown, 120, 80, {2, 21, 1}},
        {"PgUp near the top", {6, 25, 1}, k::kPgUp, 120, 80, {1, 20, 1}},
        {"Up on the first line", {1, 20, 1}, k::kUp, 120, 80, {1, 20, 1}},
    };
    for (const Case& c : cases) {
        // Names the failing case in the test output.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MoveViewerWindow(c.from, c.key, c.lineCount, c.width), c.expected);
    }
}

TEST(ViewerWindowTest, PositionLine) {
    // Shorter numbers are padded with seven more trailing fill bytes, so both lines have the same
    // length. The first line has 3 + 2 + 1 + 1 fewer digits than the second.
    EXPECT_EQ(ViewerPositionLine({1, 20, 1}),
              "\xC4\xB4 Line 1 - 20 \xC3\xC4\xB4 Col 1 - 78 \xC3\xC4\xC4\xC4" + std::string(7, '\xC4'));
    EXPECT_EQ(ViewerPositionLine({1241, 1260, 43}),
              "\xC4\xB4 Line 1241 - 1260 \xC3\xC4\xB4 Col 43 - 120 \xC3\xC4\xC4\xC4");
}

class ReportViewerTest : public OutputTest {
protected:
    // Draws the main frame, then views the report starting at buffer.currentLine. Keys must
    // already be queued.
    void View(analysis::ReportBuffer& buffer) {
        ui::DrawMainFrame(ui, "Report Viewing");
        ViewReport(ui, buffer, buffer.currentLine, configuration.activePrinter, configuration.printing);
    }
    // Presents after each key so that every position is shown.
    void Keys(std::initializer_list<std::uint8_t> scanCodes) {
        // Each scan code is sent as an extended key, 1 ms apart.
        for (std::uint8_t code : scanCodes) machine.pause(std::chrono::milliseconds(1)).key(Extended(code));
    }
};

TEST_F(ReportViewerTest, ShowsTwentyLinesAndClearsWhatAShorterLineLeaves) {
    analysis::ReportBuffer& buffer = SyntheticReport(120);
    buffer.reportWidth = 120;
    buffer.SetLine(1, std::string(100, 'w') + "END");
    Keys({scan::kEnd});
    // Esc ends the viewing so that View returns.
    machine.pause(std::chrono::milliseconds(1)).key(Char('\x1B'));
    View(buffer);
    // At column 43 the wide line shows its tail; "Line 2" has nothing there
    // and its row is blank up to the frame.
    EXPECT_EQ(ui.screen.rowText(3).substr(1, 78), std::string(58, 'w') + "END" + std::string(17, ' '));
    EXPECT_EQ(ui.screen.rowText(4).substr(1, 78), std::string(78, ' '));
    EXPECT_TRUE(machine.everShown("\xC4\xB4 Line 1 - 20 \xC3\xC4\xB4 Col 43 - 120 \xC3"));
    EXPECT_TRUE(machine.everShown("Use Arrow Keys, Page Up, Page Down, Home, End keys to view the illustration."));
    EXPECT_TRUE(machine.everShown("F2 = PRINT TO PRINTER"));
    // Leaving by Esc leaves no pending key behind.
    EXPECT_EQ(ui.lastKey, 0);
}

TEST_F(ReportViewerTest, PageDownToTheEndNeverPassesTheLastLine) {
    analysis::ReportBuffer& buffer = SyntheticReport(60);
    // With 60 lines, PgDn moves 1 to 21 to 41, and the third PgDn and the Down both stay at 41.
    Keys({scan::kPgDn, scan::kPgDn, scan::kPgDn, scan::kDown});
    machine.pause(std::chrono::milliseconds(1)).key(Char('\x1B'));
    View(buffer);
    EXPECT_TRUE(machine.everShown("Line 41 - 60 "));
    EXPECT_FALSE(machine.everShown("Line 42 - 61 "));
    EXPECT_EQ(ui.screen.rowText(3).substr(1, 7), "Line 41");
}

TEST_F(ReportViewerTest, F2PrintsTheReportAndReturnsToTheViewer) {
    analysis::ReportBuffer& buffer = SyntheticReport(60);
    Keys({scan::kF2});
    machine.pause(std::chrono::milliseconds(1)).key(Char('\x1B'));
    View(buffer);
    EXPECT_TRUE(machine.everShown(" Proposal Printing "));
    EXPECT_TRUE(machine.everShown(" Proposal Viewing "));
    EXPECT_TRUE(machine.everShown("Use Arrow Keys, Page Up, Page Down, Home, End keys to view the proposal."));
    // Printer output ends each report line with CR LF.
    EXPECT_NE(Printed().find("Line 59\r\n"), std::string::npos);
    // After printing, the viewer resumes at the same window it left.
    EXPECT_EQ(ui.screen.rowText(3).substr(1, 6), "Line 1");
}

}  // namespace
}  // namespace quorvane::output
