// The help window every field editor, the date editor and the pick list
// keep open for the current field while help mode is on.
#pragma once

#include <string_view>

#include "ui/ui.h"

namespace quorvane::ui {

// The help topic of `ui.currentField` in the screen's topic table; 0 when
// the screen gave the field none.
int CurrentHelpTopic(const Ui& ui);

// Opens the current field's help window when help mode is on.
void OpenFieldHelp(Ui& ui);
// Closes it again when help mode is (still) on.
void CloseFieldHelp(Ui& ui);

// Shows one line in the message window in the Error attribute under the
// " Error " title and waits for any key.
void ShowErrorLine(Ui& ui, std::string_view line, int style);

}  // namespace quorvane::ui
