// The bytes that bring a terminal from what it shows to a frame, as few as
// the terminal allows: only the cells that changed, the colours and
// attributes carried from cell to cell and from frame to frame (changed
// only where a cell needs others than the last one written), and the
// shortest cursor movement (none when the next changed cell follows the
// last one written). A change of more than one row is bracketed in
// synchronized output where the terminal has it, so it shows at once.
//
// The writer only builds text; its caller sends each piece in one write.
// It keeps what the terminal shows; forget() when something else wrote.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/terminal_caps.h"

namespace quorvane::platform::terminal {

class TerminalWriter {
public:
    // unicode: the terminal shows UTF-8, so the code page 437 glyphs go out
    // as Unicode where they fit one column; otherwise their ASCII stand-ins.
    TerminalWriter(const TerminalCaps& caps, bool unicode);

    ColourDepth depth() const { return depth_; }

    // The changes since the last frame written (everything after a
    // repaint or forget).
    std::string update(const Frame& frame);
    // The whole terminal of width x height drawn anew: cleared, then the
    // frame at the top left.
    std::string repaint(const Frame& frame, int width, int height);
    // The whole terminal cleared with these lines centred and no cursor.
    std::string message(const std::vector<std::string>& text, int width, int height);
    // What puts the cursor and attributes back before the terminal is
    // handed back: default attributes, the cursor shown in its usual
    // style at the bottom left.
    std::string leave();
    // Something else wrote to the terminal: nothing it shows is known.
    void forget();

private:
    struct Pen {
        int foreground = -1;  // -1: the terminal's default
        int background = -1;
        bool bold = false;
        bool reverse = false;
        bool operator==(const Pen&) const = default;
    };

    // Whether a person sees a difference between the cells: a blank shows
    // no foreground.
    bool looksSame(Cell a, Cell b) const;
    void writeCells(const Cells& cells, bool all);
    void writeRow(const Cells& cells, int row, bool all);
    // Erases the blanks from column on when that is shorter than writing
    // them; the columns it covered (0: none).
    int eraseBlanks(const Cells& cells, int row, int column, bool all);
    void writeCell(int row, int column, Cell cell);
    bool blank(Cell cell) const { return glyphs_[cell.ch] == " "; }
    // The pen for the cell that changes the fewest attributes from `from`:
    // a blank needs only its background.
    Pen penFor(Cell cell, const Pen& from) const;
    Pen penFor(Cell cell) const { return penFor(cell, pen_); }
    void moveTo(int row, int column);
    std::string relativeMove(int row, int column) const;
    // The cells of the row from the cursor up to column written again as
    // they show, where they all take the current pen; empty when they do not
    // or when that is not shorter than `limit` bytes.
    std::string rewriteTo(int row, int column, std::size_t limit) const;
    // The attribute sequences that turn pen `from` (known or not) into `to`.
    std::string penChange(const Pen& from, bool known, const Pen& to) const;
    void setPen(const Pen& pen);
    void setCursor(const Frame& frame);
    void resetPen();
    std::string colour(bool foreground, int value) const;
    std::string wrapped(std::string body, bool bracket) const;

    TerminalCaps caps_;
    ColourDepth depth_;
    std::array<std::string, 256> glyphs_;
    std::array<Pen, 256> pens_{};
    bool lineFeeds_ = false;  // a line feed moves down a row (and may return the carriage)

    std::string out_;
    int width_ = kScreenColumns;
    int height_ = kScreenRows;
    Cells shown_{};
    const Cells* drawing_ = nullptr;  // the frame being written
    bool shownValid_ = false;
    Pen pen_{};
    bool penKnown_ = false;
    int row_ = -1;  // -1: where the cursor is is not known
    int column_ = -1;
    bool pendingWrap_ = false;  // written at the last column; the cursor waits there
    int cursorShape_ = -1;  // the CursorShape last set; -1: not known
};

}  // namespace quorvane::platform::terminal
