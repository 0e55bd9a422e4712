// The delete loop: the list, the question, the update, and the list again
// from the file as it now is.
#include "config/printer_session.h"
#include "ui/keyboard.h"
#include "ui/name_list.h"
#include "ui/windows.h"

namespace quorvane::config {

namespace {

constexpr const char* kNothingToDelete = "There are no printer definitions to delete.";

bool ConfirmDeletion(ui::Ui& ui, const std::string& name) {
    ui.screen.ClearRow(24);
    const ui::ScopedWindow window(ui, ui::Rect{12, 18, 12, 69}, ui.settings.attributes.error, 6);
    ui.screen.WriteText("Are you sure you want to delete the following:", 14, 13);
    ui.screen.WriteText(name, 14, 14);
    ui.screen.CentreText("Enter (Y/N)", 16);
    ui::ErrorSweep(ui);
    ui::WaitYesNo(ui);
    return ui.lastKey == 'Y';
}

void ShowNotDeleted(ui::Ui& ui, const platform::FileError& error) {
    if (error.changed) {
        ShowPrinterMessage(ui, {"The printer definition was deleted, but the file",
                                "could not be flushed to disk.", DescribeFailure(error)});
        return;
    }
    ShowPrinterMessage(ui, {"The printer definition file could not be updated;", "no definition was deleted.",
                            DescribeFailure(error)});
}

// Under the lock, the listed definition wherever it now stands, by the
// crash-safe rewrite: a failure leaves the file as it was. True when the
// loop goes on (a deletion, or a definition already gone).
bool DeleteListed(PrinterSession& session, std::size_t listedAt, const PrinterDefinition& listed) {
    ui::Ui& ui = session.ui;
    const auto lock = LockPrinterFile(session);
    if (!lock) {
        ShowNotDeleted(ui, lock.error());
        return false;
    }
    platform::FileStatus deleted = platform::Done{};
    std::optional<std::size_t> where;
    {
        const ui::ScopedWindow window(ui, ui::Rect{10, 15, 20, 60}, kFileWindowAttr, 1);
        ui.screen.WriteText("Updating Printer Definition File", 22, 12);
        ui.Present();
        auto records = session.file.ReadAll();
        if (records) where = FindDefinition(records.value(), listed, listedAt);
        if (!records && !records.error().missing()) deleted = records.error();
        if (where) deleted = session.file.Delete(*where);
    }
    if (!deleted) {
        ShowNotDeleted(ui, deleted.error());
        return false;
    }
    if (!where) ShowDefinitionGone(ui, listed.name(), "Nothing was deleted.");
    return true;
}

// One round of the list over the index as loaded: true after a deletion,
// false when the user or a failure ends the loop.
bool DeleteOne(PrinterSession& session) {
    ui::Ui& ui = session.ui;
    for (;;) {
        const std::optional<int> chosen = ui::ShowPrinterList(ui, session.state.index, " DELETE PRINTER DEFINITION ");
        if (!chosen) return false;
        const ui::NameEntry entry = session.state.index.entry(static_cast<std::size_t>(*chosen));
        if (!ConfirmDeletion(ui, entry.name)) continue;
        const auto listedAt = static_cast<std::size_t>(entry.recordNumber);
        return DeleteListed(session, listedAt, session.state.records.definitions.at(listedAt - 1));
    }
}

}  // namespace

void DeletePrinterDefinitions(PrinterSession& session) {
    ui::Ui& ui = session.ui;
    const ui::CursorShape cursor = ui.screen.cursorShape();
    ui.screen.SetCursorShape(ui::CursorShape::Hidden);
    for (;;) {
        const IndexLoad load = LoadPrinterIndex(session);
        if (load == IndexLoad::Failed) break;
        if (load == IndexLoad::Missing || session.state.index.empty()) {
            ShowPrinterMessage(ui, {kNothingToDelete});
            break;
        }
        if (!DeleteOne(session)) break;
    }
    ui.screen.SetCursorShape(cursor);
}

}  // namespace quorvane::config
