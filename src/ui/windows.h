// The main frame, the function-key line, the message window (the program's
// one channel for errors, warnings and questions) and the help window.
#pragma once

#include <string_view>

#include "ui/ui.h"

namespace quorvane::ui {

void DrawMainFrame(Ui& ui, std::string_view heading);
void ShowFKeyLine(Ui& ui);
void ClearFKeyLabels(Ui& ui);

// Opens the window over MessageLines, waits for a closing key (any key when
// MessageKeys is empty, LastKey := 0; otherwise a key of MessageKeys folded
// to upper case, left in LastKey) and resets title, keys and lines.
void ShowMessage(Ui& ui, std::uint8_t attr, int style);
// The rectangle (shadow included) ShowMessage saves for the current lines.
Rect MessageRect(const Ui& ui);

// Asks a yes/no question in the message window (no title, single frame,
// the Edit attribute, the question between two blank lines). True for Y or y;
// LastKey holds the answer folded to upper case.
bool AskYesNo(Ui& ui, std::string_view question);

// Waits for Y or N in either case and leaves it upper-case in LastKey.
void WaitYesNo(Ui& ui);

void ToggleHelp(Ui& ui);
void OpenHelpWindow(Ui& ui, int topic);
void CloseHelpWindow(Ui& ui);
// The rectangle OpenHelpWindow uses for a topic of the given lines.
Rect HelpRect(int topic, int lineCount, int longest, int cursorRow);

}  // namespace quorvane::ui
