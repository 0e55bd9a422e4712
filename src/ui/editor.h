// The field editors every screen edits its values with: the line editor
// behind text, whole-number and decimal fields, the one-character choice
// editor, and the field navigation of the screens' field loops.
//
// Calling order for one field: the screen sets EditKeys and ExitKeys, writes
// the prompt on row 24, calls the editor, then calls NextField or looks at
// LastKey itself. Every editor reports the key that ended it in
// `ui.lastKey` and whether the value changed in `ui.fieldChanged`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/ui.h"

namespace quorvane::ui {

// Where a line field lies on the screen and how it is edited.
struct LineField {
    int column = 1;  // the field's first cell
    int row = 1;
    int length = 1;    // text: capacity; numbers: width of the typed text
    int decimals = 0;  // digits after the point; > 0 makes a decimal field
    int extra = 0;     // cells beyond length taken by the shown value's separators
    bool negativeAllowed = false;
    bool eraseOnFirstKey = false;
};

// Characters of whole-number fields: , - 0..9.
KeySet IntegerChars();
// Characters of decimal fields: , - . 0..9 (without the point when decimals is 0).
KeySet RealChars(int decimals);

// The common line editor. `accepted` holds the characters the field takes;
// a field whose accepted set is exactly AlphaChars is a text field, any
// other set makes "-" the sign key. On return `text` holds the edited text
// and the field's cells carry the Field attribute.
void EditLine(Ui& ui, std::string& text, const KeySet& accepted, const LineField& field);

// Text field of `length` characters; trailing spaces are removed.
void EditText(Ui& ui, std::string& s, int column, int row, int length);

// Whole-number field. Values beyond the 16-bit range are held at its ends.
void EditInteger(Ui& ui, std::int16_t& n, int column, int row, int width, bool negativeAllowed);

// Decimal field; a value with more integer digits than the field allows is
// shifted right by whole decimal places.
void EditReal(Ui& ui, double& x, int column, int row, int width, int decimals,
              bool negativeAllowed);

// One-character field whose valid answers are `choices` (upper-case letters
// also take their lower-case forms). A valid answer ends the editor with
// LastKey unchanged, so the screen edits the same field again until a
// navigation key is pressed. Leaves EditKeys empty.
void EditChoice(Ui& ui, char& c, int column, int row, std::string_view choices);

// Writes width spaces in the Screen attribute from the field's first cell,
// then the text from the same cell in the Field attribute.
void ShowFieldValue(Ui& ui, std::string_view text, int column, int row, int width);

// The fields reached from one field with Up, Down, Ctrl-Left and Ctrl-Right.
struct NavigationEntry {
    int up, down, ctrlLeft, ctrlRight;
};

// Moves `ui.currentField` by LastKey through fields 1..lastField. PgUp goes
// to field 1 and leaves LastKey as Enter, PgDn goes to lastField and leaves
// it as Shift-Tab, so screens that skip fields keep moving the right way.
void NextField(Ui& ui, const NavigationEntry& entry, int lastField);

}  // namespace quorvane::ui
