/*
 * Finds the current field's help topic (0 when the table has none), opens and closes its window
 * only in help mode, and shows one-line errors in the Error attribute.
 */
#include "ui/editor_help.h"

#include "ui/windows.h"

namespace quorvane::ui {

int CurrentHelpTopic(const Ui& ui) {
    const auto topic = ui.helpTopicTable.find(ui.currentField);
    return topic == ui.helpTopicTable.end() ? 0 : topic->second;
}

void OpenFieldHelp(Ui& ui) {
    if (ui.helpMode) OpenHelpWindow(ui, CurrentHelpTopic(ui));
}

void CloseFieldHelp(Ui& ui) {
    if (ui.helpMode) CloseHelpWindow(ui);
}

void ShowErrorLine(Ui& ui, std::string_view line, int style) {
    ShowMessage(ui, Message{{std::string(line)}}, ui.settings.attributes.error, style);
}

}  // namespace quorvane::ui
