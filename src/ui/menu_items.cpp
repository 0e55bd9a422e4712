/*
 * Counts entries, builds their prefixes, shows the row-24 prompt and maps letters to entries for
 * both menus. Entry 3 of 12 becomes "C. " plus its text, and entry 3 of 5 becomes "3. ".
 */
#include "ui/menu_items.h"

#include <algorithm>

namespace quorvane::ui {

namespace {
constexpr int kPromptRow = 24;
}  // namespace

int CountMenuItems(const MenuEntries& entries) {
    const int limit = std::min(kMaxMenuEntries, static_cast<int>(entries.size()));
    int n = 0;
    while (n < limit && !entries[static_cast<std::size_t>(n)].empty()) ++n;
    return n;
}

std::string PrefixedMenuItem(const MenuEntries& entries, int i, int n) {
    const char mark = static_cast<char>(n <= 9 ? '0' + i : 'A' + i - 1);
    return std::string(1, mark) + ". " + entries[static_cast<std::size_t>(i - 1)];
}

void ShowPromptLine(Ui& ui, std::string_view prompt) {
    ui.screen.ClearRow(kPromptRow);
    ui.screen.CentreText(prompt, kPromptRow);
}

int LetterEntry(KeyCode folded) { return folded >= 'A' && folded <= 'Z' ? folded - 'A' + 1 : 0; }

}  // namespace quorvane::ui
