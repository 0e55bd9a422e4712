// What the full-screen menu and the pick list share: counting and prefixing
// the entries of ui.menuItems, and the prompt on row 24.
#pragma once

#include <string>
#include <string_view>

#include "ui/ui.h"

namespace quorvane::ui {

inline constexpr int kMaxMenuEntries = 20;

// Number of leading non-empty entries, at most 20.
int CountMenuItems(const Ui& ui);

// Entry i (1-based) of n with its prefix: "1. " when n <= 9, "A. " otherwise.
std::string PrefixedMenuItem(const Ui& ui, int i, int n);

// Empties all 21 entries.
void ClearMenuItems(Ui& ui);

// Clears row 24 and centres `prompt` on it.
void ShowPromptLine(Ui& ui, std::string_view prompt);

// The entry a letter chooses (A is 1), or 0 when the key is not a letter.
int LetterEntry(KeyCode folded);

}  // namespace quorvane::ui
