// The manual viewer on the scripted platform: opening, scrolling, printing,
// the borrowed report memory and damaged manuals.
#include "manual/manual_viewer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "temp_folder.h"
#include "ui/key_codes.h"

namespace quorvane::manual {
namespace {

using platform::Char;
using platform::Extended;
namespace scan = platform::scan;
using std::chrono::milliseconds;

// Line n of a manual of `count` lines reads "Line n".
std::string NumberedManual(int count) {
    // Each line ends in CR LF and line n reads "Line n", so a test can read the window's position
    // straight off the screen.
    std::string text;
    for (int n = 1; n <= count; ++n) text += "Line " + std::to_string(n) + "\r\n";
    return text;
}

// Writes down what the viewer sends to the printer; gives up after
// `linesBeforeAbort` lines when that is not 0.
class RecordingPrinter : public ManualPrinter {
public:
    // Holds references to the fixture's log, machine and title string, so those must outlive the
    // printer.
    RecordingPrinter(std::vector<std::string>& log, int linesBeforeAbort, const platform::ScriptedPlatform& machine,
                     std::string& titleAtOpen)
        : log_(log), linesBeforeAbort_(linesBeforeAbort), machine_(machine), titleAtOpen_(titleAtOpen) {}
    bool Open() override {
        log_.push_back("open");
        // Row 2 is recorded at open so a test can check that the printing frame was drawn before
        // the printer check began.
        titleAtOpen_ = machine_.rowText(2);
        return true;
    }
    void WriteText(std::string_view text) override { log_.push_back("text:" + std::string(text)); }
    void WriteLine(std::string_view text) override {
        log_.push_back("line:" + std::string(text));
        // Only WriteLine calls count toward the limit; WriteText does not. Since the count is 1
        // after the first line, a limit of 0 never matches and printing is never aborted.
        if (++lines_ == linesBeforeAbort_) aborted_ = true;
    }
    bool aborted() const override { return aborted_; }
    void Close() override { log_.push_back("close"); }

private:
    std::vector<std::string>& log_;
    int linesBeforeAbort_;
    const platform::ScriptedPlatform& machine_;
    std::string& titleAtOpen_;  // row 2 as the user saw it when the printer was opened
    int lines_ = 0;
    bool aborted_ = false;
};

class ManualViewerTest : public ::testing::Test {
public:
    void WriteManual(const std::string& bytes) {
        std::ofstream(folder.path() / "QUORVANE.DOC", std::ios::binary) << bytes;
    }
    // The release and allocate callbacks and the printer factory all append to the same events
    // vector, so a test sees the order of the memory and printer steps in one list. The faults
    // object is passed by address so a test can make a file step fail.
    ManualContext Context() {
        return ManualContext{
            ui,
            folder.path(),
            reportOutdated,
            [this] { events.push_back("release"); },
            [this] { events.push_back("allocate"); },
            [this] { return std::make_unique<RecordingPrinter>(events, linesBeforeAbort, machine, titleAtOpen); },
            &faults,
        };
    }
    // Each key is queued with a 1 ms pause before the viewer runs and is played back when the
    // viewer reads the keyboard; returning *this lets keys be chained.
    ManualViewerTest& Scan(std::uint8_t code) {
        machine.pause(milliseconds(1)).key(Extended(code));
        return *this;
    }
    ManualViewerTest& Key(char c) {
        machine.pause(milliseconds(1)).key(Char(c));
        return *this;
    }
    void Run() { ManualViewer(Context()); }

    std::string Row(int row) const { return ui.screen.rowText(row); }
    // The 78 columns between the frame edges.
    std::string TextRow(int row) const { return Row(row).substr(1, 78); }
    // Expected rows are padded because the viewer pads every text row to 78 columns.
    static std::string Padded(std::string text) {
        text.resize(78, ' ');
        return text;
    }

