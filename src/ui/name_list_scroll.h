// Where the scrolling name list stands: the current entry and the line of
// the highlight bar, and how the arrow and page keys move them. Pure
// arithmetic, drawn by the name list.
//
// Lines are counted from 1 (the first line under the top frame) to
// visible(). The entry on line i is current() - barLine() + i, so the bar
// line always shows the current entry, and no line ever shows an entry
// beyond the last one.
#pragma once

namespace quorvane::ui {

class NameListScroll {
public:
    // What a key asks the list to repaint.
    enum class Change { None, Bar, Lines };

    // `count` entries (at least 1) in a window of at most `lines` lines;
    // fewer entries shrink the window to fit.
    NameListScroll(int count, int lines);

    int count() const { return count_; }
    int visible() const { return visible_; }
    int current() const { return current_; }
    int barLine() const { return barLine_; }
    int EntryOnLine(int line) const { return current_ - barLine_ + line; }

    Change Down();
    Change Up();
    // A whole page down when one is left below the last line shown, else
    // to the last entry on the last line. Nothing when all entries fit.
    Change PageDown();
    // A whole page up when one is left above the first line shown, else to
    // the first entry on the first line.
    Change PageUp();

private:
    int count_;
    int visible_;
    int current_ = 1;
    int barLine_ = 1;
};

}  // namespace quorvane::ui
