// The one-character choice editor and the field navigation of the screens.
#include "ui/editor.h"
#include "ui/editor_help.h"
#include "ui/keyboard.h"
#include "ui/windows.h"

namespace quorvane::ui {

namespace {

// The characters of `choices`, each upper-case letter also in lower case.
KeySet ValidAnswers(std::string_view choices) {
    KeySet answers;
    for (char c : choices) {
        answers.add(CharKey(c));
        if (c >= 'A' && c <= 'Z') answers.add(CharKey(static_cast<char>(c - 'A' + 'a')));
    }
    return answers;
}

KeyCode FoldLetter(KeyCode c) { return c >= 'a' && c <= 'z' ? static_cast<KeyCode>(c - 'a' + 'A') : c; }

}  // namespace

void EditChoice(Ui& ui, char& c, int column, int row, std::string_view choices) {
    ui.fieldChanged = false;
    const char remembered = c;
    ui.screen.MoveCursor(column, row);
    ui.screen.PaintAttr(column, row, ui.settings.attributes.edit, 1);
    OpenFieldHelp(ui);
    // A stale exit key left in LastKey by the previous field must not end this one.
    ui.lastKey = CharKey(c);
    ui.editKeys = KeySet{};

    const KeySet answers = ValidAnswers(choices);
    if (answers.contains(CharKey(c))) ui.screen.WriteText(std::string(1, c), column, row);

    // Only a valid answer ever becomes the value; an exit key or a cursor
    // key that did not end the field leaves the last answer in place.
    char lastValid = c;
    for (;;) {
        const KeyCode key = FoldLetter(ReadKeyCode(ui, answers + KeySet{key::kF1, key::kLeft, key::kRight}));
        const bool valid = answers.contains(key);
        if (valid) {
            lastValid = CharOfKey(key);
            ui.screen.WriteText(std::string(1, lastValid), column, row);
        }
        if (key == key::kF1) ToggleHelp(ui);
        if (ui.exitKeys.contains(key)) ui.lastKey = key;
        if (key == key::kLeft) ui.lastKey = key::kCtrlLeft;
        if (key == key::kRight) ui.lastKey = key::kCtrlRight;
        if (ui.exitKeys.contains(ui.lastKey) || valid) break;
    }

    CloseFieldHelp(ui);
    c = lastValid;
    ui.screen.PaintAttr(column, row, ui.settings.attributes.field, 1);
    ui.fieldChanged = c != remembered;
}

void NextField(Ui& ui, const NavigationEntry& entry, int lastField) {
    int& field = ui.currentField;
    switch (ui.lastKey) {
    case key::kEnter:
    case key::kTab: field = field >= lastField ? 1 : field + 1; break;
    case key::kShiftTab: field = field <= 1 ? lastField : field - 1; break;
    case key::kUp: field = entry.up; break;
    case key::kDown: field = entry.down; break;
    case key::kCtrlLeft: field = entry.ctrlLeft; break;
    case key::kCtrlRight: field = entry.ctrlRight; break;
    case key::kPgUp:
        field = 1;
        ui.lastKey = key::kEnter;
        break;
    case key::kPgDn:
        field = lastField;
        ui.lastKey = key::kShiftTab;
        break;
    default: break;
    }
}

}  // namespace quorvane::ui