    quorvane::testing::TempFolder folder;
    platform::ScriptedPlatform machine;
    ui::Ui ui{machine};
    platform::FileFaults faults;
    // Starts false so that the tests can see the viewer set it.
    bool reportOutdated = false;
    std::vector<std::string> events;  // memory and printer, in order
    // 0 means the printer never aborts.
    int linesBeforeAbort = 0;
    std::string titleAtOpen;
};

// PgUp at the top does nothing, PgDn from 1-20 in 25 lines stops at 6-25, and Down there stays
// put. Rows 3 to 22 hold the twenty lines and row 23, from column 2, holds the position line.
TEST_F(ManualViewerTest, OpensOnTheFirstTwentyLinesAndStopsAtTheEnd) {
    WriteManual(NumberedManual(25));
    Scan(scan::kPgUp).Scan(scan::kPgDn).Scan(scan::kDown).Key('\x1B');
    Run();
    EXPECT_TRUE(machine.everShown("Loading User Manual"));
    EXPECT_TRUE(machine.everShown("\xB4 Quorvane User Manual Viewing \xC3"));
    EXPECT_TRUE(machine.everShown("\xC4\xB4 Line 1 - 20 \xC3\xC4\xC4\xC4"));
    EXPECT_TRUE(machine.everShown(Padded("Line 1")));
    EXPECT_TRUE(machine.everShown(Padded("Line 20")));
    EXPECT_FALSE(machine.everShown("Line 0 -")) << "PgUp at the top moved";
    // PgDn moves only as far as the last line; Down then does nothing.
    EXPECT_EQ(TextRow(3), Padded("Line 6"));
    EXPECT_EQ(TextRow(22), Padded("Line 25"));
    EXPECT_EQ(Row(23).substr(2, 19), "\xC4\xB4 Line 6 - 25 \xC3\xC4\xC4\xC4");
    EXPECT_FALSE(machine.everShown("Line 7 - 26"));
    EXPECT_NE(Row(24).find("Use Up Arrow, Down Arrow, Page Up, Page Down keys to view the manual."),
              std::string::npos);
    EXPECT_EQ(Row(25).substr(0, 18), "F2 = PRINT MANUAL ");
    // The viewer must take the Esc for itself so that the screen it returns to does not also act
    // on it.
    EXPECT_EQ(ui.lastKey, 0) << "the Esc would also leave the debt entry screen";
    EXPECT_TRUE(machine.scriptFinished());
}

TEST_F(ManualViewerTest, OtherKeysBuzzAndUpMovesOneLine) {
    WriteManual(NumberedManual(25));
    Scan(scan::kPgDn).Scan(scan::kUp).Scan(scan::kHome).Key('x').Key('\x1B');
    Run();
    EXPECT_EQ(TextRow(3), Padded("Line 5"));
    EXPECT_EQ(machine.sounds().size(), 2u);
}

// Memory is released on opening and allocated again on leaving, the report is marked outdated, and
// the cursor is left as an underline.
TEST_F(ManualViewerTest, LendsTheReportMemoryAndMarksTheReportOutdated) {
    WriteManual(NumberedManual(3));
    Key('\x1B');
    Run();
    EXPECT_EQ(events, (std::vector<std::string>{"release", "allocate"}));
    EXPECT_TRUE(reportOutdated);
    EXPECT_EQ(ui.screen.cursorShape(), platform::CursorShape::Underline);
}

// The space dismisses the message. Nothing is borrowed, the report is not marked, and no loading
// message appears.
TEST_F(ManualViewerTest, MissingManualChangesNothing) {
    Key(' ');
    Run();
    EXPECT_TRUE(machine.everShown("The User Manual could not be found."));
    EXPECT_TRUE(events.empty()) << "memory was borrowed";
    EXPECT_FALSE(reportOutdated);
    EXPECT_FALSE(machine.everShown("Loading User Manual"));
    EXPECT_TRUE(machine.scriptFinished());
}

// A directory under the manual's name is treated the same as no file.
TEST_F(ManualViewerTest, AFolderInPlaceOfTheManualIsNotFound) {
    std::filesystem::create_directory(folder.path() / "QUORVANE.DOC");
    Key(' ');
    Run();
    EXPECT_TRUE(machine.everShown("The User Manual could not be found."));
    EXPECT_TRUE(events.empty());
}

TEST_F(ManualViewerTest, ReadFailureIsFatalAndTheMemoryIsGivenBack) {
    WriteManual(NumberedManual(25));
    // The first read fails. The viewer raises run-time error 100, yet the release is still matched
    // by an allocate.
    faults.failStep(platform::FileStep::Read, 1);
    try {
        Run();
        FAIL() << "no run-time error";
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.code, 100);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"release", "allocate"}));
}

// The first F2 is declined with 'n'. After 'y', ordinary lines go out with WriteLine and the
// form-feed line " \f " goes out as text without a line end. The memory is borrowed once for the
// whole session, before the printer opens and after it closes.
TEST_F(ManualViewerTest, PrintsAfterYesWithFormFeedLinesWithoutALineEnd) {
    WriteManual("Page one\r\n \f \r\nPage two\r\n");
    Scan(scan::kF2).Key('n');
    Scan(scan::kF2).Key('y');
    Key('\x1B');
    Run();
    EXPECT_TRUE(machine.everShown("Are you sure you want to print the manual? (Y/N)"));
    EXPECT_TRUE(machine.everShown("\xB4 Manual Printing \xC3"));
    // The frame is on screen before the printer check, which may take seconds.
    EXPECT_NE(titleAtOpen.find("\xB4 Manual Printing \xC3"), std::string::npos);
    EXPECT_TRUE(machine.everShown("   Printing Line 3 of 3   "));
    EXPECT_EQ(events, (std::vector<std::string>{"release", "open", "line:Page one", "text: \f ",
                                                "line:Page two", "close", "allocate"}));
    // Back in the viewer, with its frame, key line and text.
    EXPECT_NE(Row(2).find("\xB4 Quorvane User Manual Viewing \xC3"), std::string::npos);
    EXPECT_EQ(Row(25).substr(0, 17), "F2 = PRINT MANUAL");
    EXPECT_EQ(TextRow(3), Padded("Page one"));
    EXPECT_EQ(ui.screen.cursorShape(), platform::CursorShape::Underline);
}

