/*
 * Drives the whole Application through a ScriptedPlatform. Each test queues timed key presses,
 * leave requests and pauses on the machine, builds an Application over a temporary folder and
 * calls Run. It then checks what was ever shown, the final screen, sounds, printed bytes and the
 * program's state. WriteConfiguration must run before the Application is built, so that start-up
 * finds a configuration file with the logo bypassed. Run consumes the script as it reads keys;
 * when the script runs out, the program leaves through its normal exit and returns 0.
 * ManualFromDebtEntryTest adds typing and file helpers for the manual and ASCII report paths, and
 * FrameRecorder keeps the text of every presented frame.
 */
#include "shell/application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/scripted_platform.h"
#include "temp_folder.h"
#include "ui/key_codes.h"

namespace quorvane::shell {
namespace {

using platform::Char;
using platform::Extended;
using std::chrono::milliseconds;

// Fixture shared by the start-up, exit and screen tests; the clock starts two seconds before
// midnight so the banner test can see time advance.
class ApplicationTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    platform::ScriptedPlatform machine;

    // Fixed at 23:59:58 on 3 February 1996; after the 1500 ms pause in the banner test the clock
    // reads 23:59:59 and the date shows as 02/03/96.
    ApplicationTest() { machine.setNow(platform::DateTime{1996, 2, 3, 23, 59, 58, 0}); }

    // A configuration file exists, so no message opens at start-up; it
    // bypasses the logo, so the debt entry screen is the first screen.
    void WriteConfiguration() {
        // The save goes through its own silent platform, so its window and any keys it reads never
        // touch the scripted machine that the test runs later.
        platform::ScriptedPlatform quiet;
        ui::Ui ui{quiet};
        config::Configuration config;
        config.record.setSwitch(config::ProgramSwitch::BypassLogo, true);
        config::SaveConfiguration(ui, config, folder.path());
    }

    // Each helper queues a 10 ms pause and then one character key, so successive calls add events
    // in script order.
    void Esc() { machine.pause(milliseconds(10)).key(Char('\x1B')); }
    void Answer(char c) { machine.pause(milliseconds(10)).key(Char(c)); }
};

// The first Esc is declined with lowercase n and the second is confirmed with uppercase Y. The
// farewell sits on row 1 at columns 24 to 56, since substr(23, 33) is zero-based, and leaves the
// cursor at column 1, row 24.
TEST_F(ApplicationTest, ExitIsConfirmedWithYesAndDeclinedWithNo) {
    WriteConfiguration();
    Esc();
    Answer('n');
    Esc();
    Answer('Y');
    Application program(machine, folder.path());
    EXPECT_EQ(program.Run(), 0);
    EXPECT_TRUE(machine.everShown("Are you sure you want to exit the program? (Y/N)"));
    EXPECT_EQ(machine.rowText(1).substr(23, 33), "Thank You for using The Quorvane.");
    EXPECT_EQ(machine.cursorColumn(), 1);
    EXPECT_EQ(machine.cursorRow(), 24);
    EXPECT_TRUE(program.saidFarewell());
    EXPECT_TRUE(machine.scriptFinished());
}

// x and Enter leave the question open; the later y closes it, and the exit still returns 0.
TEST_F(ApplicationTest, OtherKeysDoNotAnswerTheExitQuestion) {
    WriteConfiguration();
    Esc();
    Answer('x');
    Answer('\r');
    machine.pause(milliseconds(10));  // the question is still up here
    Answer('y');
    Application program(machine, folder.path());
    EXPECT_EQ(program.Run(), 0);
    EXPECT_TRUE(program.saidFarewell());
}

TEST_F(ApplicationTest, BannerShowsTodayAndTheClockAndTheMainFrame) {
    WriteConfiguration();
    // 1.5 s of script time passes before the first key, which is long enough for the banner clock
    // to tick from :58 to :59.
    machine.pause(milliseconds(1500));
    Esc();
    Answer('Y');
    Application program(machine, folder.path());
    program.Run();
    EXPECT_TRUE(machine.everShown("02/03/96"));
    EXPECT_TRUE(machine.everShown("23:59:59"));
    EXPECT_TRUE(machine.everShown("The Quorvane v1.21r"));
    EXPECT_TRUE(machine.everShown("\xB4 Debt Entry \xC3"));
    EXPECT_TRUE(machine.everShown("F1=HELP   F4=VIEW/PRINT   F5=MISC   F6=FILER   F7=MANUAL   F8=CONFIG"));
    EXPECT_EQ(program.currentIllustration().StartDate(), "02/03/96");
}

// Without WriteConfiguration the folder is empty, so the missing-file message opens. The new
// defaults do not bypass the logo, so the logo follows. A space closes each of them.
TEST_F(ApplicationTest, MissingConfigurationIsCreatedBeforeTheMainScreen) {
    Answer(' ');  // closes the configuration message
    Answer(' ');  // and the logo, which the new file shows
    Esc();
    Answer('Y');
    Application program(machine, folder.path());
    EXPECT_EQ(program.Run(), 0);
    EXPECT_TRUE(machine.everShown("The configuration file could not be found or had"));
    // The file written at start-up is exactly one 841-byte record.
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "QUORVANE.CFG"), 841u);
}

