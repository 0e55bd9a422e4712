/*
 * Shows a small window that converts an interest rate from one compounding to another.
 * kCompoundings feeds both pick lists and the periods per year that ConvertedRate uses.
 * RunCalculator draws the frame and binds three form fields directly to the caller's
 * CalculatorInputs, so edits persist between runs. On F2 it writes the converted rate into the
 * frame's blank row.
 */
#include "illustration/rate_calculator.h"

#include <array>
#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "ui/form.h"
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

// A compounding outside 1..6 counts as one period a year, the same as Annual.
int PeriodsPerYear(std::int16_t compound) {
    return IsCompound(compound) ? kCompoundings[static_cast<std::size_t>(compound - 1)].periodsPerYear
                                : 1;
}

constexpr int kLeft = 27;
constexpr int kValueColumn = 47;
// Row 5 is the blank row inside the frame drawn from row 4. The three fields sit on rows 7 to 9,
// level with their labels.
constexpr int kResultRow = 5;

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

void ShowNewRate(ui::Ui& ui, const CalculatorInputs& inputs) {
    const std::uint8_t attr = ui.settings.attributes.screen;
    // The row is blanked first so that a shorter result leaves nothing of the previous one behind.
    ui.screen.WriteTextAttr(std::string(30, ' '), kLeft + 1, kResultRow, attr);
    ui.screen.WriteTextAttr(" New Rate = " + numbers::FormatNumber(ConvertedRate(inputs), 1, 4) + "%   ",
                            kLeft + 1, kResultRow, attr);
}

ui::PickSpec CompoundList(int top, std::string_view title) {
    std::vector<std::string> texts;
    for (const Compounding& compounding : kCompoundings) texts.emplace_back(compounding.text);
    // The two lists differ only in top row and title, so they open one row apart.
    return {.texts = texts, .left = 59, .top = top, .width = 16, .title = std::string(title)};
}

// The rate is drawn with 2 decimals; once edited it stays as its editor
// shows it, with 4.
std::array<ui::FormField, 3> CalculatorFields(CalculatorInputs& inputs) {
    using ui::FormField;
    return {
        FormField{}.At(7, kValueColumn).Help(1031).Prompt("Enter the current interest rate.")
            .Real(7, 4, ui::Bind(inputs.currentRate))
            .Shown([&inputs] { return numbers::FormatNumber(inputs.currentRate, 1, 2); }).Width(9)
            .KeepEditorDisplay(),
        FormField{}.At(8, kValueColumn).Help(1032)
            .Pick(CompoundList(2, " Current Cmpd "), ui::Bind(inputs.currentCompound)).Width(12),
        FormField{}.At(9, kValueColumn).Help(1033)
            .Pick(CompoundList(3, " Desired Cmpd "), ui::Bind(inputs.desiredCompound)).Width(12),
    };
}

void SetFunctionKeys(ui::Ui& ui) {
    ui::ClearFKeyLabels(ui);
    ui.fkeyLabels[1] = "CALCULATE NEW RATE";
    // Only F2 is labelled, and F3 to F10 are marked inactive.
    ui.inactiveFKeys = ui::KeySet::Range(ui::key::kF3, ui::key::kF10);
    ui::ShowFKeyLine(ui);
}

}  // namespace

std::string_view CompoundText(std::int16_t compound) {
    return IsCompound(compound) ? kCompoundings[static_cast<std::size_t>(compound - 1)].text
                                : std::string_view{};
}

double ConvertedRate(const CalculatorInputs& inputs) {
    // Equal compoundings return the typed rate unchanged, including when both values lie outside
    // 1..6.
    if (inputs.currentCompound == inputs.desiredCompound) return inputs.currentRate;
    const double r = inputs.currentRate / 100.0;
    const double mc = PeriodsPerYear(inputs.currentCompound);
    const double md = PeriodsPerYear(inputs.desiredCompound);
    // Example: 18 percent Annual converted to Monthly gives x = 0.18, then (1 + 0.18/12)^12 - 1 =
    // 1.015^12 - 1 ≈ 0.1956, which is about 19.56 percent.
    const double x = mc == 1 ? r : mc * (numbers::Power(1.0 + r, 1.0 / mc) - 1.0);
    const double effective = md == 1 ? x : numbers::Power(1.0 + x / md, md) - 1.0;
    return 100.0 * effective;
}

void RunCalculator(ui::Ui& ui, CalculatorInputs& inputs) {
    SetFunctionKeys(ui);
    DrawWindow(ui);
    const auto fields = CalculatorFields(inputs);
    ui::DrawFormFields(ui, fields);
    ui::FormHooks hooks;
    // F2 only redraws the result, and the hook returns false for every key, F2 included.
    hooks.onKey = [&](ui::KeyCode key) {
        if (key == ui::key::kF2) ShowNewRate(ui, inputs);
        return false;
    };
    ui::RunForm(ui, fields, hooks);
    // The labels are cleared so that the caller's screen does not keep the calculator's F2 label.
    ui::ClearFKeyLabels(ui);
    ui::ShowFKeyLine(ui);
}

}  // namespace quorvane::illustration
