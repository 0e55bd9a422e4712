// The main frame, the function-key line, the message window (the program's
// one channel for errors, warnings and questions) and the help window.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/ui.h"

namespace quorvane::ui {

void DrawMainFrame(Ui& ui, std::string_view heading);
void ShowFKeyLine(Ui& ui);
void ClearFKeyLabels(Ui& ui);

// What one message window shows and which keys close it.
struct Message {
    explicit Message(std::vector<std::string> messageLines, std::string windowTitle = " Error ",
                     KeySet closingKeys = {})
        : lines(std::move(messageLines)), title(std::move(windowTitle)), keys(std::move(closingKeys)) {}

    std::vector<std::string> lines;  // line 1 first
    std::string title;
    KeySet keys;  // empty: any key closes the window
};

// Opens the window over the message's lines in `attr` and frame `style` and
// waits for a closing key: any key when the message has no keys (LastKey
// := 0), otherwise one of its keys, folded to upper case and left in
// LastKey. An " Error " or " Warning " title sounds the error sweep, any
// other the alert beep. Returns LastKey.
KeyCode ShowMessage(Ui& ui, const Message& message, std::uint8_t attr, int style);
// The rectangle (shadow included) ShowMessage saves for these lines.
Rect MessageRect(const Ui& ui, const std::vector<std::string>& lines);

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
