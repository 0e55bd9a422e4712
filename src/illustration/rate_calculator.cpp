#include "illustration/rate_calculator.h"

#include <array>
#include <string>

#include "numbers/numbers.h"
#include "ui/editor.h"
#include "ui/menu.h"
#include "ui/menu_items.h"
#include "ui/windows.h"

namespace quorvane::illustration {

namespace {

struct Compounding {
    std::string_view text;
    int periodsPerYear;
};

constexpr std::array<Compounding, 6> kCompoundings{{
    {"Annual", 1},
    {"Semi-Annual", 2},
    {"Quarterly", 4},
    {"Monthly", 12},
    {"Daily (360)", 360},
    {"Daily (365)", 365},
}};

bool IsCompound(std::int16_t compound) { return compound >= 1 && compound <= 6; }

int PeriodsPerYear(std::int16_t compound) {
    return IsCompound(compound) ? kCompoundings[static_cast<std::size_t>(compound - 1)].periodsPerYear
                                : 1;
}

constexpr int kLeft = 27;
constexpr int kValueColumn = 47;
constexpr int kResultRow = 5;
constexpr int kLastField = 3;
constexpr int kFirstHelpTopic = 1031;

// The window's rows 4..10 in code page 437 double-line characters.
void DrawWindow(ui::Ui& ui) {
    const std::string rule(32, '\xCD');
    const std::string blank(32, ' ');
    const std::array<std::string, 7> rows{
        "\xC9" + rule + "\xBB",
        "\xBA" + blank + "\xBA",
        "\xCC" + rule + "\xB9",
        "\xBA Current Rate    :              \xBA",
        "\xBA Current Compound:              \xBA",
        "\xBA Desired Compound:              \xBA",
        "\xC8" + rule + "\xBC",
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        ui.screen.WriteTextAttr(rows[i], kLeft, 4 + static_cast<int>(i),
                                ui.settings.attributes.screen);
}

void ShowValues(ui::Ui& ui, const CalculatorInputs& inputs) {
    ui::ShowFieldValue(ui, numbers::FormatNumber(inputs.currentRate, 1, 2), kValueColumn, 7, 9);
    ui::ShowFieldValue(ui, CompoundText(inputs.currentCompound), kValueColumn, 8, 12);
    ui::ShowFieldValue(ui, CompoundText(inputs.desiredCompound), kValueColumn, 9, 12);
}

void ShowNewRate(ui::Ui& ui, const CalculatorInputs& inputs) {
    const std::uint8_t attr = ui.settings.attributes.screen;
    ui.screen.WriteTextAttr(std::string(30, ' '), kLeft + 1, kResultRow, attr);
    ui.screen.WriteTextAttr(" New Rate = " + numbers::FormatNumber(ConvertedRate(inputs), 1, 4) + "%   ",
                            kLeft + 1, kResultRow, attr);
}

// A compounding chosen from the pick list; kept when the list is left.
void PickCompound(ui::Ui& ui, std::int16_t& compound, int top, std::string_view title, int row) {
    ui::MenuEntries entries;
    for (const Compounding& compounding : kCompoundings) entries.emplace_back(compounding.text);
    const int choice = ui::ShowPickList(ui, {.entries = entries,
                                             .title = std::string(title),
                                             .left = 59,
                                             .top = top,
                                             .width = 16,
                                             .fieldColumn = kValueColumn,
                                             .fieldRow = row});
    if (choice >= 1) compound = static_cast<std::int16_t>(choice);
    ui::ShowFieldValue(ui, CompoundText(compound), kValueColumn, row, 12);
}

void EditField(ui::Ui& ui, CalculatorInputs& inputs) {
    switch (ui.currentField) {
        case 1:
            ui::ShowPromptLine(ui, "Enter the current interest rate.");
            ui::EditReal(ui, inputs.currentRate, kValueColumn, 7, 7, 4, false);
            break;
        case 2: PickCompound(ui, inputs.currentCompound, 2, " Current Cmpd ", 8); break;
        default: PickCompound(ui, inputs.desiredCompound, 3, " Desired Cmpd ", 9); break;
    }
}

// Up and Down walk the three fields with wrap-around; Ctrl-Left and
// Ctrl-Right stay on the field.
ui::NavigationEntry NavigationOf(int field) {
    const int previous = field == 1 ? kLastField : field - 1;
    const int next = field == kLastField ? 1 : field + 1;
    return {previous, next, field, field};
}

void SetFunctionKeys(ui::Ui& ui) {
    ui::ClearFKeyLabels(ui);
    ui.fkeyLabels[1] = "CALCULATE NEW RATE";
    ui.inactiveFKeys = ui::KeySet::Range(ui::key::kF3, ui::key::kF10);
    ui::ShowFKeyLine(ui);
}

void SetHelpTopics(ui::Ui& ui) {
    ui.helpTopicTable.clear();
    for (int field = 1; field <= kLastField; ++field)
        ui.helpTopicTable[field] = kFirstHelpTopic + field - 1;
}

}  // namespace

std::string_view CompoundText(std::int16_t compound) {
    return IsCompound(compound) ? kCompoundings[static_cast<std::size_t>(compound - 1)].text
                                : std::string_view{};
}

double ConvertedRate(const CalculatorInputs& inputs) {
    if (inputs.currentCompound == inputs.desiredCompound) return inputs.currentRate;
    const double r = inputs.currentRate / 100.0;
    const double mc = PeriodsPerYear(inputs.currentCompound);
    const double md = PeriodsPerYear(inputs.desiredCompound);
    const double x = mc == 1 ? r : mc * (numbers::Power(1.0 + r, 1.0 / mc) - 1.0);
    const double effective = md == 1 ? x : numbers::Power(1.0 + x / md, md) - 1.0;
    return 100.0 * effective;
}

void RunCalculator(ui::Ui& ui, CalculatorInputs& inputs) {
    SetFunctionKeys(ui);
    SetHelpTopics(ui);
    DrawWindow(ui);
    ShowValues(ui, inputs);
    ui.currentField = 1;
    for (;;) {
        ui.editKeys = ui::DefaultEditKeys();
        ui.exitKeys = ui::DefaultExitKeys() - ui.inactiveFKeys;
        EditField(ui, inputs);
        ui.screen.ClearRow(24);
        ui::NextField(ui, NavigationOf(ui.currentField), kLastField);
        if (ui.lastKey == ui::key::kEsc) break;
        if (ui.lastKey == ui::key::kF2) ShowNewRate(ui, inputs);
    }
    ui::ClearFKeyLabels(ui);
    ui::ShowFKeyLine(ui);
    ui.lastKey = 0;
}

}  // namespace quorvane::illustration
