// Choosing one entry from a short list: the full-screen menu with its
// movable bar, and the framed pick list opened next to a field.
//
// Callers fill `ui.menuItems` (entry 1 first, ending at the first empty
// entry, at most 20 used) just before the call; both operations empty the
// whole list before they return. Up to nine entries are numbered "1. ",
// more are lettered "A. ", "B. ", ...
#pragma once

#include <string_view>

#include "ui/ui.h"

namespace quorvane::ui {

// Returned when the user leaves without choosing.
inline constexpr int kNoChoice = -2;

// The full-screen menu, bar first on entry `initial`. With drawFrame the
// main frame is drawn first with ui.screenHeading; without it the menu is
// drawn over the screen as it is, its rows repainted to remove an old bar.
// Returns the chosen entry (Enter, or its number or letter) or kNoChoice (Esc).
int ShowMenu(Ui& ui, int initial, bool drawFrame);

// The pick list: a shadowed window whose top border is on row top + 1, so
// the field's own row stays visible, with entries `width` cells wide. The
// cursor is put on the field at cursorColumn, cursorRow. Digits choose by
// number, letters only when there are more than nine entries. A choice sets
// LastKey to Enter and FieldChanged; the navigation keys, and the function
// and Alt keys the screen's ExitKeys hold, leave with kNoChoice and are
// reported in LastKey.
int ShowPickList(Ui& ui, int left, int top, int width, std::string_view title, bool hideCursor,
                 int cursorColumn, int cursorRow);

}  // namespace quorvane::ui
