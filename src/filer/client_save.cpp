/*
 * Saves the Illustration's current block as a client record. SaveCurrentClient brings the index up
 * to date, looks up the record's name, and either appends it through SaveNew or, once the user
 * agrees, overwrites the listed record through Replace. Each save runs inside a status window that
 * is closed before any message is shown. Each SaveResult is turned into words, and AfterFailure
 * chooses what the message says became of the file. A replace whose client another program has
 * deleted can fall back to a new save.
 */
#include <string>

#include "filer/filer_menu.h"
#include "filer/filer_windows.h"
#include "ui/keyboard.h"
#include "ui/windows.h"

namespace quorvane::filer {

namespace {

constexpr std::string_view kNotSaved = "The client was not saved; the client file is kept as it was.";
constexpr std::string_view kUnconfirmed = "The client was saved, but the disk did not confirm it was stored.";

// The " CLIENT MATCH " question; true for Y.
bool ConfirmReplace(ui::Ui& ui, const std::string& name) {
    const ui::ScopedWindow window(ui, ui::Rect{7, 18, 9, 72}, ui.settings.attributes.error, 1, " CLIENT MATCH ");
    ui.screen.CentreText(name + " already exists.", 9);
    ui.screen.WriteText("Do you wish to replace the existing client info? (Y/N)", 11, 12);
    ui::ErrorSweep(ui);
    ui::WaitYesNo(ui);
    // WaitYesNo leaves the answer in ui.lastKey; any key other than 'Y' keeps the existing client.
    return ui.lastKey == 'Y';
}

ui::StatusWindow SavingWindow(ui::Ui& ui) {
    return ui::StatusWindow(ui, ui::Rect{10, 15, 28, 47}, ui.settings.attributes.help, "Saving Client", 30, 12);
}

// Declared ahead of Replace because Replace offers a new save when its client has gone.
void SaveNew(FilerContext& context, const ClientRecord& record);

void Replace(FilerContext& context, std::size_t recordNumber, const ClientRecord& record) {
    ui::Ui& ui = context.ui;
    SaveResult result;
    {
        // The block ends the status window before any message below is drawn.
        const ui::StatusWindow saving = SavingWindow(ui);
        result = context.clients.ReplaceClient(recordNumber, record);
    }
    if (result.outcome == SaveOutcome::Failed) {
        ShowFilerError(ui, FileProblemLines("The client could not be saved.", *result.error,
                                            AfterFailure(*result.error, "The client saved before under this name is kept.",
                                                         kUnconfirmed, "The client's record may be damaged; save it again.")));
        return;
    }
    // Saved needs no message; only Gone goes on to the warning and the offer.
    if (result.outcome != SaveOutcome::Gone) return;
    ShowFilerWarning(ui, {ClientName(record) + " is no longer in the client file:",
                          "another program has deleted it since the list was read."});
    if (ui::AskYesNo(ui, "Save it as a new client? (Y/N)")) SaveNew(context, record);
}

void ShowFull(ui::Ui& ui) {
    ShowFilerError(ui, {"The client file already holds " + std::to_string(kMaxClients) +
                            " clients, as many as it can keep.",
                        "Delete some clients before saving a new one."});
}

void SaveNew(FilerContext& context, const ClientRecord& record) {
    ui::Ui& ui = context.ui;
    // Checked before the status window so a full index is reported without drawing it; the store
    // checks again, and the disk can also report itself full.
    if (context.clients.index().full()) {
        ShowFull(ui);
        return;
    }
    SaveResult result;
    {
        const ui::StatusWindow saving = SavingWindow(ui);
        result = context.clients.SaveNewClient(record);
    }
    if (result.outcome == SaveOutcome::IndexFull) ShowFull(ui);
    if (result.outcome == SaveOutcome::Failed)
        ShowFilerError(ui, FileProblemLines("The client could not be saved.", *result.error,
                                            AfterFailure(*result.error, "The clients saved before are kept as they were.",
                                                         kUnconfirmed,
                                                         "The client file may end in part of a record; save again.")));
}

}  // namespace

void SaveCurrentClient(FilerContext& context) {
    ui::Ui& ui = context.ui;
    const ui::HiddenCursor hidden(ui);
    // Without the names saved by now (by this program or another) a save
    // could duplicate one of them.
    if (LoadClientIndexFor(context, kNotSaved) == IndexState::Unreadable) return;

    const ClientRecord record = context.illustration.CopyBlockOut();
    const std::string name = ClientName(record);
    const std::optional<std::size_t> match = context.clients.FindClient(name);
    // No match goes straight to a new save; a missing file (NoFile) also arrives here, with an
    // empty index.
    if (!match) {
        SaveNew(context, record);
        return;
    }
    if (!ConfirmReplace(ui, name)) return;
    // match counts entries of the name-sorted index, not file positions; the entry carries the
    // record number the file had when last read.
    const int recordNumber = context.clients.index().entry(*match).recordNumber;
    Replace(context, static_cast<std::size_t>(recordNumber), record);
}

}  // namespace quorvane::filer
