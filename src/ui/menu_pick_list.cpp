// The pick list: a framed, shadowed window of entries next to a field,
// chosen by number or letter only; every navigation key leaves it.
#include "ui/editor_help.h"
#include "ui/keyboard.h"
#include "ui/menu.h"
#include "ui/menu_items.h"
#include "ui/windows.h"

namespace quorvane::ui {

namespace {

constexpr int kPickListFrameStyle = 3;

// The pick list reads the cursor keys as requests to leave the field and
// knows no Del or Ctrl-Home; every other extended key is read as usual.
struct PickListOverride {
    std::uint8_t scan;
    KeyCode code;
};
constexpr PickListOverride kPickListOverrides[] = {
    {75, key::kCtrlLeft}, {77, key::kCtrlRight}, {83, 0}, {119, 0}};

KeyCode ReadPickListKey(Ui& ui) {
    WaitForKey(ui);
    const platform::KeyEvent k = ui.machine.readKey();
    if (k.ch != 0) return CharKey(k.ch);
    for (const PickListOverride& o : kPickListOverrides)
        if (o.scan == k.ext) return o.code;
    return MapExtendedKey(k.ext);
}

// Keys that always leave the list without a choice.
KeySet LeavingKeys() {
    return KeySet{key::kTab,  key::kEnter, key::kEsc,      key::kHome,     key::kEnd,
                  key::kPgUp, key::kPgDn,  key::kUp,       key::kDown,     key::kShiftTab,
                  key::kCtrlLeft, key::kCtrlRight};
}

// Keys that leave only when the screen offers them in its ExitKeys.
KeySet ScreenKeys() { return KeySet::Range(key::kF2, key::kF10) + KeySet::Range(key::kAltC, key::kAltS); }

// Rows top + 1 .. top + n + 3, columns left .. left + width + 3: the frame
// and, on the last row and the two last columns, its shadow.
Rect PickListRect(int left, int top, int width, int n) {
    return Rect{top + 1, top + n + 3, left, left + width + 3};
}

bool IsLetter(KeyCode key) { return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'); }

// The entry a typed key chooses among n, or 0: digits by number always,
// the letters a to z and A to Z only when the entries are lettered. Only
// those are folded: function keys and code page 437 letters whose codes
// fold to A, E or I choose nothing.
int ChosenEntry(KeyCode key, int n) {
    int entry = 0;
    if (key >= '1' && key <= '9') entry = key - '0';
    else if (n > 9 && IsLetter(key)) entry = LetterEntry(KeyUpCase(key));
    return entry <= n ? entry : 0;
}

int RunPickList(Ui& ui, int n) {
    const KeySet leaving = LeavingKeys();
    const KeySet screenKeys = ScreenKeys();
    for (;;) {
        ui.lastKey = ReadPickListKey(ui);
        const KeyCode key = ui.lastKey;
        if (leaving.contains(key) || (screenKeys.contains(key) && ui.exitKeys.contains(key)))
            return kNoChoice;
        if (key == key::kF1) {
            ToggleHelp(ui);
        } else if (key == key::kIns) {
            RefreshStatusBoxes(ui);
        } else if (const int entry = ChosenEntry(key, n); entry > 0) {
            ui.lastKey = key::kEnter;
            ui.fieldChanged = true;
            return entry;
        } else {
            InvalidKeyBuzz(ui);
        }
    }
}

}  // namespace

int ShowPickList(Ui& ui, const PickList& list) {
    ui.fieldChanged = false;
    if (list.hideCursor) ui.screen.SetCursorShape(CursorShape::Hidden);
    ui.screen.MoveCursor(list.fieldColumn, list.fieldRow);
    OpenFieldHelp(ui);

    const int n = CountMenuItems(list.entries);
    const Rect r = PickListRect(list.left, list.top, list.width, n);
    RegionBuffer saved;
    RegionBuffer work;
    ui.screen.SaveRegion(saved, r);
    ui.screen.DrawShadowWindow(work, r, ui.settings.attributes.menuNormal, list.title,
                               kPickListFrameStyle);
    for (int j = 1; j <= n; ++j)
        ui.screen.WriteText(PrefixedMenuItem(list.entries, j, n), list.left + 2, list.top + 1 + j);
    ShowPromptLine(ui, n <= 9 ? "Press Number to Select Choice" : "Press Letter to Select Choice");

    const int result = RunPickList(ui, n);

    ui.screen.RestoreRegion(saved, r);
    CloseFieldHelp(ui);
    if (list.hideCursor) ui.screen.SetCursorShape(CursorShape::Underline);
    return result;
}

}  // namespace quorvane::ui
