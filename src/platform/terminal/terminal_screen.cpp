#include "platform/terminal/terminal_screen.h"

#include <curses.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace quorvane::platform::terminal {

std::vector<std::string> SizeMessageLines(int width, int height) {
    std::ostringstream need, have;
    need << "The Quorvane needs a terminal of at least " << kScreenColumns << " x " << kScreenRows << ";";
    have << "this one is " << width << " x " << height << ".";
    const std::size_t limit = static_cast<std::size_t>(std::max(width, 1));
    const std::string whole = need.str() + " " + have.str();
    if (whole.size() <= limit) return {whole};
    // Too narrow for one line: each clause on lines of its own, word-wrapped.
    std::vector<std::string> lines;
    for (const std::string& clause : {need.str(), have.str()}) {
        std::istringstream words(clause);
        std::string word, line;
        while (words >> word) {
            if (!line.empty() && line.size() + 1 + word.size() > limit) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        lines.push_back(line);
    }
    return lines;
}

TerminalScreen::TerminalScreen(bool unicode) : writer_(LoadTerminalCaps(std::getenv("COLORTERM"), std::getenv("NO_COLOR")), unicode) {}

void TerminalScreen::send(const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the terminal is gone; the input side notices
        done += static_cast<std::size_t>(n);
    }
}

void TerminalScreen::present(const Frame& frame) {
    frame_ = frame.cells;
    haveFrame_ = true;
    cursorColumn_ = frame.cursorColumn;
    cursorRow_ = frame.cursorRow;
    cursorShape_ = frame.cursorShape;
    if (!tooSmall_) send(writer_.update(frame));
}

void TerminalScreen::repaint() {
    // Curses draws nothing of the screen, yet it takes the terminal back
    // after a stop (its modes, the alternate screen, the keypad) when it
    // updates. Marking its window as drawn keeps a key read from redrawing it.
    wnoutrefresh(stdscr);
    if (!cursesStarted_ || isendwin()) {
        doupdate();
        cursesStarted_ = true;
    }
    writer_.forget();
    int height = 0, width = 0;
    getmaxyx(stdscr, height, width);
    tooSmall_ = width < kScreenColumns || height < kScreenRows;
    if (tooSmall_) {
        send(writer_.message(SizeMessageLines(width, height), width, height));
    } else {
        const Frame frame{frame_, cursorColumn_, cursorRow_, haveFrame_ ? cursorShape_ : CursorShape::Hidden};
        send(writer_.repaint(frame, width, height));
    }
}

void TerminalScreen::leave() { send(writer_.leave()); }

}  // namespace quorvane::platform::terminal
