// The 80 x 25 cell screen on a terminal: the frame at the top left, each
// code page 437 byte through the Unicode table (the ASCII stand-ins without
// a UTF-8 locale), PC attributes as the terminal's colour depth allows.
// Keeps the frame on the terminal and sends only what changed, each change
// in one write (see TerminalWriter). A terminal smaller than 80 x 25 shows
// a centred message instead until it is large enough, when the last frame
// comes back whole.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/terminal/terminal_writer.h"

namespace quorvane::platform::terminal {

// The lines of the too-small message for a terminal of width x height,
// word-wrapped to the width.
std::vector<std::string> SizeMessageLines(int width, int height);

class TerminalScreen {
public:
    // Call once the curses screen exists; curses reads the keys, the
    // screen is written here. unicode: the locale is UTF-8.
    explicit TerminalScreen(bool unicode);

    void present(const Frame& frame);
    // Draws the whole terminal again, for its current size: after a
    // resize, or when the program continues after a stop.
    void repaint();
    // Puts the attributes and the cursor back, before curses hands the
    // terminal back (at the end or for a stop).
    void leave();

private:
    // Sends the text in one write.
    static void send(const std::string& text);

    TerminalWriter writer_;
    Cells frame_{};  // the last frame presented
    bool haveFrame_ = false;
    int cursorColumn_ = 1;
    int cursorRow_ = 1;
    CursorShape cursorShape_ = CursorShape::Underline;
    bool tooSmall_ = false;
    bool cursesStarted_ = false;
};

}  // namespace quorvane::platform::terminal