// After the second line the printer reports an abort, so the 25-line manual stops there and the
// printer is still closed.
TEST_F(ManualViewerTest, PrintingStopsWhenTheUserGivesUp) {
    WriteManual(NumberedManual(25));
    linesBeforeAbort = 2;
    Scan(scan::kF2).Key('Y').Key('\x1B');
    Run();
    EXPECT_EQ(events, (std::vector<std::string>{"release", "open", "line:Line 1", "line:Line 2", "close",
                                                "allocate"}));
}

// Damaged or unusual manuals open, or are refused with a message; none
// shows a control character or a byte it did not hold as text.
TEST_F(ManualViewerTest, DamagedManualsOpenOrAreRefused) {
    // 2100 lines is over the 2000-line cap, so a notice is expected before the manual opens.
    std::string manyLines = NumberedManual(2100);
    std::string manyBytes;
    while (manyBytes.size() < 70000) manyBytes += std::string(68, 'b') + "\r\n";
    std::string binary;
    // A fixed formula gives the same 5000 arbitrary bytes on every run.
    for (unsigned i = 0; i < 5000; ++i) binary.push_back(static_cast<char>((i * 7919u + 13u) % 256u));
    struct Case {
        const char* what;
        std::string bytes;
        std::string row3;      // the first line as shown; ignored when empty
        std::string message;   // shown before the manual, or instead of it

        // Whether the viewer's title was ever shown, that is, whether the manual opened at all.
        bool opens;
    };
    // 914 whole lines of 70 bytes and the start of the next fit in 63,999.
    const std::vector<Case> cases = {
        {"three lines", "One\r\nTwo\r\nThree\r\n", "One", "", true},
        {"no line end at all", "Only", "Only", "", true},
        {"a 255-character line", std::string(255, 'a') + "\r\nnext\r\n", std::string(78, 'a'), "", true},
        {"a 300-character line", std::string(300, 'a') + "\r\n", std::string(78, 'a'), "", true},
        {"2,100 lines", manyLines, "Line 1", "Only its first 2000 lines are shown.", true},
        {"70,000 bytes", manyBytes, std::string(68, 'b'), "Only its first " + std::to_string(kMaxManualBytes / 70 + 1) + " lines are shown.", true},
        {"bare LF", "One\nTwo\n", "One", "", true},
        {"NUL bytes", std::string("A\0\0B\r\n", 6), "A  B", "", true},
        {"code page 437", "\xC9\xCD\xBB caf\x82\r\n", "\xC9\xCD\xBB caf\x82", "", true},
        {"UTF-8", "caf\xC3\xA9\r\n", "caf\x82", "", true},
        {"binary", binary, "", "", true},
        {"empty", "", "", "The User Manual is empty.", false},
        {"only an end-of-file character", "\x1A", "", "The User Manual is empty.", false},
    };
    // Each case gets its own platform, screen and folder so no state carries over from one case to
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScriptedPlatform m;
        ui::Ui u{m};
        bool outdated = false;
        const quorvane::testing::TempFolder here;
        std::ofstream(here.path() / "QUORVANE.DOC", std::ios::binary) << c.bytes;
        // A space closes the message (or buzzes in the viewer).
        m.pause(milliseconds(1)).key(Char(' '));
        // Moves that run past the ends of a short or cut manual must not upset the window; the Esc
        // then leaves.
        for (std::uint8_t code : {scan::kPgDn, scan::kDown, scan::kPgDn, scan::kUp})
            m.pause(milliseconds(1)).key(Extended(code));
        m.pause(milliseconds(1)).key(Char('\x1B'));
        // The memory callbacks and printer factory are left empty and no fault plan is given.
        const ManualContext context{u, here.path(), outdated, {}, {}, {}};
        ManualViewer(context);
        // Even an empty manual marks the report outdated, unlike a missing one.
        EXPECT_TRUE(outdated);
        if (!c.message.empty()) {
            EXPECT_TRUE(m.everShown(c.message));
        }
        // Only manuals that open show the viewer's title; the empty ones stop at their message, so
        // the remaining checks are skipped for them.
        EXPECT_EQ(m.everShown("Quorvane User Manual Viewing"), c.opens);
        if (!c.opens) continue;
        EXPECT_TRUE(m.scriptFinished());
        // No byte below 0x20 may reach the 78 text columns of rows 3 to 22, binary input included.
        for (int row = 3; row <= 22; ++row)
            for (char ch : u.screen.rowText(row).substr(1, 78))
                EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "row " << row;
        if (!c.row3.empty()) {
            EXPECT_TRUE(m.everShown(Padded(c.row3)));
        }
    }
}

}  // namespace
}  // namespace quorvane::manual
