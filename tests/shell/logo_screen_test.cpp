/*
 * Tests the animated logo screen, which draws a fixed frame and then scrolls an example payment
 * table into a seven-row window, one line per kLogoStepMilliseconds, until a key arrives.
 * DrawLogoScreen is checked against the expected rows and attributes. RunLogoScreen is driven by a
 * ScriptedPlatform whose key, queued after a chosen delay, stops the animation so the window can
 * be compared with kLogoTable at that moment. Further tests cover the highlighting and sounds for
 * PAID OFF lines, the restart after the final pause, silence with sound off, and how Application
 * shows or bypasses the logo at start-up.
 */
#include "shell/logo_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scripted_platform.h"
#include "shell/application.h"
#include "temp_folder.h"

namespace quorvane::shell {
namespace {

using platform::Char;
using std::chrono::milliseconds;

// The screen drawn before the first example line, rows 2 to 25, in code
// page 437 bytes: single frame, name on the top border, double example box.
const char* const kLogoRows[] = {
    "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4 T H E   Q U O R V A N E \xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF     ",
    "\xB3     Reduce                                                              \xB3     ",
    "\xB3       and                                    VERSION 1.21r   08/01/93   \xB3     ",
    "\xB3    Eliminate                                                            \xB3     ",
    "\xB3      DEBT!      \xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB \xB3     ",
    "\xB3                 \xBA Debt                Current Balance   Interest Rate \xBA \xB3     ",
    "\xB3                 \xBA -----------------   ---------------   ------------- \xBA \xB3     ",
    "\xB3      Loan       \xBA Gold Card                  400.00        19.5618%   \xBA \xB3     ",
    "\xB3  Acceleration   \xBA Department Store         1,200.00        19.5618%   \xBA \xB3     ",
    "\xB3                 \xBA                                                     \xBA \xB3     ",
    "\xB3                 \xBA Pmt   Total        Gold Card      Department Store  \xBA \xB3     ",
    "\xB3      Loan       \xBA  #   Payment   Payment  Balance   Payment  Balance  \xBA \xB3     ",
    "\xB3  Consolidation  \xBA ---  --------  -------- --------  -------- -------- \xBA \xB3     ",
    "\xB3                 \xBA                                                     \xBA \xB3     ",
    "\xB3                 \xBA                                                     \xBA \xB3     ",
    "\xB3      Debt       \xBA                                                     \xBA \xB3     ",
    "\xB3   Elimination   \xBA                                                     \xBA \xB3     ",
    "\xB3     Matrix      \xBA                                                     \xBA \xB3     ",
    "\xB3                 \xBA                                                     \xBA \xB3     ",
    "\xB3\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF\xBA                                                     \xBA \xB3     ",
    "\xB3\xB3 Press any key \xB3\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC \xB3     ",
    "\xB3\xB3 to continue.  \xB3                                                        \xB3     ",
    "\xB3\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9                                                        \xB3     ",
    "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9     ",
};

// Case tables below count time in whole steps of this length.
constexpr int kStep = kLogoStepMilliseconds;

class LogoScreenTest : public ::testing::Test {
protected:
    platform::ScriptedPlatform machine;
    ui::Ui ui{machine};

    // Each Ui here is initialised with InitToolkit before the logo draws, as every case below also
    // does for its own Ui.
    LogoScreenTest() { ui::InitToolkit(ui); }

    // Runs the logo with a key pressed `elapsed` milliseconds after it starts.
    void RunWithKeyAfter(int elapsed) {
        machine.pause(milliseconds(elapsed)).key(Char('x'));
        RunLogoScreen(ui);
    }

