#include "output/print_settings_screen.h"

#include <algorithm>

#include "config/model/print_settings_texts.h"
#include "ui/editor.h"
#include "ui/menu.h"
#include "ui/windows.h"

namespace quorvane::output {

namespace {

namespace k = ui::key;
using illustration::Illustration;

constexpr int kLabelColumn = 13;
constexpr int kValueColumn = 33;
constexpr int kLastField = 8;
constexpr int kFirstHelpTopic = 701;
constexpr int kFileNameRow = 7;

struct FieldRow {
    int row;
    const char* label;
};
// Fields 1..8.
constexpr FieldRow kFields[] = {
    {6, "Print Destination :"}, {7, "File Name To Save :"}, {8, "Yearly Basis      :"},
    {10, "Cumulative Values :"}, {12, "Dollar Values     :"}, {14, "Date Format       :"},
    {16, "Pages To Print    :"}, {18, "Dates On All Pages:"},
};

int RowOf(int field) { return kFields[field - 1].row; }

bool NamesAFile(const Illustration& illustration) {
    const std::int16_t destination = illustration.PrintDestination();
    return destination == kToAsciiFile || destination == kToCodedFile;
}

bool IsPayoffMatrix(const Illustration& illustration) {
    return illustration.DebtReductionType() == illustration::kDebtPayoffMatrix;
}

bool Editable(const Illustration& illustration, int field) {
    if (field == 2) return NamesAFile(illustration);
    if (field == 8) return IsPayoffMatrix(illustration);
    return true;
}

std::string YesNo(bool yes) { return yes ? "Y" : "N"; }

void ShowLabelsAndValues(OutputContext& context) {
    ui::Ui& ui = context.ui;
    const Illustration& illustration = context.illustration;
    for (int field = 1; field <= kLastField; ++field) {
        if (field == 8 && !IsPayoffMatrix(illustration)) continue;
        if (field == 2 && !NamesAFile(illustration)) {
            ui.screen.WriteTextAttr(std::string(66, ' '), kLabelColumn, kFileNameRow,
                                    ui.settings.attributes.screen);
            continue;
        }
        ui.screen.WriteText(kFields[field - 1].label, kLabelColumn, RowOf(field));
    }
    ui::ShowFieldValue(ui, ValueText(kDestinationTexts, illustration.PrintDestination()), kValueColumn, 6, 30);
    if (NamesAFile(illustration)) ui::ShowFieldValue(ui, context.fileNameToSave, kValueColumn, kFileNameRow, kFileNameLength);
    ui::ShowFieldValue(ui, ValueText(kBasisTexts, illustration.YearlyBasis()), kValueColumn, 8, 10);
    ui::ShowFieldValue(ui, YesNo(illustration.CumulativeValues()), kValueColumn, 10, 1);
    ui::ShowFieldValue(ui, YesNo(illustration.DollarValues()), kValueColumn, 12, 1);
    ui::ShowFieldValue(ui, ValueText(kDateFormatTexts, illustration.DateFormat()), kValueColumn, 14, 30);
    ui::ShowFieldValue(ui, ValueText(kPagesTexts, illustration.PagesToPrint()), kValueColumn, 16, 30);
    if (IsPayoffMatrix(illustration)) ui::ShowFieldValue(ui, YesNo(illustration.DatesOnAllPages()), kValueColumn, 18, 1);
}

void DrawScreen(OutputContext& context) {
    ui::Ui& ui = context.ui;
    ui.screen.ClearBottomRow();
    ui::DrawMainFrame(ui, "Print Report");
    ui.helpTopicTable.clear();
    for (int field = 1; field <= kLastField; ++field)
        ui.helpTopicTable[field] = kFirstHelpTopic + field - 1;
    ShowLabelsAndValues(context);
    ui::ClearFKeyLabels(ui);
    ui.fkeyLabels[3] = "START PRINT";
    ui.inactiveFKeys = ui::DefaultInactiveFKeys().remove(k::kF4);
    ui::ShowFKeyLine(ui);
}

// A pick list over `texts`; a choice is stored through `store` and shown.
template <std::size_t N, typename Store>
void PickValue(ui::Ui& ui, const std::array<std::string_view, N>& texts, int left, int top,
               int width, std::string_view title, int field, int shownWidth, Store store) {
    const int choice = ui::ShowPickList(ui, {.entries = {texts.begin(), texts.end()},
                                             .title = std::string(title),
                                             .left = left,
                                             .top = top,
                                             .width = width,
                                             .fieldColumn = kValueColumn,
                                             .fieldRow = RowOf(field)});
    if (choice < 1) return;
    store(static_cast<std::int16_t>(choice));
    ui::ShowFieldValue(ui, texts[static_cast<std::size_t>(choice - 1)], kValueColumn, RowOf(field),
                       shownWidth);
}

template <typename Get, typename Set>
void EditYesNo(ui::Ui& ui, int field, std::string_view prompt, Get get, Set set) {
    ui.screen.CentreText(prompt, 24);
    char c = get() ? 'Y' : 'N';
    ui::EditChoice(ui, c, kValueColumn, RowOf(field), "YN");
    set(c == 'Y');
}

void EditFileName(OutputContext& context) {
    ui::Ui& ui = context.ui;
    ui.screen.CentreText("Enter the path and name of the file to save.", 24);
    ui::EditText(ui, context.fileNameToSave, kValueColumn, kFileNameRow, kFileNameLength);
    std::erase(context.fileNameToSave, ' ');
    ui::ShowFieldValue(ui, context.fileNameToSave, kValueColumn, kFileNameRow, kFileNameLength);
}

// Edits one field. A field with nothing to edit returns at once, leaving
// LastKey as it was so that the move goes on past it.
void EditField(OutputContext& context, int field) {
    ui::Ui& ui = context.ui;
    Illustration& illustration = context.illustration;
    switch (field) {
    case 1:
        PickValue(ui, kDestinationTexts, 28, 6, 34, " Destination ", 1, 30,
                  [&](std::int16_t v) { illustration.SetPrintDestination(v); });
        ShowLabelsAndValues(context);
        break;
    case 2:
        if (NamesAFile(illustration)) EditFileName(context);
        break;
    case 3:
        PickValue(ui, kBasisTexts, 28, 8, 13, " Basis ", 3, 10,
                  [&](std::int16_t v) { illustration.SetYearlyBasis(v); });
        break;
    case 4:
        EditYesNo(ui, 4, "Do you want report values to be cumulative values?",
                  [&] { return illustration.CumulativeValues(); }, [&](bool y) { illustration.SetCumulativeValues(y); });
        break;
    case 5:
        EditYesNo(ui, 5, "Do you want report values to be in whole dollars?",
                  [&] { return illustration.DollarValues(); }, [&](bool y) { illustration.SetDollarValues(y); });
        break;
    case 6:
        PickValue(ui, kDateFormatTexts, 58, 1, 15, " Date Format ", 6, 30,
                  [&](std::int16_t v) { illustration.SetDateFormat(v); });
        break;
    case 7:
        PickValue(ui, kPagesTexts, 28, 16, 23, " Pages ", 7, 30,
                  [&](std::int16_t v) { illustration.SetPagesToPrint(v); });
        break;
    case 8:
        if (IsPayoffMatrix(illustration))
            EditYesNo(ui, 8, "Do you want dates and payment amounts on each page?",
                      [&] { return illustration.DatesOnAllPages(); }, [&](bool y) { illustration.SetDatesOnAllPages(y); });
        break;
    default: break;
    }
}

// Up and Down wrap around; Ctrl-Left and Ctrl-Right stay on the field.
ui::NavigationEntry NavigationOf(int field) {
    return ui::NavigationEntry{field == 1 ? kLastField : field - 1,
                               field == kLastField ? 1 : field + 1, field, field};
}

}  // namespace

void RunPrintSettingsScreen(OutputContext& context) {
    ui::Ui& ui = context.ui;
    DrawScreen(context);
    ui.currentField = 1;
    ui.lastKey = 0;
    for (;;) {
        ui.editKeys = ui::DefaultEditKeys();
        ui.exitKeys = ui::DefaultExitKeys() - ui.inactiveFKeys;
        const int field = ui.currentField;
        EditField(context, field);
        ui.screen.ClearRow(24);
        if (field >= 3) context.reportOutdated = true;
        if (ui.lastKey == k::kEsc) break;
        ui::NextField(ui, NavigationOf(field), kLastField);
        // A field with nothing to edit must not hold the cursor, whatever key
        // brought it there.
        if (ui.currentField == field && !Editable(context.illustration, field))
            ui.currentField = field % kLastField + 1;
        if (ui.lastKey == k::kF4) {
            ProduceOutput(context);
            DrawScreen(context);
            ui.currentField = field;
        }
    }
    ui.lastKey = 0;
}

}  // namespace quorvane::output
