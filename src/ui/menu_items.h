// What the full-screen menu and the pick list share: counting and prefixing
// the entries, and the prompt on row 24.
#pragma once

#include <string>
#include <string_view>

#include "ui/menu.h"

namespace quorvane::ui {

inline constexpr int kMaxMenuEntries = 20;

// Number of leading non-empty entries, at most 20.
int CountMenuItems(const MenuEntries& entries);

// Entry i (1-based) of n with its prefix: "1. " when n <= 9, "A. " otherwise.
std::string PrefixedMenuItem(const MenuEntries& entries, int i, int n);

// Clears row 24 and centres `prompt` on it.
void ShowPromptLine(Ui& ui, std::string_view prompt);

// The entry a letter chooses (A is 1), or 0 when the key is not a letter.
int LetterEntry(KeyCode folded);

}  // namespace quorvane::ui
