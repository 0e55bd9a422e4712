#include "output/output_messages.h"

#include "numbers/numbers.h"
#include "ui/windows.h"

namespace quorvane::output {

namespace {
constexpr int kPercentRow = 14;

void ShowError(ui::Ui& ui, std::initializer_list<const char*> lines) {
    std::size_t i = 0;
    for (const char* line : lines) ui.messageLines[i++] = line;
    ui.messageTitle = " Error ";
    ui::ShowMessage(ui, ui.settings.attributes.error, 1);
}
}  // namespace

void ShowPercentComplete(ui::Ui& ui, int line, int lineCount) {
    const double percent = lineCount > 0 ? static_cast<double>(line) / lineCount * 100.0 : 100.0;
    ui.screen.CentreText("    Printing is " + numbers::FormatNumber(percent, 4, 2) +
                             " percent complete.    ",
                         kPercentRow);
    ui.Present();
}

void ShowInvalidFileName(ui::Ui& ui) { ShowError(ui, {"Invalid Save File Name Specified."}); }

void ShowDiskFullWarning(ui::Ui& ui) {
    ShowError(ui, {"WARNING:  An error occurred while attempting to",
                   "save this file to disk.  Your disk may be full."});
}

void ShowNoFileName(ui::Ui& ui) { ShowError(ui, {"No File Name Specified."}); }

}  // namespace quorvane::output
