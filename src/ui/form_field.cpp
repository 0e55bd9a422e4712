// One field of a form: how its value is shown and how it is edited.
#include <algorithm>

#include "ui/date_entry.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "numbers/numbers.h"

namespace quorvane::ui {

namespace {

constexpr int kPromptRow = 24;

// Empty or all-space input gives an empty string, matching how EditText trims the edited text.
std::string TrimmedRight(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1));
}

// 0 for an empty list, so a Pick field with no texts shows over no cells.
int LongestText(const std::vector<std::string>& texts) {
    std::size_t longest = 0;
    for (const std::string& t : texts) longest = std::max(longest, t.size());
    return static_cast<int>(longest);
}

// The pick list over the field's texts: the chosen entry number, or none.
std::optional<std::int16_t> PickEntry(Ui& ui, const PickSpec& pick, int column, int row) {
    const int choice = ShowPickList(ui, PickList{.entries = pick.texts,
                                                 .title = pick.title,
                                                 .left = pick.left,
                                                 .top = pick.top,
                                                 .width = pick.width,
                                                 .fieldColumn = column,
                                                 .fieldRow = row});
    // Any result below 1 counts as no choice, so the bound number is left unchanged.
    if (choice < 1) return std::nullopt;
    return static_cast<std::int16_t>(choice);
}

// A stored text may be longer than its field (a record written by another
// screen); leaving the part shown unchanged keeps the whole text.
void EditTextField(Ui& ui, const FormField& f) {
    const std::string stored = f.text.get();
    const std::string shown = stored.substr(0, static_cast<std::size_t>(f.width));
    std::string text = shown;
    EditText(ui, text, f.column, f.row, f.width);
    // Width 5, stored "Hello world": the editor sees "Hello"; if it comes back as "Hello", nothing
    // is set and the whole stored text stays.
    if (text != TrimmedRight(shown)) f.text.set(text);
}

void RunEditor(Ui& ui, const FormField& f) {
    switch (f.editor) {
        case FieldEditor::Text: EditTextField(ui, f); break;
        case FieldEditor::Integer: {
            std::int16_t n = f.number.get();
            // Form fields pass false, so the minus key does nothing in them.
            EditInteger(ui, n, f.column, f.row, f.width, false);
            // The value is written back through the binding even when the editor left it
            // unchanged.
            f.number.set(n);
            break;
        }
        case FieldEditor::Real: {
            double x = f.real.get();
            EditReal(ui, x, f.column, f.row, f.width, f.decimals, false);
            f.real.set(x);
            break;
        }
        case FieldEditor::Choice: {
            char c = f.letter.get();
            EditChoice(ui, c, f.column, f.row, f.choices);
            f.letter.set(c);
            break;
        }
        case FieldEditor::Date: {
            std::string date = f.text.get();
            EditDate(ui, date, f.column, f.row);
            f.text.set(date);
            break;
        }
        case FieldEditor::Pick:
            // Only a chosen entry is stored; otherwise the old number stays.
            if (const auto choice = PickEntry(ui, f.pick, f.column, f.row)) f.number.set(*choice);
            break;
        case FieldEditor::Custom:
            // The callback runs its own editor, so LastKey and FieldChanged are whatever it
            // leaves.
            if (f.custom) f.custom(ui);
            break;
    }
}

}  // namespace

FormField& FormField::At(int atRow, int atColumn) {
    row = atRow;
    column = atColumn;
    return *this;
}

FormField& FormField::Label(int atColumn, std::string_view text) {
    labelColumn = atColumn;
    label = text;
    return *this;
}

FormField& FormField::Prompt(std::string_view text) {
    prompt = text;
    return *this;
}

FormField& FormField::Help(int topic) {
    helpTopic = topic;
    return *this;
}

FormField& FormField::Text(int length, Binding<std::string> b) {
    editor = FieldEditor::Text;
    width = length;
    text = std::move(b);
    return *this;
}

FormField& FormField::Integer(int typed, Binding<std::int16_t> b) {
    editor = FieldEditor::Integer;
    width = typed;
    number = std::move(b);
    return *this;
}

FormField& FormField::Real(int typed, int places, Binding<double> b) {
    editor = FieldEditor::Real;
    width = typed;
    decimals = places;
    real = std::move(b);
    return *this;
}

FormField& FormField::Choice(std::string_view valid, Binding<char> b) {
    editor = FieldEditor::Choice;
    choices = valid;
    letter = std::move(b);
    return *this;
}

FormField& FormField::YesNo(Binding<char> b) {
    // A Y/N field is a Choice field over exactly these two letters.
    return Choice("YN", std::move(b));
}

FormField& FormField::Date(Binding<std::string> b) {
    editor = FieldEditor::Date;
    // Eight cells, the length of "MM/DD/YY".
    width = 8;
    text = std::move(b);
    return *this;
}

FormField& FormField::Pick(PickSpec list, Binding<std::int16_t> b) {
    editor = FieldEditor::Pick;
    pick = std::move(list);
    number = std::move(b);
    return *this;
}

