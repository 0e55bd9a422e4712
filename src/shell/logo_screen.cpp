/*
 * Draws the start-up logo screen, then animates a sample payment table in the example window until
 * a key is pressed. RunLogoScreen draws the fixed screen once, then adds one kLogoTable row per
 * step to an ExampleWindow, which scrolls up once it is full. After the step that shows a PAID OFF
 * cell, that cell is highlighted and the sweep sound is played. After the last row there is a
 * longer pause, then the window empties and the table starts over. Every wait goes through
 * KeyDuringPause, so any key ends the screen and the typed keys are dropped.
 */
#include "shell/logo_screen.h"

#include <chrono>
#include <string>
#include <vector>

#include "ui/keyboard.h"

namespace quorvane::shell {

const std::array<std::string_view, kLogoTableLines> kLogoTable{
    " 1      70.00     25.00   381.00     45.00 1,173.00",
    " 2      70.00     25.00   361.72     45.00 1,145.60",
    " 3      70.00     25.00   342.15     45.00 1,117.78",
    " 4      70.00     25.00   322.28     45.00 1,089.55",
    " 5      70.00     25.00   302.11     45.00 1,060.89",
    " 6      70.00     25.00   281.64     45.00 1,031.80",
    " 7      70.00     25.00   260.86     45.00 1,002.28",
    " 8      70.00     25.00   239.77     45.00   972.31",
    " 9      70.00     25.00   218.37     45.00   941.89",
    "10      70.00     25.00   196.65     45.00   911.02",
    "11      70.00     25.00   174.60     45.00   879.69",
    "12      70.00     25.00   152.22     45.00   847.89",
    "                                                   ",
    "13      70.00     25.00   129.50     45.00   815.61",
    "14      70.00     25.00   106.44     45.00   782.84",
    "15      70.00     25.00    83.04     45.00   749.58",
    "16      70.00     25.00    59.29     45.00   715.82",
    "17      70.00     25.00    35.18     45.00   681.56",
    "18      70.00     25.00    10.71     45.00   646.78",
    "19      70.00     10.87 PAID OFF     59.13   597.35",
    "20      70.00                        70.00   536.31",
    "21      70.00                        70.00   474.35",
    "22      70.00                        70.00   411.47",
    "23      70.00                        70.00   347.64",
    "24      70.00                        70.00   282.85",
    "                                                   ",
    "25      70.00                        70.00   217.09",
    "26      70.00                        70.00   150.35",
    "27      70.00                        70.00    82.61",
    "28      70.00                        70.00    13.85",
    "29      14.06                        14.06 PAID OFF",
};

namespace {

constexpr std::uint8_t kGreenOnBlack = 0x02;
constexpr int kWindowColumn = 21;
constexpr int kWindowTopRow = 15;
constexpr int kWindowWidth = 52;  // a blanked window line reaches the box's inner edge
// Counts rows added, not indexes: after 20 adds, index 19 (the row with the first PAID OFF) sits
// on the window's bottom line.
constexpr int kFirstPaidOffLine = 20;
// In that row PAID OFF starts at character 24, and the window starts at column 21, so 21 + 24 =
// 45.
constexpr int kFirstPaidOffColumn = 45;
// In the last row PAID OFF is the final 8 of 51 characters, starting at character 43, so 21 + 43 =
// 64.
constexpr int kLastPaidOffColumn = 64;
constexpr int kPaidOffWidth = 8;

// Single-line frame pieces (code page 437).
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0', kBottomRight = '\xD9',
               kHorizontal = '\xC4', kVertical = '\xB3';

std::string Repeat(char c, int count) { return std::string(static_cast<std::size_t>(count), c); }

void DrawSingleFrame(ui::Ui& ui, const ui::Rect& r, std::uint8_t attr) {
    // The span between the corners: for the logo frame, with left 1 and right 75, that is 73
    // horizontal pieces.
    const int inner = r.right - r.left - 1;
    ui.screen.WriteTextAttr(kTopLeft + Repeat(kHorizontal, inner) + kTopRight, r.left, r.top, attr);
    for (int row = r.top + 1; row < r.bottom; ++row) {
        ui.screen.WriteTextAttr(std::string(1, kVertical), r.left, row, attr);
        ui.screen.WriteTextAttr(std::string(1, kVertical), r.right, row, attr);
    }
    ui.screen.WriteTextAttr(kBottomLeft + Repeat(kHorizontal, inner) + kBottomRight, r.left, r.bottom,
                            attr);
}

// The double-line example box of columns 19 to 73, rows 6 to 22, with the
// labels in columns 2 to 18 beside it.
void DrawExamplePanel(ui::Ui& ui) {
    // Two corners plus 53 fill pieces span 55 columns, 19 through 73.
    const std::string top = "\xC9" + Repeat('\xCD', 53) + "\xBB";
    const std::string empty = "\xBA" + Repeat(' ', 53) + "\xBA";
    const std::string bottom = "\xC8" + Repeat('\xCD', 53) + "\xBC";
    const std::vector<std::string> box{
        top,
        "\xBA Debt                Current Balance   Interest Rate \xBA",
        "\xBA -----------------   ---------------   ------------- \xBA",
        "\xBA Gold Card                  400.00        19.5618%   \xBA",
        "\xBA Department Store         1,200.00        19.5618%   \xBA",
        empty,
        "\xBA Pmt   Total        Gold Card      Department Store  \xBA",
        "\xBA  #   Payment   Payment  Balance   Payment  Balance  \xBA",
        "\xBA ---  --------  -------- --------  -------- -------- \xBA",
    };
    int row = 6;
    // The nine heading lines fill rows 6 to 14, and empty lines fill rows 15 to 21; the example
    // window writes inside that area from row 15 at column 21.
    for (const std::string& line : box) ui.screen.WriteText(line, 19, row++);
    for (; row <= 21; ++row) ui.screen.WriteText(empty, 19, row);
    ui.screen.WriteText(bottom, 19, 22);

    constexpr struct {
        int row;
        const char* text;
    } kLabels[] = {
        {6, "      DEBT!      "},  {9, "      Loan       "},  {10, "  Acceleration   "},
        {13, "      Loan       "}, {14, "  Consolidation  "}, {17, "      Debt       "},
        {18, "   Elimination   "}, {19, "     Matrix      "},
    };
    for (const auto& label : kLabels) ui.screen.WriteText(label.text, 2, label.row);
}

void DrawPressAnyKey(ui::Ui& ui) {
    const std::uint8_t attr = ui.settings.attributes.fkey;
    // The inner width is 18 - 2 - 1 = 15, the same as the text between the bars of the two lines
    // written over the frame's sides below.
    DrawSingleFrame(ui, ui::Rect{21, 24, 2, 18}, attr);
    ui.screen.WriteTextAttr("\xB3 Press any key \xB3", 2, 22, attr);
    ui.screen.WriteTextAttr("\xB3 to continue.  \xB3", 2, 23, attr);
}

// The paid-off sound: two rising sweeps of 100 Hz to 1,000 Hz.
void PlayPaidOff(ui::Ui& ui, int times) {
    // Returns without playing anything when sound is off.
    if (!ui.settings.soundOn) return;
    std::vector<platform::Tone> tones;
    for (int sweep = 0; sweep < 2; ++sweep)
        for (int hz = 100; hz <= 1000; hz += 100) tones.push_back({hz, 10});
    for (int i = 0; i < times; ++i) ui.machine.playTones(tones, false);
}

// Shows the screen and sleeps in the backend until the time is up or a key
// is pressed; true when a key ended the wait (the keys are then dropped).
bool KeyDuringPause(ui::Ui& ui, int milliseconds) {
    ui.Present();
    // A key that is already waiting returns at once, without entering the timed wait.
    if (ui.machine.keyWaiting() || ui.machine.waitForKey(std::chrono::milliseconds(milliseconds))) {
        ui::FlushTypeahead(ui);
        return true;
    }
    return false;
}

// The seven lines of the example window, scrolling up as lines are added.
class ExampleWindow {
public:
    ExampleWindow() { Empty(); }