// One memory probe: the largest free block the platform reports, and the message expected. An
// empty string means start-up goes on.
struct MemoryCase {
    std::size_t largest;
    const char* shortfall;  // empty: starts normally
};

TEST_F(ApplicationTest, MemoryCheckRefusesAtTheThreshold) {
    WriteConfiguration();
    // 239100 is the largest refused size. 239100 gives 0 bytes short, 1000 gives 239100 - 1000 =
    // 238,100 short, and 239101 starts normally.
    const MemoryCase cases[] = {
        {239100, "You are 0 bytes short."},
        {1000, "You are 238,100 bytes short."},
        {239101, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.largest);
        // A fresh platform per case keeps the keys and shown text of one case out of the next; the
        // configuration file in the folder is shared.
        platform::ScriptedPlatform m;
        m.setLargestFreeBlock(c.largest);
        // A space is queued in every case; the starting case also queues Esc and y so that it
        // leaves through the exit question.
        m.pause(milliseconds(10)).key(Char(' '));
        if (*c.shortfall == 0) m.pause(milliseconds(10)).key(Char('\x1B')).pause(milliseconds(10)).key(Char('y'));
        Application program(m, folder.path());
        const int code = program.Run();
        // A refusal returns 1 and never reaches the farewell that the normal exit shows.
        if (*c.shortfall) {
            EXPECT_EQ(code, 1);
            EXPECT_TRUE(m.everShown("Not enough memory to run The Quorvane"));
            EXPECT_TRUE(m.everShown(c.shortfall));
            EXPECT_FALSE(program.saidFarewell());
        } else {
            EXPECT_EQ(code, 0);
        }
    }
}

// No keys are queued, so the first key read finds an empty script. Run still returns 0 with the
// farewell, which lets other tests end by simply letting the script run out.
TEST_F(ApplicationTest, RunningOutOfKeysEndsThroughTheNormalExit) {
    WriteConfiguration();
    Application program(machine, folder.path());
    EXPECT_EQ(program.Run(), 0);
    EXPECT_TRUE(program.saidFarewell());
}

// F9 is not among the keys on the footer line, so it only sounds; the first sound's first tone is
// 50 Hz.
TEST_F(ApplicationTest, UnofferedFunctionKeysBuzzOnTheMainScreen) {
    WriteConfiguration();
    machine.pause(milliseconds(10)).key(Extended(platform::scan::kF9));
    Esc();
    Answer('Y');
    Application program(machine, folder.path());
    program.Run();
    ASSERT_FALSE(machine.sounds().empty());
    EXPECT_EQ(machine.sounds()[0].tones.front().hertz, 50);
}

