#include "platform/terminal/terminal_screen.h"

#include <curses.h>

#include <algorithm>
#include <cwchar>
#include <sstream>

#include "platform/cp437.h"

namespace quorvane::platform::terminal {

namespace {
// curs_set visibility of a cursor shape: hidden 0, underline 1, block 2.
int VisibilityOf(CursorShape shape) {
    return shape == CursorShape::Block ? 2 : shape == CursorShape::Underline ? 1 : 0;
}
}  // namespace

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

TerminalScreen::TerminalScreen(bool unicode) {
    depth_ = ColourDepth::Mono;
    if (has_colors() && start_color() == OK) depth_ = DepthFor(COLORS);
    for (std::size_t b = 0; b < glyphs_.size(); ++b) {
        const auto u = static_cast<wchar_t>(cp437::kToUnicode[b]);
        // A glyph the locale cannot show in one column falls back to ASCII.
        glyphs_[b] = unicode && ::wcwidth(u) == 1 ? u : static_cast<wchar_t>(cp437::kToAscii[b]);
    }
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
}

int TerminalScreen::pairFor(int foreground, int background) {
    int& pair = pairs_[static_cast<std::size_t>(foreground * 16 + background)];
    if (pair == 0 && nextPair_ < COLOR_PAIRS && init_extended_pair(nextPair_, foreground, background) == OK)
        pair = nextPair_++;
    if (pair == 0 && depth_ == ColourDepth::Sixteen && (foreground >= 8 || background >= 8))
        return pairFor(foreground & 7, background & 7);  // out of pairs: the dark colours
    return pair;
}

const TerminalScreen::Style& TerminalScreen::styleFor(std::uint8_t attr) {
    Style& style = styles_[attr];
    if (!style.ready) {
        const CellLook look = LookFor(attr, depth_);
        style.attrs = (look.bold ? A_BOLD : A_NORMAL) | (look.reverse ? A_REVERSE : A_NORMAL);
        style.pair = depth_ == ColourDepth::Mono ? 0 : pairFor(look.foreground, look.background);
        style.ready = true;
    }
    return style;
}

void TerminalScreen::drawCell(std::size_t index) {
    const Cell cell = frame_[index];
    const Style& style = styleFor(cell.attr);
    const wchar_t text[2] = {glyphs_[cell.ch], L'\0'};
    cchar_t image;
    int pair = style.pair;
    setcchar(&image, text, style.attrs, 0, &pair);
    const int row = static_cast<int>(index) / kScreenColumns;
    const int column = static_cast<int>(index) % kScreenColumns;
    mvwadd_wch(stdscr, row, column, &image);  // the bottom-right cell reports ERR yet is drawn
}

void TerminalScreen::placeCursor() {
    const int visibility = tooSmall_ ? 0 : VisibilityOf(cursorShape_);
    if (visibility != cursorVisibility_) {
        if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
        cursorVisibility_ = visibility;
    }
    if (!tooSmall_)
        wmove(stdscr, std::clamp(cursorRow_, 1, kScreenRows) - 1,
              std::clamp(cursorColumn_, 1, kScreenColumns) - 1);
}

void TerminalScreen::present(const Frame& frame) {
    frame_ = frame.cells;
    haveFrame_ = true;
    cursorColumn_ = frame.cursorColumn;
    cursorRow_ = frame.cursorRow;
    cursorShape_ = frame.cursorShape;
    if (tooSmall_) return;
    for (std::size_t i = 0; i < frame_.size(); ++i)
        if (!shownValid_ || frame_[i] != shown_[i]) drawCell(i);
    shown_ = frame_;
    shownValid_ = true;
    placeCursor();
    wnoutrefresh(stdscr);
    doupdate();
}

void TerminalScreen::drawSizeMessage(int width, int height) {
    const auto lines = SizeMessageLines(width, height);
    const int top = std::max(0, (height - static_cast<int>(lines.size())) / 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int length = static_cast<int>(lines[i].size());
        mvwaddnstr(stdscr, top + static_cast<int>(i), std::max(0, (width - length) / 2), lines[i].c_str(),
                   std::min(length, width));
    }
}

void TerminalScreen::repaint() {
    int height = 0, width = 0;
    getmaxyx(stdscr, height, width);
    tooSmall_ = width < kScreenColumns || height < kScreenRows;
    wattrset(stdscr, A_NORMAL);
    wbkgdset(stdscr, ' ');
    werase(stdscr);
    shownValid_ = false;
    if (tooSmall_) {
        drawSizeMessage(width, height);
    } else if (haveFrame_) {
        for (std::size_t i = 0; i < frame_.size(); ++i) drawCell(i);
        shown_ = frame_;
        shownValid_ = true;
    }
    placeCursor();
    clearok(curscr, TRUE);
    wnoutrefresh(stdscr);
    doupdate();
}

}  // namespace quorvane::platform::terminal
