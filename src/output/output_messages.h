// The progress line and the file error windows shared by the outputs.
#pragma once

#include <string>

#include "ui/ui.h"

namespace quorvane::output {

// "    Printing is  50.00 percent complete.    " centred on row 14.
void ShowPercentComplete(ui::Ui& ui, int line, int lineCount);

// "Invalid Save File Name Specified."
void ShowInvalidFileName(ui::Ui& ui);
// The two-line warning of a failed write or close.
void ShowDiskFullWarning(ui::Ui& ui);
// "No File Name Specified."
void ShowNoFileName(ui::Ui& ui);
// The report's file name names one of the program's own files.
void ShowProgramFileRefused(ui::Ui& ui, const std::string& fileName);

}  // namespace quorvane::output
