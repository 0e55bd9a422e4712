#include <string>

#include "filer/filer_menu.h"
#include "filer/filer_windows.h"
#include "ui/keyboard.h"
#include "ui/windows.h"

namespace quorvane::filer {

namespace {

constexpr std::string_view kNotSaved = "The client was not saved; the client file is kept as it was.";

// The " CLIENT MATCH " question; true for Y.
bool ConfirmReplace(ui::Ui& ui, const std::string& name) {
    const ui::ScopedWindow window(ui, ui::Rect{7, 18, 9, 72}, ui.settings.attributes.error, 1, " CLIENT MATCH ");
    ui.screen.CentreText(name + " already exists.", 9);
    ui.screen.WriteText("Do you wish to replace the existing client info? (Y/N)", 11, 12);
    ui::ErrorSweep(ui);
    ui::WaitYesNo(ui);
    return ui.lastKey == 'Y';
}

ui::StatusWindow SavingWindow(ui::Ui& ui) {
    return ui::StatusWindow(ui, ui::Rect{10, 15, 28, 47}, ui.settings.attributes.help, "Saving Client", 30, 12);
}

void Replace(FilerContext& context, std::size_t recordNumber, const ClientRecord& record) {
    platform::FileStatus written = platform::Done{};
    {
        const ui::StatusWindow saving = SavingWindow(context.ui);
        written = context.clients.ReplaceClient(recordNumber, record);
    }
    if (!written)
        ShowFilerError(context.ui, FileProblemLines("The client could not be saved.", written.error(),
                                                    "The client saved before under this name is kept."));
}

void SaveNew(FilerContext& context, const ClientRecord& record) {
    ui::Ui& ui = context.ui;
    if (context.clients.index().full()) {
        ShowFilerError(ui, {"The client file already holds " + std::to_string(kMaxClients) +
                                " clients, as many as it can keep.",
                            "Delete some clients before saving a new one."});
        return;
    }
    SaveResult result;
    {
        const ui::StatusWindow saving = SavingWindow(ui);
        result = context.clients.SaveNewClient(record);
    }
    if (result.outcome == SaveOutcome::Failed)
        ShowFilerError(ui, FileProblemLines("The client could not be saved.", *result.error,
                                            "The clients saved before are kept as they were."));
}

}  // namespace

void SaveCurrentClient(FilerContext& context) {
    ui::Ui& ui = context.ui;
    const ui::HiddenCursor hidden(ui);
    // Without the names already saved a save could duplicate one of them.
    if (!context.clients.loaded() && LoadClientIndexFor(context, kNotSaved) == IndexState::Unreadable) return;

    const ClientRecord record = context.illustration.CopyBlockOut();
    const std::string name = ClientName(record);
    const std::optional<std::size_t> match = context.clients.FindClient(name);
    if (!match) {
        SaveNew(context, record);
        return;
    }
    if (!ConfirmReplace(ui, name)) return;
    const int recordNumber = context.clients.index().entry(*match).recordNumber;
    Replace(context, static_cast<std::size_t>(recordNumber), record);
}

}  // namespace quorvane::filer