    // The seven example window rows (15 to 21) at columns 21 to 71.
    std::string WindowRow(int i) const { return ui.screen.rowText(15 + i).substr(20, 51); }
};

// Rows 2 to 25 must match kLogoRows character for character; row 1 is checked only through its
// attribute.
TEST_F(LogoScreenTest, DrawsTheFrameNameAndExamplePanel) {
    DrawLogoScreen(ui);
    for (int row = 2; row <= 25; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ui.screen.rowText(row), kLogoRows[row - 2]);
    }
    EXPECT_EQ(ui.screen.at(1, 1).attr, 0x02);     // everything green on black
    EXPECT_EQ(ui.screen.at(30, 10).attr, 0x02);   // the example texts too
    EXPECT_EQ(ui.screen.at(75, 25).attr, ui.settings.attributes.screen);  // the frame
    EXPECT_EQ(ui.screen.at(5, 22).attr, ui.settings.attributes.fkey);     // "Press any key"
    EXPECT_EQ(ui.screen.cursorShape(), platform::CursorShape::Hidden);
}

TEST_F(LogoScreenTest, AddsALineEveryStepAndScrollsSevenAtATime) {
    struct Case {
        int steps;               // whole steps before the key
        int firstLine, lastLine;  // table lines shown, 1-based
    };
    const Case cases[] = {{0, 1, 1}, {3, 1, 4}, {6, 1, 7}, {7, 2, 8}, {19, 14, 20}, {30, 25, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        platform::ScriptedPlatform m;
        ui::Ui u{m};
        ui::InitToolkit(u);
        // Each key lands half a step into a step, away from the moment a line is added.
        m.pause(milliseconds(c.steps * kStep + kStep / 2)).key(Char('x'));
        RunLogoScreen(u);
        for (int i = 0; i < kLogoWindowLines; ++i) {
            const int line = c.firstLine + i;
            // Window rows below the last drawn line are blank.
            const std::string want = line <= c.lastLine ? std::string(kLogoTable[line - 1])
                                                        : std::string(51, ' ');
            EXPECT_EQ(u.screen.rowText(15 + i).substr(20, 51), want) << "window line " << i + 1;
        }
    }
}

TEST_F(LogoScreenTest, HighlightsEachPaidOffWhileItIsOnTheLastRow) {
    RunWithKeyAfter(19 * kStep + kStep / 2);  // line 20 on the last row
    EXPECT_EQ(WindowRow(6).substr(24, 8), "PAID OFF");
    for (int column = 45; column < 53; ++column) EXPECT_EQ(ui.screen.at(column, 21).attr, ui.settings.attributes.fkey);
    EXPECT_EQ(ui.screen.at(44, 21).attr, ui.settings.attributes.screen);
    EXPECT_EQ(ui.screen.at(53, 21).attr, ui.settings.attributes.screen);

    platform::ScriptedPlatform m;
    ui::Ui u{m};
    ui::InitToolkit(u);
    m.pause(milliseconds(30 * kStep + 100)).key(Char('x'));  // in the pause after line 31
    RunLogoScreen(u);
    EXPECT_EQ(u.screen.rowText(21).substr(63, 8), "PAID OFF");
    for (int column = 64; column < 72; ++column) EXPECT_EQ(u.screen.at(column, 21).attr, u.settings.attributes.fkey);
    // Line 20 has moved up and is drawn plain again.
    EXPECT_EQ(u.screen.at(45, 15).attr, u.settings.attributes.screen);
}

TEST_F(LogoScreenTest, StartsAgainAfterTheLastLineAndItsPause) {
    const int lastLine = 30 * kStep;
    // In the 800 ms pause and the step after it the last seven lines stay,
    // the last PAID OFF still highlighted; then line 1 is drawn alone in the
    // emptied window, and the whole table runs again.
    struct Case {
        int elapsed;
        std::string topRowStartsWith;
        std::string bottomRowStartsWith;
        bool lastPaidOffHighlighted;
    };
    const std::string blank(13, ' ');
    const Case cases[] = {
        {lastLine + kLogoFinalPauseMilliseconds - 10, "24      70.00", "29      14.06", true},  // table line 25
        {lastLine + kLogoFinalPauseMilliseconds + 10, "24      70.00", "29      14.06", true},
        {lastLine + kLogoFinalPauseMilliseconds + kStep - 10, "24      70.00", "29      14.06", true},
        {lastLine + kLogoFinalPauseMilliseconds + kStep + 10, " 1      70.00", blank, false},
        {2 * (lastLine + kLogoFinalPauseMilliseconds + kStep) + 19 * kStep + 10, "13      70.00", "19      70.00",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        platform::ScriptedPlatform m;
        ui::Ui u{m};
        ui::InitToolkit(u);
        m.pause(milliseconds(c.elapsed)).key(Char('x'));
        RunLogoScreen(u);
        EXPECT_EQ(u.screen.rowText(15).substr(20, 13), c.topRowStartsWith);
        EXPECT_EQ(u.screen.rowText(21).substr(20, 13), c.bottomRowStartsWith);
        const std::uint8_t want = c.lastPaidOffHighlighted ? u.settings.attributes.fkey : u.settings.attributes.screen;
        for (int column = 64; column < 72; ++column) EXPECT_EQ(u.screen.at(column, 21).attr, want) << column;
    }
}

// Two keys are queued together. Both are read and nothing is left waiting. The clock starts at a
// whole second, so its millisecond field shows that time stopped at the key, 3 * kStep + 37 ms in.
TEST_F(LogoScreenTest, AKeyEndsThePauseAtOnceAndIsTakenWithTypeAhead) {
    machine.setNow(platform::DateTime{1996, 2, 3, 10, 0, 0, 0});
    machine.pause(milliseconds(3 * kStep + 37)).key(Char('a')).key(Char('b'));
    RunLogoScreen(ui);
    EXPECT_EQ(machine.now().millisecond, 3 * kStep + 37);  // no time passed after the key
    EXPECT_FALSE(machine.keyWaiting());
    EXPECT_TRUE(machine.scriptFinished());
}

TEST_F(LogoScreenTest, PaidOffSoundsTwiceThenFourTimesPerRound) {
    RunWithKeyAfter(30 * kStep + 100);
    ASSERT_EQ(machine.sounds().size(), 6u);
    const auto& sweep = machine.sounds()[0].tones;
    ASSERT_EQ(sweep.size(), 20u);
    EXPECT_EQ(sweep[0], (platform::Tone{100, 10}));
    EXPECT_EQ(sweep[9], (platform::Tone{1000, 10}));
    EXPECT_EQ(sweep[10], (platform::Tone{100, 10}));
    EXPECT_FALSE(machine.sounds()[0].always);
}

// Sound is turned off in the live settings, and the key waits out two full rounds, so every PAID
// OFF line passes without a sound.
TEST_F(LogoScreenTest, SilentWithSoundOff) {
    ui.settings.soundOn = false;
    RunWithKeyAfter(2 * (30 * kStep + kLogoFinalPauseMilliseconds + kStep));
    EXPECT_TRUE(machine.sounds().empty());
}

class LogoAtStartTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    platform::ScriptedPlatform machine;

    // Saves through a silent platform, with the logo switch set or cleared.
    void WriteConfiguration(bool bypassLogo) {
        platform::ScriptedPlatform quiet;
        ui::Ui ui{quiet};
        config::Configuration config;
        config.record.setSwitch(config::ProgramSwitch::BypassLogo, bypassLogo);
        config::SaveConfiguration(ui, config, folder.path());
    }
};

TEST_F(LogoAtStartTest, TheKeyThatEndsTheLogoDoesNotReachTheDebtEntryScreen) {
    WriteConfiguration(false);
    machine.pause(milliseconds(450)).key(Char('Q'));
    machine.pause(milliseconds(10)).key(Char('\x1B')).pause(milliseconds(10)).key(Char('y'));
    Application program(machine, folder.path());
    EXPECT_EQ(program.Run(), 0);
    EXPECT_TRUE(machine.everShown("T H E   Q U O R V A N E"));
    EXPECT_TRUE(machine.everShown(" 3      70.00     25.00   342.15     45.00 1,117.78"));
    EXPECT_TRUE(machine.everShown("Debt Entry"));
    EXPECT_EQ(program.currentIllustration().Title(), "");
}

// With the switch set, no logo is drawn and debt entry is the first screen.
TEST_F(LogoAtStartTest, BypassLogoStartsOnTheDebtEntryScreen) {
    WriteConfiguration(true);
    machine.pause(milliseconds(10)).key(Char('\x1B')).pause(milliseconds(10)).key(Char('y'));
    Application program(machine, folder.path());
    EXPECT_EQ(program.Run(), 0);
    EXPECT_FALSE(machine.everShown("Press any key"));
    EXPECT_TRUE(machine.everShown("Debt Entry"));
}

}  // namespace
}  // namespace quorvane::shell
