/*
 * Shows the report print settings as an eight-field form and runs it until Esc.
 * PrintSettingsFields binds each field to a getter/setter pair of the Illustration, or to the
 * context's file name, and the form writes each edit through at once. The form's hooks redraw the
 * fields after field 1 changes and mark the report outdated after later fields. F4 calls
 * ProduceOutput and then draws the screen again. The field lambdas hold references to the context,
 * so the field array must not outlive it.
 */
#include "output/print_settings_screen.h"

#include <array>
#include <string>

#include "config/model/print_settings_texts.h"
#include "ui/form.h"
#include "ui/windows.h"

namespace quorvane::output {

namespace {

namespace k = ui::key;
using illustration::Illustration;

constexpr int kLabelColumn = 13;
constexpr int kValueColumn = 33;
// The number of entries PrintSettingsFields returns, and so the size of the Fields array.
constexpr int kLastField = 8;

// The file name row applies only to the two file destinations; for the screen or the printer it is
// hidden.
bool NamesAFile(const Illustration& illustration) {
    const std::int16_t destination = illustration.PrintDestination();
    return destination == kToAsciiFile || destination == kToCodedFile;
}

// A value table as a pick list at the given place.
template <std::size_t N>
ui::PickSpec PickOf(const std::array<std::string_view, N>& texts, int left, int top, int width,
                    std::string_view title) {
    // The pick list copies the text table, so the texts shown and the stored value share one
    // order.
    return {.texts = {texts.begin(), texts.end()},
            .left = left,
            .top = top,
            .width = width,
            .title = std::string(title)};
}

using Fields = std::array<ui::FormField, kLastField>;

Fields PrintSettingsFields(OutputContext& context) {
    using ui::FormField;
    using ui::Bind;
    using ui::BindYesNo;
    Illustration& illustration = context.illustration;
    // Every field puts its value at column 33 and its label at column 13 on the same row, with its
    // own help topic.
    const auto field = [](int row, std::string_view label, int helpTopic) {
        return FormField{}.At(row, kValueColumn).Label(kLabelColumn, label).Help(helpTopic);
    };
    // Rows 9, 11, 13, 15 and 17 stay empty. The Date Format list opens near the top right (left
    // 58, top 1) rather than beside its row.
    return {
        field(6, "Print Destination :", 701)
            .Pick(PickOf(kDestinationTexts, 28, 6, 34, " Destination "),
                  Bind(illustration, &Illustration::PrintDestination, &Illustration::SetPrintDestination))
            .Width(30),
        field(7, "File Name To Save :", 702)
            .Prompt("Enter the path and name of the file to save.")
            .Text(kFileNameLength, Bind(context.fileNameToSave))
            .AfterEdit([&context](ui::Ui&) { std::erase(context.fileNameToSave, ' '); })
            .AppliesWhen([&illustration] { return NamesAFile(illustration); }),
        field(8, "Yearly Basis      :", 703)
            .Pick(PickOf(kBasisTexts, 28, 8, 13, " Basis "),
                  Bind(illustration, &Illustration::YearlyBasis, &Illustration::SetYearlyBasis))
            .Width(10),
        field(10, "Cumulative Values :", 704)
            .Prompt("Do you want report values to be cumulative values?")
            .YesNo(BindYesNo(illustration, &Illustration::CumulativeValues, &Illustration::SetCumulativeValues)),
        field(12, "Dollar Values     :", 705)
            .Prompt("Do you want report values to be in whole dollars?")
            .YesNo(BindYesNo(illustration, &Illustration::DollarValues, &Illustration::SetDollarValues)),
        field(14, "Date Format       :", 706)
            .Pick(PickOf(kDateFormatTexts, 58, 1, 15, " Date Format "),
                  Bind(illustration, &Illustration::DateFormat, &Illustration::SetDateFormat))
            .Width(30),
        field(16, "Pages To Print    :", 707)
            .Pick(PickOf(kPagesTexts, 28, 16, 23, " Pages "),
                  Bind(illustration, &Illustration::PagesToPrint, &Illustration::SetPagesToPrint))
            .Width(30),
        field(18, "Dates On All Pages:", 708)
            .Prompt("Do you want dates and payment amounts on each page?")
            .YesNo(BindYesNo(illustration, &Illustration::DatesOnAllPages, &Illustration::SetDatesOnAllPages))
            .AppliesWhen([&illustration] { return illustration.IsDebtPayoffMatrix(); }),
    };
}

// Output draws its own frames, so this is called again after each F4.
void DrawScreen(ui::Ui& ui, const Fields& fields) {
    ui.screen.ClearBottomRow();
    ui::DrawMainFrame(ui, "Print Report");
    ui::DrawFormFields(ui, fields);
    ui::ClearFKeyLabels(ui);
    // F4 becomes the only key taken out of the default inactive set, and its label sits at index
    // 3.
    ui.fkeyLabels[3] = "START PRINT";
    ui.inactiveFKeys = ui::DefaultInactiveFKeys().remove(k::kF4);
    ui::ShowFKeyLine(ui);
}

}  // namespace

void RunPrintSettingsScreen(OutputContext& context) {
    ui::Ui& ui = context.ui;
    const Fields fields = PrintSettingsFields(context);
    DrawScreen(ui, fields);
    ui::FormHooks hooks;
    // A field numbered 3 or higher marks the report outdated, so the next F4 formats it again
    // before output.
    hooks.afterField = [&](int field) {
        // The destination shows or hides the file name row.
        if (field == 1) ui::DrawFormFields(ui, fields);
        if (field >= 3) context.reportOutdated = true;
    };
    // Every key, F4 included, returns false to RunForm.
    hooks.onKey = [&](ui::KeyCode key) {
        if (key != k::kF4) return false;
        ProduceOutput(context);
        DrawScreen(ui, fields);
        return false;
    };
    ui::RunForm(ui, fields, hooks);
}

}  // namespace quorvane::output
