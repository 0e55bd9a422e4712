// Report Printing Defaults: the print settings every run starts with.
#include <array>
#include <string>
#include <vector>

#include "config/form_leaving.h"
#include "config/model/print_settings_texts.h"
#include "ui/form.h"
#include "ui/scoped_state.h"
#include "ui/windows.h"

namespace quorvane::config {

namespace {

constexpr int kLabelColumn = 2;
constexpr int kValueColumn = 33;
// The help topic of every item except Date Format, which uses the topic below instead.
constexpr int kReportDefaultTopic = 710;
constexpr int kDateFormatTopic = 712;

// Copies the views into owned strings for the pick list.
std::vector<std::string> PickTexts(std::span<const std::string_view> texts) {
    return {texts.begin(), texts.end()};
}

// A default edited in the record itself.
template <typename T>
ui::Binding<T> BindDefault(ConfigRecord& record, T ReportDefaults::*member) {
    // The getter reads the member from the record each time. The setter copies the whole
    // ReportDefaults, changes one member and writes it back through setReportDefaults. Both
    // capture the record by reference, so it must outlive the fields.
    return ui::Binding<T>{[&record, member] { return record.reportDefaults().*member; },
                          [&record, member](const T& value) {
                              ReportDefaults defaults = record.reportDefaults();
                              defaults.*member = value;
                              record.setReportDefaults(defaults);
                          }};
}

// A Y/N field over a bool member, built from the same getter and setter pair.
ui::Binding<char> BindDefaultYesNo(ConfigRecord& record, bool ReportDefaults::*member) {
    const ui::Binding<bool> flag = BindDefault(record, member);
    return ui::BindYesNo(flag.get, flag.set);
}

ui::FormField Item(int row, std::string_view label) {
    // Every item puts its label at column 2 and its value at column 33, with the default help
    // topic. A later Help call on the item replaces that topic.
    return ui::FormField{}.At(row, kValueColumn).Label(kLabelColumn, label).Help(kReportDefaultTopic);
}

std::array<ui::FormField, 7> DefaultsForm(ConfigRecord& record) {
    return {
        Item(6, "           Print Destination :")
            .Pick({PickTexts(kDestinationTexts), 28, 6, 34, " Destination "},
                  BindDefault(record, &ReportDefaults::printDestination)),
        Item(8, "           Yearly Basis      :")
            .Pick({PickTexts(kBasisTexts), 28, 8, 13, " Basis "},
                  BindDefault(record, &ReportDefaults::yearlyBasis)),
        Item(10, "           Cumulative Values :")
            .Prompt("Do you want report values to be cumulative values?")
            .YesNo(BindDefaultYesNo(record, &ReportDefaults::cumulativeValues)),
        Item(12, "           Dollar Values     :")
            .Prompt("Do you want report values to be in whole dollars?")
            .YesNo(BindDefaultYesNo(record, &ReportDefaults::dollarValues)),
        Item(14, "           Date Format       :")
            .Help(kDateFormatTopic)
            .Pick({PickTexts(kDateFormatTexts), 48, 1, 15, " Date Format "},
                  BindDefault(record, &ReportDefaults::dateFormat)),
        Item(16, "           Pages To Print    :")
            .Pick({PickTexts(kPagesTexts), 28, 16, 23, " Pages "},
                  BindDefault(record, &ReportDefaults::pagesToPrint)),
        Item(18, "           Dates On All Pages:")
            .Prompt("Do you want dates and payment amounts on each page?")
            .YesNo(BindDefaultYesNo(record, &ReportDefaults::datesOnAllPages)),
    };
}

}  // namespace

void RunReportPrintingDefaults(ConfigurationContext& context) {
    ui::Ui& ui = context.ui;
    // The key sets are put back when the form returns.
    const ui::ScopedKeySets keySets(ui);
    const auto fields = DefaultsForm(context.configuration.record);
    ui::DrawMainFrame(ui, "Report Printing Defaults");
    ui::DrawFormFields(ui, fields);
    ui::ClearFKeyLabels(ui);
    // The inactive function keys are set only after the labels are cleared.
    ui.inactiveFKeys = ui::DefaultInactiveFKeys();
    ui::RunForm(ui, fields);
    // Edits went straight into the configuration record as they were made. What happens to them on
    // leaving is up to LeaveConfigurationForm.
    LeaveConfigurationForm(context, ConfigForm::ReportDefaults);
}

}  // namespace quorvane::config
