// The full-screen menu: entries centred in the main frame, a highlight bar
// moved with Up and Down, chosen with Enter or the entry's number or letter.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ui/keyboard.h"
#include "ui/menu.h"
#include "ui/menu_items.h"
#include "ui/windows.h"

namespace quorvane::ui {

namespace {

// The only extended keys the menu knows; all others read as 0.
struct MenuExtendedKey {
    std::uint8_t scan;
    KeyCode code;
};
constexpr MenuExtendedKey kMenuExtendedKeys[] = {
    {59, key::kF1}, {80, key::kDown}, {72, key::kUp}, {82, key::kIns}};

// Character keys come back upper-cased, so a typed 'b' chooses the same entry as 'B'. An extended
// key missing from the table reads as 0, which chooses no entry.
KeyCode ReadMenuKey(Ui& ui) {
    WaitForKey(ui);
    const platform::KeyEvent k = ui.machine.readKey();
    if (k.ch != 0) return KeyUpCase(CharKey(k.ch));
    for (const MenuExtendedKey& e : kMenuExtendedKeys)
        if (e.scan == k.ext) return e.code;
    return 0;
}

class FullScreenMenu {
public:
    // Entries are prefixed once here, and the block is centred on the widest prefixed entry and
    // the entry count. For example, 5 entries at most 20 wide give left_ = (kColumns - 20) / 2 and
    // top_ = (kRows - 5) / 2.
    FullScreenMenu(Ui& ui, const MenuEntries& entries, int n) : ui_(ui), n_(n) {
        for (int i = 1; i <= n; ++i) entries_.push_back(PrefixedMenuItem(entries, i, n));
        for (const std::string& e : entries_) width_ = std::max(width_, static_cast<int>(e.size()));
        left_ = (kColumns - width_) / 2;
        top_ = (kRows - n) / 2;
    }

    // Without a heading the menu is drawn over the screen as it is.
    void Draw(std::optional<std::string_view> heading) {
        if (heading) {
            DrawMainFrame(ui_, *heading);
        } else {
            // Each entry row is repainted one cell wider than the bar, so a bar left at the same
            // place by an earlier menu vanishes.
            for (int i = 1; i <= n_; ++i)
                ui_.screen.PaintAttr(left_ + 1, top_ + i, ui_.settings.attributes.screen, width_ + 3);
        }
        for (int i = 1; i <= n_; ++i)
            ui_.screen.WriteText(entries_[static_cast<std::size_t>(i - 1)], left_ + 2, top_ + i);
        ShowPromptLine(ui_, n_ <= 9 ? "Use Arrow Keys & <Enter> or Press Number to Select Choice"
                                    : "Use Arrow Keys & <Enter> or Press Letter to Select Choice");
    }

    // The old row is unpainted before the new one is painted. The first call from Run names the
    // row the bar is already on, which only highlights it.
    void PutBar(int entry) {
        ui_.screen.PaintAttr(left_ + 1, top_ + bar_, ui_.settings.attributes.screen, width_ + 2);
        bar_ = entry;
        ui_.screen.PaintAttr(left_ + 1, top_ + bar_, ui_.settings.attributes.menuHighlight, width_ + 2);
    }

    int Run(int initial) {
        bar_ = std::clamp(initial, 1, n_);
        PutBar(bar_);
        for (;;) {
            const KeyCode key = ReadMenuKey(ui_);
            // Numbers choose only in a menu of up to nine entries and letters only in a longer
            // one, so at most one of the two is non-zero and max picks it. With 12 entries, 'C'
            // gives byLetter 3.
            const int byNumber = key >= '1' && key <= '9' && n_ <= 9 ? key - '0' : 0;
            const int byLetter = n_ > 9 ? LetterEntry(key) : 0;
            const int chosen = std::max(byNumber, byLetter);
            if (key == key::kDown) {
                // Down from the last entry wraps to entry 1, and Up from entry 1 wraps to the
                // last.
                PutBar(bar_ == n_ ? 1 : bar_ + 1);
                BarDownChirp(ui_);
            } else if (key == key::kUp) {
                PutBar(bar_ == 1 ? n_ : bar_ - 1);
                BarUpChirp(ui_);
            } else if (key == key::kEnter) {
                return bar_;
            } else if (key == key::kEsc) {
                return kNoChoice;
            } else if (chosen >= 1 && chosen <= n_) {
                PutBar(chosen);
                return chosen;
            } else if (key == key::kF1) {
                // F1 flips help mode and Ins only redraws the status boxes; neither leaves the
                // menu.
                ui_.helpMode = !ui_.helpMode;
                RefreshStatusBoxes(ui_);
            } else if (key == key::kIns) {
                RefreshStatusBoxes(ui_);
            } else {
                InvalidKeyBuzz(ui_);
            }
        }
    }

private:
    Ui& ui_;
    const int n_;
    std::vector<std::string> entries_;
    int width_ = 0;
    int left_ = 0;
    int top_ = 0;
    int bar_ = 1;
};

int RunMenu(Ui& ui, std::optional<std::string_view> heading, const MenuEntries& entries, int initial) {
    // The cursor stays hidden while the menu runs and is set to underline on the way out,
    // including for an empty menu.
    ui.screen.SetCursorShape(CursorShape::Hidden);
    const int n = CountMenuItems(entries);
    int result = kNoChoice;
    if (n > 0) {  // an empty menu offers nothing to choose
        FullScreenMenu menu(ui, entries, n);
        menu.Draw(heading);
        result = menu.Run(initial);
    }
    ui.screen.SetCursorShape(CursorShape::Underline);
    return result;
}

}  // namespace

int ShowMenu(Ui& ui, std::string_view heading, const MenuEntries& entries, int initial) {
    return RunMenu(ui, heading, entries, initial);
}

int ShowMenuOverScreen(Ui& ui, const MenuEntries& entries, int initial) {
    return RunMenu(ui, std::nullopt, entries, initial);
}

}  // namespace quorvane::ui
