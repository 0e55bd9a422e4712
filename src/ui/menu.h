// Choosing one entry from a short list: the full-screen menu with its
// movable bar, and the framed pick list opened next to a field.
//
// The entries are passed with the call, entry 1 first; the list ends at
// the first empty entry and at most 20 are used. Up to nine entries are
// numbered "1. ", more are lettered "A. ", "B. ", ...
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/ui.h"

namespace quorvane::ui {

using MenuEntries = std::vector<std::string>;

// Returned when the user leaves without choosing.
inline constexpr int kNoChoice = -2;

// The full-screen menu in the main frame, drawn first with `heading`, the
// bar first on entry `initial`. Returns the chosen entry (Enter, or its
// number or letter) or kNoChoice (Esc).
int ShowMenu(Ui& ui, std::string_view heading, const MenuEntries& entries, int initial);
// The same menu drawn over the screen as it is, its rows repainted to remove
// an old bar.
int ShowMenuOverScreen(Ui& ui, const MenuEntries& entries, int initial);

// Where a pick list opens and what it offers.
struct PickList {
    MenuEntries entries;
    std::string title;
    // The window: its top border on row top + 1, so that the field's own
    // row stays visible, and entries `width` cells wide from column left + 2.
    int left = 1;
    int top = 1;
    int width = 1;
    // The field the list chooses for; the cursor stays on it.
    int fieldColumn = 1;
    int fieldRow = 1;
    bool hideCursor = false;
};

// Digits choose by number, letters only when there are more than nine
// entries. A choice sets LastKey to Enter and FieldChanged; the navigation
// keys, and the function and Alt keys the screen's ExitKeys hold, leave with
// kNoChoice and are reported in LastKey.
int ShowPickList(Ui& ui, const PickList& list);

}  // namespace quorvane::ui