FormField& FormField::Custom(std::function<void(Ui&)> edit) {
    editor = FieldEditor::Custom;
    custom = std::move(edit);
    return *this;
}

FormField& FormField::Shown(std::function<std::string()> f) {
    shown = std::move(f);
    return *this;
}

FormField& FormField::Width(int cells) {
    shownWidth = cells;
    return *this;
}

FormField& FormField::AppliesWhen(std::function<bool()> f) {
    applies = std::move(f);
    return *this;
}

FormField& FormField::AfterEdit(std::function<void(Ui&)> f) {
    afterEdit = std::move(f);
    return *this;
}

FormField& FormField::KeepEditorDisplay() {
    keepEditorDisplay = true;
    return *this;
}

FormField& FormField::Neighbours(NavigationEntry entry) {
    neighbours = entry;
    return *this;
}

Binding<char> BindYesNo(std::function<bool()> get, std::function<void(bool)> set) {
    // Reads true as 'Y' and false as 'N'; only an exact 'Y' stores true, so any other letter,
    // lowercase 'y' included, stores false.
    return Binding<char>{[get = std::move(get)] { return get() ? 'Y' : 'N'; },
                         [set = std::move(set)](const char& c) { set(c == 'Y'); }};
}

// A field without a skip rule always applies.
bool FieldApplies(const FormField& field) { return !field.applies || field.applies(); }

std::string ShownText(const FormField& f) {
    if (f.shown) return f.shown();
    switch (f.editor) {
        // Cut to the field's capacity, the same part EditTextField hands to the editor.
        case FieldEditor::Text: return f.text.get().substr(0, static_cast<std::size_t>(f.width));
        case FieldEditor::Date: return f.text.get();
        case FieldEditor::Integer: return numbers::FormatNumber(f.number.get(), 1, 0);
        // The same formatting EditReal uses to show a value after editing, so drawn and edited
        // values look alike.
        case FieldEditor::Real: return numbers::FormatNumber(f.real.get(), f.decimals + 1, f.decimals);
        case FieldEditor::Choice: return std::string(1, f.letter.get());
        case FieldEditor::Pick: {
            // Codes outside 1..size show nothing: with 3 texts, 0 or 4 gives an empty string.
            const int code = f.number.get();
            const bool known = code >= 1 && code <= static_cast<int>(f.pick.texts.size());
            return known ? f.pick.texts[static_cast<std::size_t>(code - 1)] : std::string();
        }
        case FieldEditor::Custom: return {};
    }
    return {};
}

int ShownWidth(const FormField& f) {
    if (f.shownWidth > 0) return f.shownWidth;
    switch (f.editor) {
        // Room for the thousands separators the editors add.
        case FieldEditor::Integer: return f.width + (f.width - 1) / 3;
        // Typed width 8 with 2 decimals leaves 5 integer digits, one separator: 8 + (8 - 2 - 2) /
        // 3 = 9 cells, as in "12,345.67"; Integer width 7 gives 7 + 6 / 3 = 9, as in "1,234,567".
        case FieldEditor::Real: return f.width + std::max(0, f.width - f.decimals - 2) / 3;
        case FieldEditor::Choice: return 1;
        case FieldEditor::Date: return 8;
        case FieldEditor::Pick: return LongestText(f.pick.texts);
        // Text and Custom fields cover `width` cells.
        default: return f.width;
    }
}

void ShowField(Ui& ui, const FormField& f) {
    if (!FieldApplies(f)) {
        // Blanks from the leftmost of label and value to the value's last cell: label at 13, value
        // at 33 over 4 cells blanks cells 13 to 36.
        const int from = f.label.empty() ? f.column : std::min(f.labelColumn, f.column);
        const int to = f.column + ShownWidth(f) - 1;
        ui.screen.WriteTextAttr(std::string(static_cast<std::size_t>(to - from + 1), ' '), from, f.row,
                                ui.settings.attributes.screen);
        return;
    }
    if (!f.label.empty()) ui.screen.WriteText(f.label, f.labelColumn, f.row);
    // A Custom field without `shown` gets its label only; its value cells are left as they are.
    if (f.editor == FieldEditor::Custom && !f.shown) return;
    ShowFieldValue(ui, ShownText(f), f.column, f.row, ShownWidth(f));
}

void DrawFormFields(Ui& ui, std::span<const FormField> fields) {
    for (const FormField& f : fields) ShowField(ui, f);
}

void EditFormField(Ui& ui, const FormField& f) {
    if (!f.prompt.empty()) {
        // Cleared first so a longer earlier prompt leaves no characters round the centred one.
        ui.screen.ClearRow(kPromptRow);
        ui.screen.CentreText(f.prompt, kPromptRow);
    }
    RunEditor(ui, f);
    // Runs after the editor's value is stored, so it reads and may correct the new value through
    // the binding before ShowField draws it.
    if (f.afterEdit) f.afterEdit(ui);
    if (f.keepEditorDisplay) return;
    // Drawn again from the bound value, so corrections by afterEdit and any `shown` text replace
    // what the editor left.
    if (f.editor != FieldEditor::Custom || f.shown) ShowField(ui, f);
}

}  // namespace quorvane::ui
