// Forms as tables: one FormField row per field (where it stands, its label
// and prompt, its help topic, the editor that edits it, how its value is
// shown, when it applies) and one field loop that edits them in turn and
// moves between them by the key that ended each editor.
//
// Field n of a form is fields[n - 1]. The loop, per pass: the key sets are
// reset (EditKeys, and ExitKeys without the inactive function keys), the
// function-key line is drawn, the current field's prompt is centred on row
// 24 and its editor runs; row 24 is cleared; then NextField moves by LastKey
// through the field's neighbours. A field that does not apply is passed
// over with the key that brought the cursor to it (PgUp and PgDn leave that
// key as Enter and Shift-Tab, so the move goes on the right way), and never
// holds the cursor. Function and Alt keys that the form's ExitKeys let
// through go to the onKey hook. Esc ends the loop, and LastKey is cleared so
// that it does not reach the caller.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/editor.h"
#include "ui/ui.h"

namespace quorvane::ui {

enum class FieldEditor : std::uint8_t {
    Text,     // EditText, `width` characters (binding: text)
    Integer,  // EditInteger, `width` typed characters (binding: number)
    Real,     // EditReal, `width` typed characters, `decimals` (binding: real)
    Choice,   // EditChoice over `choices` (binding: letter)
    Date,     // EditDate, "MM/DD/YY" (binding: text)
    Pick,     // a pick list over pick.texts; the value is the entry number (binding: number)
    Custom,   // the `custom` callback edits and shows the field itself
};

// How the form reads and writes a field's value in its owner.
template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;
    explicit operator bool() const { return get && set; }
};

// A binding to a plain variable.
template <typename T>
Binding<T> Bind(T& variable) {
    return Binding<T>{[&variable] { return variable; }, [&variable](const T& v) { variable = v; }};
}

// A binding to a getter and a setter of an owner that outlives the form
// (a setter may take the value in another form, as a string_view for a
// string).
template <typename T, typename Owner, typename Argument>
Binding<T> Bind(Owner& owner, T (Owner::*get)() const, void (Owner::*set)(Argument)) {
    return Binding<T>{[&owner, get] { return (owner.*get)(); },
                      [&owner, set](const T& v) { (owner.*set)(v); }};
}

// A Y/N letter field over a yes/no value.
Binding<char> BindYesNo(std::function<bool()> get, std::function<void(bool)> set);

template <typename Owner>
Binding<char> BindYesNo(Owner& owner, bool (Owner::*get)() const, void (Owner::*set)(bool)) {
    return BindYesNo([&owner, get] { return (owner.*get)(); }, [&owner, set](bool y) { (owner.*set)(y); });
}

// Where a Pick field's list opens and what it offers. Esc in the list
// keeps the old value.
struct PickSpec {
    std::vector<std::string> texts;  // entry 1 first
    int left = 1;
    int top = 1;
    int width = 1;
    std::string title;
};

struct FormField {
    int row = 1;
    int column = 1;              // the value's first cell
    std::string_view label;      // written at labelColumn on `row`; empty: none
    int labelColumn = 1;
    std::string_view prompt;     // centred on row 24 while editing; empty: row 24 left clear
    int helpTopic = 0;
    FieldEditor editor = FieldEditor::Text;
    int width = 1;               // Text: capacity; numbers: typed width
    int decimals = 0;            // Real
    std::string_view choices = "YN";  // Choice
    int shownWidth = 0;          // cells the shown value covers; 0: worked out from the editor
    PickSpec pick;               // Pick

    Binding<std::string> text;   // Text, Date
    Binding<std::int16_t> number;  // Integer, Pick
    Binding<double> real;        // Real
    Binding<char> letter;        // Choice

    // Custom fields: edits (prompt and help included) and leaves LastKey.
    std::function<void(Ui&)> custom;
    // The text shown for the value when not editing, instead of the
    // editor's own (a code shown as its name, a rate shown with fewer
    // decimals). Custom fields without it show nothing.
    std::function<std::string()> shown;
    // Skip rule: the field is edited only when this gives true (none: always).
    std::function<bool()> applies;
    // Runs after the editor stored the value, before it is shown again:
    // checks that bound or tidy the value.
    std::function<void(Ui&)> afterEdit;
    // The value stays as the editor left it instead of being shown again,
    // so `shown` and shownWidth apply only when the form is drawn (an
    // amount edited with more decimals than the form shows).
    bool keepEditorDisplay = false;
    // Up, Down, Ctrl-Left and Ctrl-Right neighbours; none: Up and Down wrap
    // round the form and Ctrl-Left and Ctrl-Right stay on the field.
    std::optional<NavigationEntry> neighbours;

    // Table rows are written as chains of these, for example
    //   FormField{}.At(6, 33).Label(13, "Cumulative Values :").Help(704)
    //       .Prompt("...").YesNo(BindYesNo(get, set))
    FormField& At(int atRow, int atColumn);
    FormField& Label(int atColumn, std::string_view text);
    FormField& Prompt(std::string_view text);
    FormField& Help(int topic);
    FormField& Text(int length, Binding<std::string> b);
    FormField& Integer(int typed, Binding<std::int16_t> b);
    FormField& Real(int typed, int places, Binding<double> b);
    FormField& Choice(std::string_view valid, Binding<char> b);
    FormField& YesNo(Binding<char> b);
    FormField& Date(Binding<std::string> b);
    FormField& Pick(PickSpec list, Binding<std::int16_t> b);
    FormField& Custom(std::function<void(Ui&)> edit);
    FormField& Shown(std::function<std::string()> f);
    FormField& Width(int cells);
    FormField& AppliesWhen(std::function<bool()> f);
    FormField& AfterEdit(std::function<void(Ui&)> f);
    FormField& KeepEditorDisplay();
    FormField& Neighbours(NavigationEntry entry);
};

struct FormHooks {
    // At the top of each pass, after the key sets are reset and before the
    // function-key line is drawn (labels that change, totals).
    std::function<void(int field)> beforeField;
    // After the field's pass (edited or passed over), before the move;
    // ui.fieldChanged tells whether the value changed.
    std::function<void(int field)> afterField;
    // Moves ui.currentField instead of NextField over the neighbours.
    std::function<void(int field)> navigate;
    // A function or Alt key left in LastKey by the field; true leaves the
    // form. The cursor stays on the field the key was pressed on.
    std::function<bool(KeyCode key)> onKey;
};

// Up and Down wrap round fields 1..lastField; Ctrl-Left and Ctrl-Right stay.
NavigationEntry WrappingNavigation(int field, int lastField);

bool FieldApplies(const FormField& field);
// The value as shown when not editing.
std::string ShownText(const FormField& field);
int ShownWidth(const FormField& field);

// Writes the field's value with ShowFieldValue; a field that does not
// apply has its label and value cells blanked in the Screen attribute.
void ShowField(Ui& ui, const FormField& field);
// Labels and values of every field.
void DrawFormFields(Ui& ui, std::span<const FormField> fields);

// Prompt, editor, stored value, afterEdit, shown value (unless the field
// keeps the editor's display). LastKey and FieldChanged are the editor's.
void EditFormField(Ui& ui, const FormField& field);

// The field loop, from field `first` until Esc. The help topic table holds
// the fields' topics while it runs and the caller's again afterwards.
void RunForm(Ui& ui, std::span<const FormField> fields, const FormHooks& hooks = {}, int first = 1);

}  // namespace quorvane::ui
