/*
 * Builds the bytes that take the terminal from the cells it last showed, kept in shown_, to a new
 * frame, using the capability strings in caps_. update() writes only the cells that looksSame
 * finds different, repaint() clears and writes every cell, and message() draws centred text and
 * marks shown_ invalid so the next update repaints. Every write goes through moveTo and setPen,
 * which track the cursor (row_, column_, pendingWrap_) and the current attributes (pen_,
 * penKnown_), so only the needed movement and attribute changes go out; forget() drops that
 * tracked state. Text gathers in out_, and each public call returns it, bracketed in synchronized
 * output when asked.
 */
#include "platform/terminal/terminal_writer.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <initializer_list>
#include <cwchar>

#include "platform/cp437.h"

namespace quorvane::platform::terminal {

namespace {
// Expands a parameterised capability through tiparm; an absent capability or a failed expansion
// gives the empty string, which callers treat as not usable.
std::string Param(const std::string& cap, int a) {
    if (cap.empty()) return {};
    const char* s = tiparm(cap.c_str(), a);
    return s == nullptr ? std::string() : WithoutPadding(s);
}

std::string Param(const std::string& cap, int a, int b) {
    if (cap.empty()) return {};
    const char* s = tiparm(cap.c_str(), a, b);
    return s == nullptr ? std::string() : WithoutPadding(s);
}

std::string Repeat(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

// The shortest non-empty candidate; empty when there is none.
std::string Shortest(std::initializer_list<std::string> candidates) {
    std::string best;
    for (const std::string& c : candidates)
        if (!c.empty() && (best.empty() || c.size() < best.size())) best = c;
    return best;
}


// Splits an attribute sequence ending in ESC [ params m into what comes
// before it and its parameters; false for any other sequence.
bool SplitSgr(const std::string& s, std::string& prefix, std::string& params) {
    // Parameters exclude the ESC [ and the final m: for ESC [ 1 ; 3 3 m, start is 0 and params is
    // 1;33 with an empty prefix. Bytes before the last ESC [ become the prefix.
    if (s.empty() || s.back() != 'm') return false;
    const auto start = s.rfind("\x1b[");
    if (start == std::string::npos) return false;
    params = s.substr(start + 2, s.size() - start - 3);
    if (!std::all_of(params.begin(), params.end(), [](char c) { return (c >= '0' && c <= '9') || c == ';'; }))
        return false;
    prefix = s.substr(0, start);
    return true;
}

// The attribute sequences joined into one where they are all of the
// ESC [ ... m kind: ESC [ 1 m ESC [ 33 m becomes ESC [ 1 ; 33 m.
std::string JoinSgr(const std::vector<std::string>& pieces) {
    // open holds the parameters not yet written out; a following sequence without a prefix is
    // merged into it, and any other piece writes it first. Empty parameters become 0, since ESC [
    // m is a reset: ESC [ m then ESC [ 1 m join to ESC [ 0 ; 1 m.
    std::string out, open;
    bool haveOpen = false;
    auto close = [&] {
        if (haveOpen) out += "\x1b[" + open + "m";
        haveOpen = false;
    };
    for (const std::string& piece : pieces) {
        std::string prefix, params;
        if (!SplitSgr(piece, prefix, params)) {
            close();
            out += piece;
            continue;
        }
        if (haveOpen && prefix.empty()) {
            open = (open.empty() ? "0" : open) + ";" + (params.empty() ? "0" : params);
            continue;
        }
        close();
        out += prefix;
        open = params;
        haveOpen = true;
    }
    close();
    return out;
}
}  // namespace

TerminalWriter::TerminalWriter(const TerminalCaps& caps, bool unicode)
    : caps_(caps), depth_(DepthFor(caps.colours, caps.direct)) {
    // Colours are set only when both colour capabilities exist; otherwise the depth falls back to
    // Mono.
    if (caps_.setaf.empty() || caps_.setab.empty()) depth_ = ColourDepth::Mono;
    for (std::size_t b = 0; b < glyphs_.size(); ++b) {
        const auto u = static_cast<wchar_t>(cp437::kToUnicode[b]);
        // A glyph the locale cannot show in one column falls back to ASCII.
        if (unicode && ::wcwidth(u) == 1)
            cp437::AppendUtf8(glyphs_[b], static_cast<char32_t>(u));
        else
            glyphs_[b] = std::string(1, cp437::kToAscii[b]);
        // b serves as both a character byte and an attribute byte, so the glyph and the pen tables
        // are each filled once for all 256 values.
        const CellLook look = LookFor(static_cast<std::uint8_t>(b), depth_);
        pens_[b] = Pen{look.foreground, look.background, look.bold, look.reverse};
    }
    // A newline also returns the carriage where the tty adds one: used as a
    // move down only after a carriage return.
    lineFeeds_ = caps_.cud1 == "\n";
    // cud1 is cleared so relativeMove never uses a bare newline as a plain move down; its
    // line-feed path writes a carriage return first.
    if (lineFeeds_) caps_.cud1.clear();
}

void TerminalWriter::forget() {
    shownValid_ = false;
    penKnown_ = false;
    row_ = column_ = -1;
    pendingWrap_ = false;
    cursorShape_ = -1;
}

std::string TerminalWriter::colour(bool foreground, int value) const {
    // Direct colour takes value as 0xRRGGBB: 0x1E90FF gives ESC [ 38 ; 2 ; 30 ; 144 ; 255 m. Other
    // depths pass value to setaf or setab as an index.
    if (depth_ == ColourDepth::Direct)
        return "\x1b[" + std::string(foreground ? "38" : "48") + ";2;" + std::to_string(value >> 16 & 0xFF) + ";" +
               std::to_string(value >> 8 & 0xFF) + ";" + std::to_string(value & 0xFF) + "m";
    return Param(foreground ? caps_.setaf : caps_.setab, value);
}

void TerminalWriter::resetPen() {
    // After sgr0 the terminal has its default attributes, so the pen is known to be Pen{}.
    out_ += caps_.sgr0;
    pen_ = Pen{};
    penKnown_ = true;
}

std::string TerminalWriter::penChange(const Pen& from, bool known, const Pen& to) const {
    if (known && from == to) return {};
    std::vector<std::string> pieces;
    Pen now = from;
    // Attributes and colours are switched off only all at once.
    const bool reset = !known || (now.bold && !to.bold) || (now.reverse && !to.reverse) ||
                       (now.foreground >= 0 && to.foreground < 0) || (now.background >= 0 && to.background < 0);
    // From bold yellow to plain yellow: sgr0 first, then the yellow foreground again, since now
    // has become Pen{}.
    if (reset) {
        pieces.push_back(caps_.sgr0);
        now = Pen{};
    }
    if (to.bold && !now.bold) pieces.push_back(caps_.bold);
    if (to.reverse && !now.reverse) pieces.push_back(caps_.rev);
    if (to.foreground >= 0 && to.foreground != now.foreground) pieces.push_back(colour(true, to.foreground));
    if (to.background >= 0 && to.background != now.background) pieces.push_back(colour(false, to.background));
    // Adjacent ESC [ ... m pieces merge, so sgr0, bold and colours can go out as one sequence
    // where the capabilities have that form.
    return JoinSgr(pieces);
}

void TerminalWriter::setPen(const Pen& pen) {
    out_ += penChange(pen_, penKnown_, pen);
    pen_ = pen;
    penKnown_ = true;
}

std::string TerminalWriter::rewriteTo(int row, int column, std::size_t limit) const {
    // Only on the cursor's own row, moving right inside the frame, with the pen and position known
    // and no wrap pending.
    if (!penKnown_ || pendingWrap_ || row != row_ || column <= column_ || column >= kScreenColumns) return {};
    // While a frame is being drawn, the cells passed over are read from it, as they already show
    // what it holds; otherwise from shown_.
    const Cells* source = drawing_ != nullptr ? drawing_ : shownValid_ ? &shown_ : nullptr;
    if (source == nullptr) return {};
    std::string text;
    for (int c = column_; c < column; ++c) {
        const Cell cell = (*source)[static_cast<std::size_t>(row * kScreenColumns + c)];
        // Each cell passed must take the current pen, or writing it again would change how it
        // looks.
        if (!(penFor(cell) == pen_)) return {};
        text += glyphs_[cell.ch];
        // Stops once the text reaches limit, so a rewrite is used only when strictly shorter than
        // the best escape move.
        if (text.size() >= limit) return {};
    }
    return text;
}

std::string TerminalWriter::relativeMove(int row, int column) const {
    // From the wait at the end of a line only a carriage return is sure.
    const int fromColumn = pendingWrap_ ? 0 : column_;
    const std::string start = pendingWrap_ ? caps_.cr : std::string();
    // Without cr there is no sure start from a pending wrap, and moveTo falls back to absolute
    // addressing.
    if (pendingWrap_ && caps_.cr.empty()) return {};

    std::string vertical;
    const int down = row - row_;
    if (down > 0)
        vertical = Shortest({Param(caps_.cud, down), down <= 4 ? Repeat(caps_.cud1, down) : "", Param(caps_.vpa, row)});
    else if (down < 0)
        vertical = Shortest({Param(caps_.cuu, -down), -down <= 4 ? Repeat(caps_.cuu1, -down) : "", Param(caps_.vpa, row)});
    // A candidate whose capability is missing is empty and drops out of Shortest; single steps are
    // repeated for at most four rows. With no way up or down at all, the relative move is given
    // up.
    if (down != 0 && vertical.empty()) return {};

    std::string horizontal;
    const int right = column - fromColumn;
    if (right > 0) {
        // When no escape move exists, the rewrite below may still be used if it is under 16 bytes.
        horizontal = Shortest({Param(caps_.cuf, right), right <= 4 ? Repeat(caps_.cuf1, right) : "",
                               Param(caps_.hpa, column), caps_.cr.empty() ? "" : caps_.cr + Param(caps_.cuf, column)});
        // The cells in between again, where they show what they should.
        if (const std::string rewrite = rewriteTo(row, column, horizontal.empty() ? 16 : horizontal.size());
            !rewrite.empty())
            horizontal = rewrite;
    } else if (right < 0) {
        // Moving left, a bare carriage return is a candidate only when the target is column 0.
        horizontal = Shortest({Param(caps_.cub, -right), -right <= 4 ? Repeat(caps_.cub1, -right) : "",
                               Param(caps_.hpa, column), column == 0 ? caps_.cr : "",
                               caps_.cr.empty() || column == 0 ? "" : caps_.cr + Param(caps_.cuf, column)});
    }
    if (right != 0 && horizontal.empty()) return {};
    std::string best = start + vertical + horizontal;
    // Down to the start of a lower row: a carriage return and line feeds,
    // which cannot scroll from above the bottom row.
    if (down > 0 && down <= 4 && lineFeeds_ && !caps_.cr.empty() && (column == 0 || !caps_.cuf.empty())) {
        // From row 3 to row 5, column 0, this is cr and two newlines: three bytes when cr is one
        // byte.
        const std::string feed = caps_.cr + std::string(static_cast<std::size_t>(down), '\n') +
                                 (column > 0 ? Param(caps_.cuf, column) : std::string());
        best = Shortest({best, feed});
    }
    return best;
}

void TerminalWriter::moveTo(int row, int column) {
    // A pending wrap forces a move even to the same cell, as the cursor waits there rather than
    // sitting on it.
    if (row_ == row && column_ == column && !pendingWrap_) return;
    // Absolute addressing is the bar a relative move must beat, and the only choice while the row
    // or column is -1.
    std::string best = Param(caps_.cup, row, column);
    if (row_ >= 0 && column_ >= 0) {
        const std::string relative = relativeMove(row, column);
        if (!relative.empty() && relative.size() < best.size()) best = relative;
    }
    out_ += best;
    row_ = row;
    column_ = column;
    pendingWrap_ = false;
}

TerminalWriter::Pen TerminalWriter::penFor(Cell cell, const Pen& from) const {
    Pen pen = pens_[cell.attr];
    // A blank shows no foreground, so it keeps the current foreground and bold instead of
    // switching them; reversed cells are excluded because their foreground colour fills the cell.
    if (penKnown_ && blank(cell) && !pen.reverse && !from.reverse) {
        pen.foreground = from.foreground;
        pen.bold = from.bold;
    }
    return pen;
}

bool TerminalWriter::looksSame(Cell a, Cell b) const {
    if (a == b) return true;
    if (glyphs_[a.ch] != glyphs_[b.ch]) return false;
    const Pen& p = pens_[a.attr];
    const Pen& q = pens_[b.attr];
    if (blank(a) && !p.reverse && !q.reverse) return p.background == q.background;
    return p == q;
}

void TerminalWriter::writeCell(int row, int column, Cell cell) {
    shown_[static_cast<std::size_t>(row * kScreenColumns + column)] = cell;
    // The terminal's last column, which lies inside the frame only when the terminal is exactly
    // kScreenColumns wide.
    const bool lastColumn = column == width_ - 1;
    // Writing the bottom right corner of a terminal that wraps at once
    // would scroll the screen.
    const bool scrolls = lastColumn && row == height_ - 1 && caps_.autoMargin && !caps_.newlineGlitch;
    // Without a way to turn the margins off, the corner cell is not written; shown_ already holds
    // it, so later updates do not retry it.
    if (scrolls && (caps_.rmam.empty() || caps_.smam.empty())) return;
    moveTo(row, column);
    setPen(penFor(cell));
    if (scrolls) out_ += caps_.rmam;
    out_ += glyphs_[cell.ch];
    if (scrolls) out_ += caps_.smam;
    if (!lastColumn) {
        ++column_;
    } else if (scrolls) {
        // After the corner the position is not known, so the next move is absolute.
        row_ = column_ = -1;
    } else if (caps_.autoMargin && caps_.newlineGlitch) {
        // With the newline glitch the cursor waits at the last column until the next output.
        pendingWrap_ = true;
    } else if (caps_.autoMargin) {
        // Otherwise the cursor has wrapped to the start of the next row; below the last row its
        // place is not known.
        row_ = row + 1 < height_ ? row + 1 : -1;
        column_ = row_ < 0 ? -1 : 0;
    }
}

void TerminalWriter::setCursor(const Frame& frame) {
    const int shape = static_cast<int>(frame.cursorShape);
    if (frame.cursorShape != CursorShape::Hidden) {
        // Frame cursor positions are 1-based; they are clamped into the frame and then made
        // 0-based.
        const int row = std::clamp(frame.cursorRow, 1, kScreenRows) - 1;
        const int column = std::clamp(frame.cursorColumn, 1, kScreenColumns) - 1;
        moveTo(row, column);
        // What is typed goes under the cursor: with its colours already
        // set, each letter costs only its own bytes.
        setPen(pens_[frame.cells[static_cast<std::size_t>(row * kScreenColumns + column)].attr]);
    }
    // Only the shape is remembered; the move and the pen above happen on every call.
    if (shape == cursorShape_) return;
    if (frame.cursorShape == CursorShape::Hidden) {
        out_ += caps_.civis;
    } else if (!caps_.ss.empty()) {
        // Blinking, as the PC's cursor blinks.
        if (cursorShape_ == -1 || cursorShape_ == static_cast<int>(CursorShape::Hidden)) out_ += caps_.cnorm;
        // A hidden or unknown cursor is first made visible with cnorm; then 1 is used for the
        // block shape and 3 for the others.
        out_ += Param(caps_.ss, frame.cursorShape == CursorShape::Block ? 1 : 3);
    } else {
        out_ += frame.cursorShape == CursorShape::Block && !caps_.cvvis.empty() ? caps_.cvvis : caps_.cnorm;
    }
    cursorShape_ = shape;
}

std::string TerminalWriter::wrapped(std::string body, bool bracket) const {
    // Nothing is bracketed when the terminal lacks synchronized output or there is nothing to
    // send.
    if (!bracket || caps_.syncBegin.empty() || body.empty()) return body;
    return caps_.syncBegin + body + caps_.syncEnd;
}

void TerminalWriter::writeCells(const Cells& cells, bool all) {
    // drawing_ lets rewriteTo read the frame while shown_ is only partly updated.
    drawing_ = &cells;
    for (int row = 0; row < kScreenRows; ++row) writeRow(cells, row, all);
    drawing_ = nullptr;
    // Copying the whole frame also covers the cells skipped as looking the same, so shown_ then
    // matches the frame exactly.
    shown_ = cells;
    shownValid_ = true;
}

void TerminalWriter::writeRow(const Cells& cells, int row, bool all) {
    const auto at = [row](int column) { return static_cast<std::size_t>(row * kScreenColumns + column); };
    for (int column = 0; column < kScreenColumns; ++column) {
        const Cell cell = cells[at(column)];
        if (!all && looksSame(cell, shown_[at(column)])) continue;
        // A blank may start a run erased at once; erased cells go into shown_ here, since
        // writeCell, which records the others, is skipped for them.
        if (const int erased = blank(cell) ? eraseBlanks(cells, row, column, all) : 0; erased > 0) {
            for (int c = column; c < column + erased; ++c) shown_[at(c)] = cells[at(c)];
            column += erased - 1;
            continue;
        }
        writeCell(row, column, cell);
    }
}

int TerminalWriter::eraseBlanks(const Cells& cells, int row, int column, bool all) {
    // Erased cells take the background set only on terminals that say so.
    if (caps_.ech.empty() || !caps_.backColourErase || column >= width_ - 1) return 0;
    const auto at = [row](int c) { return static_cast<std::size_t>(row * kScreenColumns + c); };
    const Pen look = pens_[cells[at(column)].attr];
    int written = 0, gaps = 0, end = column;  // end: past the last cell that must change
    bool inGap = false;  // among unchanged cells since the last changed one
    // The run continues over blanks of one background and reverse, whether they changed or not;
    // written counts only the changed ones, and end stops after the last changed one, so unchanged
    // blanks at the end are not erased.
    for (int c = column; c < kScreenColumns && c < width_ - 1; ++c) {
        const Cell cell = cells[at(c)];
        const Pen pen = pens_[cell.attr];
        if (!blank(cell) || pen.background != look.background || pen.reverse != look.reverse) break;
        if (all || !looksSame(cell, shown_[at(c)])) {
            ++written;
            gaps += inGap ? 1 : 0;
            end = c + 1;
            inGap = false;
        } else {
            inGap = true;
        }
    }
    const std::string erase = Param(caps_.ech, end - column);
    // Writing them costs a byte each and a move over each unchanged stretch;
    // erasing leaves the cursor behind, to be moved on.
    constexpr int kMoveCost = 4;
    // With 10 changed blanks in one stretch, written is 10 and gaps 0; an erase of 5 bytes plus 4
    // is 9, under 10, so the erase is used. With 8 blanks the cells are written one by one.
    if (erase.empty() || static_cast<int>(erase.size()) + kMoveCost >= written + gaps * kMoveCost) return 0;
    moveTo(row, column);
    // The pen comes from penFor, so the erase fills with the run's background.
    setPen(penFor(cells[at(column)]));
    out_ += erase;
    // The erase leaves the cursor at column, where row_ and column_ already point, so the next
    // write moves on from there.
    return end - column;
}

std::string TerminalWriter::update(const Frame& frame) {
    // Nothing on screen is known, so the whole frame is drawn at the last known size.
    if (!shownValid_) return repaint(frame, width_, height_);
    out_.clear();
    // Rows are compared by exact cell equality; only a change of more than one row is bracketed.
    int rowsChanged = 0;
    for (int row = 0; row < kScreenRows; ++row) {
        const auto first = frame.cells.begin() + row * kScreenColumns;
        if (!std::equal(first, first + kScreenColumns, shown_.begin() + row * kScreenColumns)) ++rowsChanged;
    }
    // A cursor to be hidden is hidden before the cells are drawn, so it is not seen moving across
    // the changes; the setCursor after the cells then finds the shape already set.
    if (rowsChanged > 0 && frame.cursorShape == CursorShape::Hidden) setCursor(frame);
    writeCells(frame.cells, false);
    setCursor(frame);
    return wrapped(std::move(out_), rowsChanged > 1);
}

std::string TerminalWriter::repaint(const Frame& frame, int width, int height) {
    width_ = width;
    height_ = height;
    out_.clear();
    if (frame.cursorShape == CursorShape::Hidden) setCursor(frame);
    resetPen();
    out_ += caps_.clear;
    // clear leaves the cursor at the top left, so the position starts known at row 0, column 0.
    row_ = column_ = 0;
    pendingWrap_ = false;
    writeCells(frame.cells, true);
    setCursor(frame);
    return wrapped(std::move(out_), true);
}

std::string TerminalWriter::message(const std::vector<std::string>& text, int width, int height) {
    width_ = width;
    height_ = height;
    out_.clear();
    resetPen();
    out_ += caps_.clear + caps_.civis;
    cursorShape_ = static_cast<int>(CursorShape::Hidden);
    row_ = column_ = 0;
    pendingWrap_ = false;
    // Three lines on a 20-row terminal start at row 8; each line is cut to the width and centred,
    // so a 30-byte line on 40 columns starts at column 5.
    const int top = std::max(0, (height - static_cast<int>(text.size())) / 2);
    for (std::size_t i = 0; i < text.size() && top + static_cast<int>(i) < height; ++i) {
        const int length = std::min(static_cast<int>(text[i].size()), width);
        moveTo(top + static_cast<int>(i), std::max(0, (width - length) / 2));
        out_.append(text[i], 0, static_cast<std::size_t>(length));
        // The position after the text is not tracked, so each line's move is absolute.
        row_ = column_ = -1;
    }
    // The next update then repaints in full, bringing the frame back.
    shownValid_ = false;
    return wrapped(std::move(out_), true);
}

std::string TerminalWriter::leave() {
    out_.clear();
    resetPen();
    out_ += caps_.se + caps_.cnorm;
    // height_ is the height of the last repaint or message; the cursor goes to the start of its
    // bottom row before forget() drops the position.
    moveTo(height_ - 1, 0);
    std::string text = std::move(out_);
    forget();
    return text;
}

}  // namespace quorvane::platform::terminal
