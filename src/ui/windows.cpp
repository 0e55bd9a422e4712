/*
 * Draws the program's shared screen furniture and its pop-up windows onto ui.screen. Message and
 * help windows are sized from their non-empty lines and are placed lower when the cursor row is
 * near the top, higher otherwise. A message window saves the cells under it locally and restores
 * them before it returns. The help window instead keeps its saved cells and rectangle in Ui, so
 * CloseHelpWindow can restore them on a later call. ToggleHelp flips help mode and opens or closes
 * that window to match.
 */
#include "ui/windows.h"

#include <algorithm>
#include <vector>

#include "ui/help_catalogue.h"
#include "ui/keyboard.h"

namespace quorvane::ui {

namespace {
constexpr int kHeadingRow = 2;
constexpr int kPromptRow = 24;
constexpr int kFKeyRow = 25;

// The lines shown are as many as the non-empty ones, taken from the first.
void CountLines(const std::vector<std::string>& lines, int& count, int& longest) {
    // For {" ", "Delete?", " "} the count is 3 and the longest is 7.
    count = 0;
    for (const auto& line : lines)
        if (!line.empty()) ++count;
    longest = 0;
    for (int i = 0; i < count; ++i)
        longest = std::max(longest, static_cast<int>(lines[static_cast<std::size_t>(i)].size()));
}

struct HelpPlacement {
    int topic;
    int top;
    int left;  // 0: centred
};
// Topics with a fixed top row and, where left is non-zero, a fixed left column; HelpRect places
// every other topic by the cursor row.
constexpr HelpPlacement kHelpPlacements[] = {
    {99, 3, 2},    {704, 3, 0},  {705, 3, 0},   {505, 12, 0},   {520, 12, 0}, {523, 2, 0},
    {711, 2, 0},   {701, 14, 0}, {703, 17, 0},  {706, 2, 1},    {712, 2, 2},  {1001, 11, 0},
    {1033, 13, 0},
};
}  // namespace

void DrawMainFrame(Ui& ui, std::string_view heading) {
    RegionBuffer work;
    ui.screen.DrawWindow(work, Rect{2, 23, 1, 80}, ui.settings.attributes.screen, "", 2);
    if (!heading.empty()) {
        const std::string text = " " + std::string(heading) + " ";
        const int length = static_cast<int>(text.size());
        // The heading, padded with a space on each side, is centred without the +1 that
        // CentreColumn adds, and the two bracket characters go just outside it on the frame's top
        // row. "Clients" becomes 9 characters at column 35, with the brackets at columns 34 and
        // 44.
        const int column = (kColumns - length) / 2;
        ui.screen.WriteText("\xB4", column - 1, kHeadingRow);
        ui.screen.WriteText("\xC3", column + length, kHeadingRow);
        ui.screen.WriteTextAttr(text, column, kHeadingRow, ui.settings.attributes.status);
    }
    RefreshStatusBoxes(ui);
    ui.screen.ClearRow(kPromptRow);
}

void ShowFKeyLine(Ui& ui) {
    std::string line;
    for (std::size_t n = 0; n < ui.fkeyLabels.size(); ++n)
        if (!ui.fkeyLabels[n].empty())
            line += "F" + std::to_string(n + 1) + "=" + ui.fkeyLabels[n] + "   ";
    line.resize(std::max<std::size_t>(line.size(), kColumns), ' ');
    ui.screen.ClearRow(kFKeyRow);
    ui.screen.WriteTextAttr(line, 1, kFKeyRow, ui.settings.attributes.fkey);
}

void ClearFKeyLabels(Ui& ui) {
    // Starts at index 1, so the F1 label is kept.
    for (std::size_t n = 1; n < ui.fkeyLabels.size(); ++n) ui.fkeyLabels[n].clear();
}

Rect MessageRect(const Ui& ui, const std::vector<std::string>& lines) {
    int count = 0, longest = 0;
    CountLines(lines, count, longest);
    // A box longest + 6 wide is centred in 80 columns; with longest 20 it spans columns 28 to 53.
    // The count + 3 rows are the two frame rows, the lines and the shadow row.
    const int left = (74 - longest) / 2 + 1;
    // A cursor in rows 1 to 12 puts the window at row 13, otherwise at row 4.
    const int top = ui.screen.CursorRow() <= 12 ? 13 : 4;
    return Rect{top, top + count + 2, left, left + longest + 5};
}

KeyCode ShowMessage(Ui& ui, const Message& message, std::uint8_t attr, int style) {
    ui.screen.SetCursorShape(CursorShape::Hidden);
    int count = 0, longest = 0;
    CountLines(message.lines, count, longest);
    const Rect r = MessageRect(ui, message.lines);
    RegionBuffer saved;
    RegionBuffer work;
    ui.screen.SaveRegion(saved, r);
    ui.screen.DrawShadowWindow(work, r, attr, message.title, style);
    for (int i = 1; i <= count; ++i)
        ui.screen.WriteText(message.lines[static_cast<std::size_t>(i - 1)], r.left + 2, r.top + i);

    // The titles must match exactly, spaces included; "Error" without its spaces gets the alert
    // beep.
    if (message.title == " Error " || message.title == " Warning ")
        ErrorSweep(ui);
    else
        AlertBeep(ui);

    if (message.keys.empty()) {
        WaitForKey(ui);
        // Any key closes the window, and LastKey is reset to 0 rather than left holding that key.
        ui.lastKey = 0;
    } else {
        // An extended key reads as its leading 0 only: its second byte is
        // never taken for a character, so that a function key cannot answer
        // a question (Shift-F6 would otherwise read as "Y") or retry a printer.
        do {
            WaitForKey(ui);
            const platform::KeyEvent k = ui.machine.readKey();
            // The folded key is what is tested against message.keys, so a lower-case key closes
            // the window only when its upper-case form is in the set.
            ui.lastKey = KeyUpCase(CharKey(k.ch));
        } while (!message.keys.contains(ui.lastKey));
    }
    FlushTypeahead(ui);
    ui.screen.RestoreRegion(saved, r);
    // The cursor comes back as an underline, whatever shape it had before.
    ui.screen.SetCursorShape(CursorShape::Underline);
    return ui.lastKey;
}

bool AskYesNo(Ui& ui, std::string_view question) {
    const Message message{{" ", std::string(question), " "}, "", KeySet{'Y', 'N', 'y', 'n'}};
    // The three lines put a blank line above and below the question. Only 'Y' after folding counts
    // as yes.
    return ShowMessage(ui, message, ui.settings.attributes.edit, 2) == 'Y';
}

void WaitYesNo(Ui& ui) {
    for (;;) {
        WaitForKey(ui);
        ui.lastKey = KeyUpCase(ReadKey(ui));
        // Any other key sounds the alert beep and the loop waits again; nothing is drawn.
        if (ui.lastKey == 'Y' || ui.lastKey == 'N') return;
        AlertBeep(ui);
    }
}

void ToggleHelp(Ui& ui) {
    ui.helpMode = !ui.helpMode;
    IdleStep(ui);
    if (ui.helpMode) {
        // The topic comes from the current field; a field with no entry in the table opens topic
        // 0.
        const auto topic = ui.helpTopicTable.find(ui.currentField);
        OpenHelpWindow(ui, topic == ui.helpTopicTable.end() ? 0 : topic->second);
        HelpOnSweep(ui);
    } else {
        CloseHelpWindow(ui);
        HelpOffSweep(ui);
    }
}

Rect HelpRect(int topic, int lineCount, int longest, int cursorRow) {
    // A cursor in rows 1 to 13 puts the window at row 15, otherwise at row 3. A table entry for
    // the topic replaces the top row, and replaces the left column only when its own left is
    // non-zero.
    int top = cursorRow <= 13 ? 15 : 3;
    int left = (74 - longest) / 2 + 1;
    for (const HelpPlacement& p : kHelpPlacements) {
        if (p.topic != topic) continue;
        top = p.top;
        if (p.left != 0) left = p.left;
    }
    return Rect{top, top + lineCount + 2, left, left + longest + 5};
}

void OpenHelpWindow(Ui& ui, int topic) {
    const std::vector<std::string> lines = HelpText(topic);
    int count = 0, longest = 0;
    CountLines(lines, count, longest);
    const Rect r = HelpRect(topic, count, longest, ui.screen.CursorRow());
    // The rectangle and the saved cells are kept in Ui because CloseHelpWindow restores them on a
    // later call.
    ui.helpWindowRect = r;
    RegionBuffer work;
    ui.screen.SaveRegion(ui.helpSaveBuffer, r);
    ui.screen.DrawShadowWindow(work, r, ui.settings.attributes.help, " HELP ", 1);
    for (int i = 1; i <= count; ++i)
        ui.screen.WriteText(lines[static_cast<std::size_t>(i - 1)], r.left + 2, r.top + i);
    ui.helpWindowOpen = true;
}

void CloseHelpWindow(Ui& ui) {
    // With no window open this does nothing, so the saved cells are put back once only.
    if (!ui.helpWindowOpen) return;
    ui.screen.RestoreRegion(ui.helpSaveBuffer, ui.helpWindowRect);
    ui.helpWindowOpen = false;
}

}  // namespace quorvane::ui
