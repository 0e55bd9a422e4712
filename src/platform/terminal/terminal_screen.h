// The 80 x 25 cell screen on a curses terminal: the frame at the top left,
// each code page 437 byte through the Unicode table (the ASCII stand-ins
// without a UTF-8 locale), PC attributes as the terminal's colour depth
// allows. Keeps the frame on the terminal and sends only cells that
// changed. A terminal smaller than 80 x 25 shows a centred message instead
// until it is large enough, when the last frame comes back whole.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/terminal/colours.h"

namespace quorvane::platform::terminal {

// The lines of the too-small message for a terminal of width x height,
// word-wrapped to the width.
std::vector<std::string> SizeMessageLines(int width, int height);

class TerminalScreen {
public:
    // Call once the curses screen exists. unicode: the locale is UTF-8.
    explicit TerminalScreen(bool unicode);

    void present(const Frame& frame);
    // Draws the whole terminal again, for its current size: after a
    // resize, or when the program continues after a stop.
    void repaint();

private:
    struct Style {
        unsigned attrs = 0;
        int pair = 0;
        bool ready = false;
    };

    const Style& styleFor(std::uint8_t attr);
    int pairFor(int foreground, int background);
    void drawCell(std::size_t index);
    void drawSizeMessage(int width, int height);
    void placeCursor();

    ColourDepth depth_;
    std::array<wchar_t, 256> glyphs_{};
    std::array<Style, 256> styles_{};
    std::array<int, 256> pairs_{};  // by foreground * 16 + background; 0: none yet
    int nextPair_ = 1;

    Cells frame_{};  // the last frame presented
    bool haveFrame_ = false;
    Cells shown_{};  // what the terminal shows, when shownValid_
    bool shownValid_ = false;
    bool tooSmall_ = false;
    int cursorColumn_ = 1;
    int cursorRow_ = 1;
    CursorShape cursorShape_ = CursorShape::Underline;
    int cursorVisibility_ = -1;  // as last given to curs_set
};

}  // namespace quorvane::platform::terminal
