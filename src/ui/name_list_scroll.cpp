/*
 * Tracks the current entry and the visible line holding the bar, and reports what each move
 * changed, so the window redraws only that. The count is at least 1, and the visible lines are at
 * most the count.
 */
#include "ui/name_list_scroll.h"

#include <algorithm>

namespace quorvane::ui {

NameListScroll::NameListScroll(int count, int lines)
    : count_(std::max(count, 1)), visible_(std::min(count_, lines)) {}

NameListScroll::Change NameListScroll::Down() {
    if (current_ == count_) return Change::None;
    ++current_;
    if (barLine_ == visible_) return Change::Lines;
    ++barLine_;
    return Change::Bar;
}

NameListScroll::Change NameListScroll::Up() {
    if (current_ == 1) return Change::None;
    --current_;
    if (barLine_ == 1) return Change::Lines;
    --barLine_;
    return Change::Bar;
}

NameListScroll::Change NameListScroll::PageDown() {
    if (visible_ >= count_) return Change::None;
    const int last = EntryOnLine(visible_);
    // When a whole page more lies past the last shown entry, current moves by one page and the bar
    // keeps its line; otherwise the bar jumps to the last entry on the last line.
    if (last + visible_ <= count_) {
        current_ += visible_;
        return Change::Lines;
    }
    if (current_ == count_) return Change::None;
    current_ = count_;
    barLine_ = visible_;
    return Change::Lines;
}

NameListScroll::Change NameListScroll::PageUp() {
    const int first = EntryOnLine(1);
    if (first - visible_ >= 1) {
        current_ -= visible_;
        return Change::Lines;
    }
    if (current_ == 1) return Change::None;
    current_ = 1;
    barLine_ = 1;
    return Change::Lines;
}

}  // namespace quorvane::ui
