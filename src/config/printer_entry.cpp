/*
 * Builds and runs two forms. The printer-entry form binds each field to a getter and setter of a
 * PrinterDefinition, so every accepted edit goes straight into that definition's bytes; nothing is
 * saved here and the caller keeps the result. The printer-parameters form binds to the fields of
 * Configuration::printing and, once the form ends, writes the PrinterParameters part of the
 * configuration file. Both show only the help key on the function-key line.
 */
#include "config/printer_entry.h"

#include <array>
#include <string>

#include "config/configuration_file.h"
#include "ui/form.h"
#include "ui/scoped_state.h"
#include "ui/windows.h"

namespace quorvane::config {

namespace {

constexpr int kLabelColumn = 2;
// The name field is 50 wide, while the record holds up to 60 name characters.
constexpr int kNameWidth = 50;
// Equal to PrinterDefinition::kCodeCapacity, the room each code has in the record.
constexpr int kCodeWidth = 40;

// Each read and write goes through the definition, so the form always shows and changes the record
// bytes themselves. The captured reference must outlive the field.
ui::Binding<std::string> BindName(PrinterDefinition& p) {
    return {[&p] { return p.name(); }, [&p](const std::string& s) { p.setName(s); }};
}

ui::Binding<std::string> BindCode(PrinterDefinition& p, PrinterCode which) {
    // which is captured by value, so one helper can serve all ten codes.
    return {[&p, which] { return p.code(which); }, [&p, which](const std::string& s) { p.setCode(which, s); }};
}

ui::FormField CodeField(PrinterDefinition& p, PrinterCode which, int row, int column, std::string_view label,
                        std::string_view prompt, int help) {
    return ui::FormField{}.At(row, column).Label(kLabelColumn, label).Prompt(prompt).Help(help).Text(
        kCodeWidth, BindCode(p, which));
}

// The fields follow record order, with the condensed pitch between the condensed and bold codes as
// in the bytes. Rows 5, 9 and 14 stay free for the group headings drawn by EditPrinterDefinition.
std::vector<ui::FormField> DefinitionFields(PrinterDefinition& p) {
    using C = PrinterCode;
    return {
        ui::FormField{}.At(4, 23).Label(kLabelColumn, "      Printer Name :")
            .Prompt("Enter the name of the printer.").Help(23).Text(kNameWidth, BindName(p)),
        CodeField(p, C::SixLpi, 7, 27, "            6 LPI Code :",
                  "Enter the printer code for setting the printer to print six lines per inch.", 24),
        CodeField(p, C::EightLpi, 8, 27, "            8 LPI Code :",
                  "Enter the printer code for setting the printer to print 8 lines per inch.", 25),
        CodeField(p, C::NormalPrint, 11, 35, "    Normal Print Code (10 CPI) :",
                  "Enter the printer code which sets the printer to print 10 characters per inch.", 26),
        CodeField(p, C::CondensedPrint, 12, 35, "    Condensed Print Code       :",
                  "Enter the printer code to make the printer print in a condensed pitch.", 27),
        ui::FormField{}.At(13, 35).Label(kLabelColumn, "         CPI of Condensed Print     :")
            .Prompt("Enter the actual pitch of the condensed print code.").Help(28)
            .Real(5, 2, {[&p] { return p.condensedCpi(); }, [&p](const double& v) { p.setCondensedCpi(v); }}),
        CodeField(p, C::BoldOn, 16, 34, "    Bold On Print Code        :",
                  "Enter the printer code that makes the printer print in bold face.", 29),
        CodeField(p, C::BoldOff, 17, 34, "    Bold Off Print Code       :",
                  "Enter the printer code that makes the printer turn off the bold face.", 30),
        CodeField(p, C::UnderlineOn, 18, 34, "    Underline On Print Code   :",
                  "Enter the printer code that makes the printer turn underlining on.", 31),
        CodeField(p, C::UnderlineOff, 19, 34, "    Underline Off Print Code  :",
                  "Enter the printer code that makes the printer turn underlining off.", 32),
        CodeField(p, C::Initialization, 20, 34, "    Initialization Print Code :",
                  "Enter any printer initialazation code desired.", 33),
        CodeField(p, C::Termination, 21, 34, "    Termination Print Code    :",
                  "Enter any printer termination code desired.", 34),
        ui::FormField{}.At(22, 34).Label(kLabelColumn, "    Use Form Feed             :")
            .Prompt("Do you wish to use the Form Feed Command? (Y/N)").Help(66)
            .YesNo(ui::BindYesNo([&p] { return p.useFormFeed(); }, [&p](bool y) { p.setUseFormFeed(y); })),
    };
}

ui::Binding<char> BindFlag(bool& flag) {
    return ui::BindYesNo([&flag] { return flag; }, [&flag](bool y) { flag = y; });
}

// Each field is bound to a member of p, so edits land in the configuration's PrintParameters. The
// port pick list offers LPT1 to LPT3 for printerPort.
std::vector<ui::FormField> ParameterFields(PrintParameters& p) {
    constexpr int kColumn = 31;
    return {
        ui::FormField{}.At(6, kColumn).Label(kLabelColumn, "      Use 8 Lines Per Inch :")
            .Prompt("Do you wish to use 8 lines per inch Line Spacing? (Y/N)").Help(200)
            .YesNo(BindFlag(p.use8LinesPerInch)),
        ui::FormField{}.At(8, kColumn).Label(kLabelColumn, "      Top Margin           :")
            .Prompt("Enter the number of lines to use for a top margin.").Help(201)
            .Integer(1, ui::Bind(p.topMargin)),
        ui::FormField{}.At(10, kColumn).Label(kLabelColumn, "      Left Margin          :")
            .Prompt("Enter the number of spaces to use as a left margin.").Help(202)
            .Integer(1, ui::Bind(p.leftMargin)),
        ui::FormField{}.At(12, kColumn).Label(kLabelColumn, "      Pause After Each Page:")
            .Prompt("Do you pause after each printed page? (Y/N)").Help(203)
            .YesNo(BindFlag(p.pauseAfterEachPage)),
        ui::FormField{}.At(14, kColumn).Label(kLabelColumn, "      Use IBM Graphics     :")
            .Prompt("Can your printer print IBM graphic chars? (Y/N)").Help(204)
            .YesNo(BindFlag(p.useIbmGraphics)),
        ui::FormField{}.At(16, kColumn).Label(kLabelColumn, "      Printer Port         :").Help(205)
            .Pick(ui::PickSpec{{"LPT1", "LPT2", "LPT3"}, 36, 16, 9, " LPT # "}, ui::Bind(p.printerPort)),
        ui::FormField{}.At(18, kColumn).Label(kLabelColumn, "      Bypass Printer Check :")
            .Prompt("Do you want to bypass the printer error checking? (Y/N)").Help(206)
            .YesNo(BindFlag(p.bypassPrinterCheck)),
    };
}

// Only F1=HELP on the function-key line; F2 to F10 do nothing.
void OnlyHelpKey(ui::Ui& ui) {
    ui::ClearFKeyLabels(ui);
    ui.inactiveFKeys = ui::DefaultInactiveFKeys();
}

}  // namespace

// Edits go into printer only; saving it anywhere is left to the caller. The three headings are
// written before the fields are drawn.
void EditPrinterDefinition(ui::Ui& ui, PrinterDefinition& printer) {
    const ui::ScopedKeySets keys(ui);
    OnlyHelpKey(ui);
    ui::DrawMainFrame(ui, "Printer Entry");
    ui.screen.WriteText("                                Line Spacing", kLabelColumn, 6);
    ui.screen.WriteText("                                   Pitch", kLabelColumn, 10);
    ui.screen.WriteText("                           Other Printer Features", kLabelColumn, 15);
    const std::vector<ui::FormField> fields = DefinitionFields(printer);
    ui::DrawFormFields(ui, fields);
    ui::RunForm(ui, fields);
}

void EditPrinterParameters(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder) {
    {
        const ui::ScopedKeySets keys(ui);
        OnlyHelpKey(ui);
        ui::DrawMainFrame(ui, "Printer Parameters Entry");
        const std::vector<ui::FormField> fields = ParameterFields(config.printing);
        ui::DrawFormFields(ui, fields);
        ui::RunForm(ui, fields);
    }
    ui::DrawMainFrame(ui, "");
    // Written whenever the form ends, even with nothing changed. Only the PrinterParameters
    // ranges, bytes 501 to 507 and 725 to 727, are named for the save.
    SaveConfiguration(ui, config, folder, ConfigForm::PrinterParameters);
    ui.screen.ClearBottomRow();
}

}  // namespace quorvane::config
