/*
 * Writes the report output's progress line and its error messages; each error is one message in
 * the error colours, shown through ShowMessage with the same last argument of 1.
 */
#include "output/output_messages.h"

#include <string>
#include <utility>
#include <vector>

#include "numbers/numbers.h"
#include "ui/windows.h"

namespace quorvane::output {

namespace {
constexpr int kPercentRow = 14;

void ShowError(ui::Ui& ui, std::vector<std::string> lines) {
    ui::ShowMessage(ui, ui::Message{std::move(lines)}, ui.settings.attributes.error, 1);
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

// The file name stands on a line of its own above the two lines that explain the refusal.
void ShowProgramFileRefused(ui::Ui& ui, const std::string& fileName) {
    ShowError(ui, {fileName, "is one of the program's own files.  The report was not",
                   "written; choose another Save File Name."});
}

}  // namespace quorvane::output
