// Miscellaneous Configuration Entry: the permanent report header lines and
// the program's switches.
#include <array>

#include "config/form_leaving.h"
#include "ui/form.h"
#include "ui/scoped_state.h"
#include "ui/windows.h"

namespace quorvane::config {

namespace {

// The same 70 characters of room that each header line has in the configuration record, so a line
// typed here never needs more space than the file keeps for it.
constexpr int kHeaderLength = 70;
// All three header lines share this help topic; the four switches use topics 301 to 304.
constexpr int kHeaderTopic = 300;
constexpr int kSwitchLabelColumn = 5;
constexpr int kSwitchColumn = 28;

ui::FormField HeaderLine(int line, std::string_view number, std::string_view prompt, std::string& text) {
    return ui::FormField{}
        .At(4 + line, 7)
        .Label(4, number)
        .Prompt(prompt)
        .Help(kHeaderTopic)
        .Text(kHeaderLength, ui::Bind(text));
}

// All four switches answer at column 28, with labels from column 5, on the even rows 10 to 16.
ui::FormField Switch(int row, std::string_view label, std::string_view prompt, int topic,
                     ui::Binding<char> binding) {
    return ui::FormField{}
        .At(row, kSwitchColumn)
        .Label(kSwitchLabelColumn, label)
        .Prompt(prompt)
        .Help(topic)
        .YesNo(std::move(binding));
}

// The lambdas hold a reference to flag, so the field must not outlive the bool it edits.
ui::Binding<char> BindFlag(bool& flag) {
    return ui::BindYesNo([&flag] { return flag; }, [&flag](bool on) { flag = on; });
}

// The fields capture references into ui.settings and configuration, so they are valid only while
// both live. The header lines are edited in configuration.printing, Bypass Logo directly in the
// record, and sound and the two erase switches in the toolkit settings.
std::array<ui::FormField, 7> MiscellaneousForm(ui::Ui& ui, Configuration& configuration) {
    auto& lines = configuration.printing.headerLines;
    ConfigRecord& record = configuration.record;
    ui::ToolkitSettings& settings = ui.settings;
    return {
        HeaderLine(1, "1.", "Enter Header Line #1", lines[0]),
        HeaderLine(2, "2.", "Enter Header Line #2", lines[1]),
        HeaderLine(3, "3.", "Enter Header Line #3", lines[2]),
        // The answer silences or restores the sound effects at once.
        Switch(10, "Turn Sound Off       :", "Do you wish to turn the sound effects off? (Y/N)", 301,
               ui::BindYesNo([&settings] { return !settings.soundOn; },
                             [&settings](bool off) { settings.soundOn = !off; })),
        Switch(12, "Bypass Logo at Start :", "Do you wish to bypass the logo when the program starts? (Y/N)",
               302,
               ui::BindYesNo([&record] { return record.switchOn(ProgramSwitch::BypassLogo); },
                             [&record](bool on) { record.setSwitch(ProgramSwitch::BypassLogo, on); })),
        Switch(14, "Erase Numeric Fields :",
               "Do you wish Numeric Fields erased when entering new numbers? (Y/N)", 303,
               BindFlag(settings.eraseNumericFields)),
        Switch(16, "Erase Alpha Fields   :", "Do you wish Alpha Fields erased when entering new data? (Y/N)",
               304, BindFlag(settings.eraseAlphaFields)),
    };
}

}  // namespace

// The fields are built before anything is drawn, so DrawFormFields shows the current values.
void RunMiscellaneousItems(ConfigurationContext& context) {
    ui::Ui& ui = context.ui;
    const ui::ScopedKeySets keySets(ui);
    const auto fields = MiscellaneousForm(ui, context.configuration);
    ui::DrawMainFrame(ui, "Miscellaneous Configuration Entry");
    ui.screen.CentreText("Permanent Illustration Header Lines", 4);
    ui::DrawFormFields(ui, fields);
    ui::ClearFKeyLabels(ui);
    ui.inactiveFKeys = ui::DefaultInactiveFKeys();
    ui::RunForm(ui, fields);
    // This runs whenever RunForm returns. The Miscellaneous form's range, bytes 508 to 724, covers
    // the header lines and the four switches.
    LeaveConfigurationForm(context, ConfigForm::Miscellaneous);
}

}  // namespace quorvane::config
