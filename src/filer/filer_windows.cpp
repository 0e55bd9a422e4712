/*
 * Builds and shows the filer's message windows. FileProblemLines makes three lines of at most 70
 * characters each, and AfterFailure picks the outcome line from the error's flags.
 */
#include "filer/filer_windows.h"

#include "ui/windows.h"

namespace quorvane::filer {

namespace {

// Lines longer than this would not fit the message window on the screen.
constexpr std::size_t kLongestLine = 70;

std::string Fitted(std::string line) {
    // A 90-character line comes out as its first 70 characters.
    if (line.size() > kLongestLine) line.resize(kLongestLine);
    return line;
}

}  // namespace

void ShowFilerError(ui::Ui& ui, const std::vector<std::string>& lines) {
    ui::ShowMessage(ui, ui::Message{lines}, ui.settings.attributes.error, 1);
}

void ShowFilerWarning(ui::Ui& ui, const std::vector<std::string>& lines) {
    ui::ShowMessage(ui, ui::Message{lines, " Warning "}, ui.settings.attributes.error, 1);
}

std::vector<std::string> FileProblemLines(std::string_view headline, const platform::FileError& error,
                                          std::string_view outcome) {
    platform::FileError shown = error;
    // Only the file name is kept, so a deep folder path does not use up the line.
    shown.path = error.path.filename();
    return {Fitted(std::string(headline)), Fitted(shown.describe()), Fitted(std::string(outcome))};
}

std::string_view AfterFailure(const platform::FileError& error, std::string_view kept, std::string_view unconfirmed,
                              std::string_view damaged) {
    // An error that changed nothing leaves the file as it was, whatever step it came from.
    if (!error.changed) return kept;
    return error.step == platform::FileStep::Sync ? unconfirmed : damaged;
}

}  // namespace quorvane::filer
