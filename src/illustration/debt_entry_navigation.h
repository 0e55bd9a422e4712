// Where the cursor of the debt entry screen goes next: the heading fields
// move with the toolkit's NextField and their own table, the grid fields by
// the rules of the debt rows (a debt must have a name before the cursor
// leaves it forward).
#pragma once

#include "illustration/debt_grid.h"
#include "illustration/model/illustration.h"
#include "ui/ui.h"

namespace quorvane::illustration {

inline constexpr int kLastEntryField = 14;

struct NavigationResult {
    bool nameRequired = false;  // the key would leave an empty row forward; nothing moved
    bool scrolled = false;      // the window shows other rows; the grid must be redrawn
};

// Moves `ui.currentField` and the window by `ui.lastKey`. PgUp and PgDn
// from a heading field leave LastKey as Enter and Shift-Tab (NextField);
// keys that are not navigation keys change nothing.
NavigationResult NavigateDebtEntry(ui::Ui& ui, GridWindow& window, const Illustration& illustration);

// Whether the key moves the cursor on this screen.
bool IsNavigationKey(ui::KeyCode key);

}  // namespace quorvane::illustration
