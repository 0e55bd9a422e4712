#include "ui/menu_items.h"

namespace quorvane::ui {

namespace {
constexpr int kPromptRow = 24;
}  // namespace

int CountMenuItems(const Ui& ui) {
    int n = 0;
    while (n < kMaxMenuEntries && !ui.menuItems[static_cast<std::size_t>(n)].empty()) ++n;
    return n;
}

std::string PrefixedMenuItem(const Ui& ui, int i, int n) {
    const char mark = static_cast<char>(n <= 9 ? '0' + i : 'A' + i - 1);
    return std::string(1, mark) + ". " + ui.menuItems[static_cast<std::size_t>(i - 1)];
}

void ClearMenuItems(Ui& ui) {
    for (auto& item : ui.menuItems) item.clear();
}

void ShowPromptLine(Ui& ui, std::string_view prompt) {
    ui.screen.ClearRow(kPromptRow);
    ui.screen.CentreText(prompt, kPromptRow);
}

int LetterEntry(KeyCode folded) { return folded >= 'A' && folded <= 'Z' ? folded - 'A' + 1 : 0; }

}  // namespace quorvane::ui