// F7 on the debt entry screen: the manual prints through the printer
// port, and the report that the viewer's visit threw away is formatted
// again for the next output.
class ManualFromDebtEntryTest : public ApplicationTest {
protected:
    // Each character becomes one key after a 1 ms pause, so a tab in the text moves between fields
    // as a pressed Tab would.
    void Type(std::string_view text) {
        for (char c : text) machine.pause(milliseconds(1)).key(Char(c));
    }
    // Extended keys carry only a scan code, as for F2, F4 or F7.
    void Scan(std::uint8_t code) { machine.pause(milliseconds(1)).key(Extended(code)); }
    // Writes, byte for byte, the manual file that the F7 viewer loads from the program folder.
    void WriteManual(const std::string& bytes) {
        std::ofstream(folder.path() / "QUORVANE.DOC", std::ios::binary) << bytes;
    }
    // Reads the ASCII report the program wrote; a missing file yields an empty string.
    std::string ReadReport() const {
        std::ifstream in(folder.path() / "R.TXT", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// The manual holds a form-feed line between two pages. When printed, the line break right after
// the form feed is not sent, so the \r\n following \f disappears from the printed bytes.
TEST_F(ManualFromDebtEntryTest, PrintsTheManualAndTheNextReportIsFormattedAgain) {
    WriteConfiguration();
    WriteManual("Page one\r\n \f\r\nPage two\r\n");
    Type("\t\t\t\t\t\t\t\t");       // from the Title to the first debt name
    Type("Visa\t25\t25\t400\t\t\t");  // name, payments, balance; rate and priority as they are
    // The first F4 opens the print settings, the second F4 makes the report, and the Esc after it
    // leaves the viewer.
    Scan(platform::scan::kF4);
    Type("3" + (folder.path() / "R.TXT").string());  // ASCII File, named
    Scan(platform::scan::kF4);
    Esc();
    // F7 opens the manual, F2 prints it, y answers the question that follows, and Esc closes the
    // viewer.
    Scan(platform::scan::kF7);
    Scan(platform::scan::kF2);
    Answer('y');
    Esc();
    // Back on debt entry, the same two F4 presses write R.TXT again after the manual visit.
    Scan(platform::scan::kF4);
    Scan(platform::scan::kF4);  // the same file again, now from a fresh report store
    // Esc leaves the viewer, the next Esc asks the exit question, and Y confirms it.
    Esc();
    Esc();
    Answer('Y');
    Application program(machine, folder.path());
    EXPECT_EQ(program.Run(), 0);
    EXPECT_TRUE(machine.scriptFinished());
    EXPECT_TRUE(machine.everShown("Quorvane User Manual Viewing"));
    // printed(1) is everything sent to printer port 1 during the run.
    const auto printed = machine.printed(1);
    EXPECT_EQ(std::string(printed.begin(), printed.end()), "Page one\r\n \fPage two\r\n");
    const std::string report = ReadReport();
    // The second write replaces the file, so finding the debt name shows that the second output
    // had a report to write.
    EXPECT_NE(report.find("Visa"), std::string::npos) << "the second output found no report";
}

// With no QUORVANE.DOC, F7 shows the not-found message, a space closes it, and loading never
// starts.
TEST_F(ManualFromDebtEntryTest, MissingManualOnlySaysSo) {
    WriteConfiguration();
    Scan(platform::scan::kF7);
    Answer(' ');
    Esc();
    Answer('Y');
    Application program(machine, folder.path());
    EXPECT_EQ(program.Run(), 0);
    EXPECT_TRUE(machine.everShown("The User Manual could not be found."));
    EXPECT_FALSE(machine.everShown("Loading User Manual"));
    EXPECT_TRUE(machine.scriptFinished());
}

// The form changes the stored default to 18 while the running illustration keeps format 1. A
// second Application over the same folder then starts with 18.
TEST_F(ApplicationTest, ADefaultDateFormatTakesEffectAtTheNextStartOnly) {
    WriteConfiguration();
    // Every key in this test gets the same 10 ms lead pause.
    const auto press = [&](platform::KeyEvent k) { machine.pause(milliseconds(10)).key(k); };
    // F8, Report Printing Defaults, item 5 by PgDn and Up twice, DD MMM YY,
    // then out of the form, the menu and the program.
    press(Extended(platform::scan::kF8));
    press(Char('3'));
    press(Extended(platform::scan::kPgDn));
    press(Extended(platform::scan::kUp));
    press(Extended(platform::scan::kUp));
    press(Char('R'));
    Esc();
    Esc();
    machine.pause(milliseconds(10));  // the debt entry screen again, not the exit question
    Esc();
    Answer('Y');
    Application first(machine, folder.path());
    EXPECT_EQ(first.Run(), 0);
    EXPECT_TRUE(machine.everShown("           Date Format       : DD MMM YY"));
    EXPECT_EQ(first.currentIllustration().DateFormat(), 1);
    EXPECT_EQ(first.configuration().record.reportDefaults().dateFormat, 18);

    // The second run has an empty script, so it starts, finds no keys and exits at once, leaving
    // its loaded illustration to inspect.
    platform::ScriptedPlatform again;
    Application second(again, folder.path());
    second.Run();
    EXPECT_EQ(second.currentIllustration().DateFormat(), 18);
}

// After F8 and one Esc the script ends with a pause. The configuration menu was shown and the exit
// question never was, so that Esc went back to debt entry instead of asking to exit.
TEST_F(ApplicationTest, EscFromTheConfigurationMenuReturnsToTheDebtEntryScreen) {
    WriteConfiguration();
    machine.pause(milliseconds(10)).key(Extended(platform::scan::kF8));
    Esc();
    machine.pause(milliseconds(10));
    Application program(machine, folder.path());
    program.Run();
    EXPECT_TRUE(machine.everShown(" System Configuration "));
    EXPECT_FALSE(machine.everShown("Are you sure you want to exit the program? (Y/N)"));
}

// Keeps the text of every frame presented.
class FrameRecorder : public platform::ScriptedPlatform {
public:
    // The frame is presented through the base platform first, so rowText reads the new frame; all
    // kScreenRows rows are then stored, each followed by a newline.
    void present(const platform::Frame& frame) override {
        ScriptedPlatform::present(frame);
        std::string text;
        for (int row = 1; row <= platform::kScreenRows; ++row) text += rowText(row) + "\n";
        frames.push_back(std::move(text));
    }
    // The first frame after the question was shown that no longer shows it.
    std::string FrameAfterQuestion() const {
        // asked turns true at the first frame showing the question and stays true. The first later
        // frame without the question is returned, or an empty string if there is none.
        bool asked = false;
        for (const std::string& f : frames) {
            const bool showing = f.find("Are you sure you want to exit the program? (Y/N)") != std::string::npos;
            if (asked && !showing) return f;
            asked = asked || showing;
        }
        return {};
    }
    // One string per presented frame, in presentation order.
    std::vector<std::string> frames;
};

// Ctrl-C asks the exit question from whatever screen is open; after N the
// screen goes on where it was.
TEST_F(ApplicationTest, CtrlCAsksTheExitQuestionAndNGoesOnWhereItWas) {
    // Each case names a screen, gives the keys that reach it from debt entry, and gives a text
    // that screen shows.
    struct Case {
        const char* name;
        std::vector<platform::KeyEvent> before;  // keys to reach the screen
        const char* stillShown;                  // a text of that screen
    };
    // Debt entry needs no keys and Alt-E opens the calculator. The print settings case moves Up,
    // types a Gas debt with its values separated by tabs, and presses F4.
    const std::vector<Case> cases = {
        {"debt entry", {}, "Enter the title you want displayed on the report."},
        {"calculator", {Extended(platform::scan::kAltE)}, "Enter the current interest rate."},
        {"print settings",
         {Extended(platform::scan::kUp), Char('G'), Char('a'), Char('s'), Char('\t'), Char('5'),
          Char('\t'), Char('9'), Char('\t'), Char('9'), Char('0'), Char('\t'), Char('0'), Char('\t'),
          Extended(platform::scan::kF4)},
         "\xB4 Print Report \xC3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rewriting the configuration each round keeps the file identical for every case.
        WriteConfiguration();
        FrameRecorder screenMachine;
        for (const platform::KeyEvent& k : c.before) screenMachine.pause(milliseconds(10)).key(k);
        // The leave request comes after a pause on the chosen screen. n then declines it, and a
        // final pause lets the resumed screen be presented before the script ends.
        screenMachine.pause(milliseconds(10)).leaveRequest().pause(milliseconds(10));
        screenMachine.key(Char('n')).pause(milliseconds(10));
        Application program(screenMachine, folder.path());
        EXPECT_EQ(program.Run(), 0);  // the script ran out
        // The first frame without the question must still show the screen's own text, which proves
        // that n returned to it.
        const std::string after = screenMachine.FrameAfterQuestion();
        EXPECT_NE(after.find(c.stillShown), std::string::npos) << after;
    }
}

// Ctrl-C while typing in the Title field: n returns to the field with the typed Visa still on
// screen, x is refused, and y ends the program with the farewell.
TEST_F(ApplicationTest, CtrlCThenNKeepsTheDebtsAndYEndsTheProgram) {
    WriteConfiguration();
    machine.pause(milliseconds(10)).leaveRequest();
    Answer('n');
    for (char c : std::string("Visa")) Answer(c);
    machine.pause(milliseconds(10)).leaveRequest();
    Answer('x');  // refused: the question stays
    Answer('y');
    Application program(machine, folder.path());
    EXPECT_EQ(program.Run(), 0);
    EXPECT_EQ(program.currentIllustration().Title(), "");  // the field was never left
    EXPECT_TRUE(machine.everShown("Title       : Visa"));
    EXPECT_TRUE(program.saidFarewell());
    EXPECT_TRUE(machine.scriptFinished());
}

}  // namespace
}  // namespace quorvane::shell