    void Add(std::string_view line) {
        // When the window is full, each line moves up one place and the oldest is dropped, so the
        // new line always lands at the bottom.
        if (shown_ == kLogoWindowLines) {
            for (int i = 1; i < kLogoWindowLines; ++i) lines_[i - 1] = lines_[i];
            --shown_;
        }
        lines_[static_cast<std::size_t>(shown_++)] = line;
    }

    void Empty() {
        // Each line is 52 spaces, so Draw overwrites the full width of the window, up to the box's
        // inner edge.
        lines_.fill(Repeat(' ', kWindowWidth));
        shown_ = 0;
    }

    void Draw(ui::Ui& ui) const {
        for (int i = 0; i < kLogoWindowLines; ++i)
            ui.screen.WriteTextAttr(lines_[static_cast<std::size_t>(i)], kWindowColumn,
                                    kWindowTopRow + i, ui.settings.attributes.screen);
    }

private:
    std::array<std::string, kLogoWindowLines> lines_;
    int shown_ = 0;
};

void HighlightPaidOff(ui::Ui& ui, int column) {
    // Paints the window's bottom line, where the newest row sits, for the 8 columns of PAID OFF.
    ui.screen.PaintAttr(column, kWindowTopRow + kLogoWindowLines - 1, ui.settings.attributes.fkey,
                        kPaidOffWidth);
}

}  // namespace

void DrawLogoScreen(ui::Ui& ui) {
    ui.screen.SetCursorShape(platform::CursorShape::Hidden);
    // Paints the whole screen green on black before the frame and text are drawn over it.
    for (int row = 1; row <= ui::kRows; ++row) ui.screen.PaintAttr(1, row, kGreenOnBlack, ui::kColumns);
    DrawSingleFrame(ui, ui::Rect{2, 25, 1, 75}, ui.settings.attributes.screen);
    ui.screen.WriteText("\xB4 T H E   Q U O R V A N E \xC3", 19, 2);
    ui.screen.WriteText("VERSION 1.21r   08/01/93", 48, 4);
    ui.screen.WriteText("     Reduce", 2, 3);
    ui.screen.WriteText("       and", 2, 4);
    ui.screen.WriteText("    Eliminate", 2, 5);
    DrawExamplePanel(ui);
    DrawPressAnyKey(ui);
}

void RunLogoScreen(ui::Ui& ui) {
    DrawLogoScreen(ui);
    ExampleWindow window;
    int line = 0;
    for (;;) {
        window.Add(kLogoTable[static_cast<std::size_t>(line++)]);
        window.Draw(ui);
        // A key that arrived while the window was drawn ends the screen before any highlight or
        // sound.
        if (ui.machine.keyWaiting()) {
            ui::FlushTypeahead(ui);
            return;
        }
        // Runs once per cycle, after the 20th add, when PAID OFF sits at column 45 of the bottom
        // line.
        if (line == kFirstPaidOffLine) {
            HighlightPaidOff(ui, kFirstPaidOffColumn);
            PlayPaidOff(ui, 2);
        }
        // After the final row, the last PAID OFF is at column 64; the louder cue repeats the sweep
        // four times.
        if (line == kLogoTableLines) {
            HighlightPaidOff(ui, kLastPaidOffColumn);
            PlayPaidOff(ui, 4);
            if (KeyDuringPause(ui, kLogoFinalPauseMilliseconds)) return;
            // The finished table stays on screen, highlights and all, until
            // the next step draws the first line over it.
            line = 0;
            // Clearing the lines does not redraw the screen; the next Draw shows the cleared
            // window with the first row at its top.
            window.Empty();
        }
        // The normal step delay, also used after the last row's final pause has passed without a
        // key.
        if (KeyDuringPause(ui, kLogoStepMilliseconds)) return;
    }
}

}  // namespace quorvane::shell
