// The scrolling name list: a shadowed window over the names of a sorted
// index, with a highlight bar, line scrolling and paging, in which the user
// picks a saved client or printer. The client instance also marks clients
// for deletion (F2), deletes the marked ones (F3) and has its help topic.
//
// Keys: Up, Down, PgUp and PgDn move; Enter picks the entry under the bar;
// Esc leaves. Every other key is ignored without a sound. The list returns
// nothing of its position: every opening starts on entry 1.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/name_index.h"
#include "ui/name_list_scroll.h"
#include "ui/screen.h"
#include "ui/ui.h"

namespace quorvane::ui {

// One instance's window and line layout.
struct NameListLayout {
    Rect window;           // as drawn with its shadow, before shrinking to fit
    int textOffset;        // the line text starts at column window.left + textOffset
    int nameWidth;         // names are padded with blanks to this width
    bool markCell;         // a deletion mark cell before each name
    std::string_view title;
    std::string_view status;  // centred on row 24 while the list is open

    int lines() const { return window.bottom - window.top - 2; }
    int barWidth() const { return window.right - window.left - 3; }
    // The window for `count` entries: fewer than lines() shrink it.
    Rect WindowFor(int count) const;
};

inline constexpr int kClientListHelpTopic = 99;
inline constexpr std::uint8_t kDeletionMark = 254;

NameListLayout ClientListLayout();
NameListLayout PrinterListLayout(std::string_view title);

// The client list's deletion marks, one per record number ([0] unused),
// and what F3 runs with them. The list clears the marks when it opens.
struct DeletionMarks {
    std::vector<bool>& marks;
    std::function<void()> deleteMarked;
};

// The client list over a non-empty index: the chosen entry number, or none
// after Esc or after F3 has run deleteMarked.
std::optional<int> ShowClientList(Ui& ui, const NameIndex& index, DeletionMarks marks);

// A printer list over a non-empty index, titled as given: the chosen entry
// number, or none after Esc.
std::optional<int> ShowPrinterList(Ui& ui, const NameIndex& index, std::string_view title);

}  // namespace quorvane::ui
