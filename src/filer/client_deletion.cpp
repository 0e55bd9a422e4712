/*
 * Deletes the clients marked in the filer list, after asking. With nothing marked it shows an
 * error, and a No leaves the file as it is. A Yes deletes the marked clients while a status window
 * is up, then reports a failure or any clients another program had already deleted or changed.
 * After a Yes the client index is always reloaded, whatever happened.
 */
#include <string>

#include "filer/filer_menu.h"
#include "filer/filer_windows.h"
#include "ui/keyboard.h"
#include "ui/windows.h"

namespace quorvane::filer {

namespace {

// The question in its shaded-frame window; true for Y.
bool ConfirmDeletion(ui::Ui& ui, std::size_t marked) {
    ui.screen.ClearRow(24);
    const ui::ScopedWindow window(ui, ui::Rect{12, 18, 12, 69}, ui.settings.attributes.error, 6);
    ui.screen.WriteText("You have marked " + std::to_string(marked) + " items for deletion.", 14, 13);
    ui.screen.WriteText("Are you sure you want to delete them?  Enter (Y/N)", 14, 15);
    ui::ErrorSweep(ui);
    ui::WaitYesNo(ui);
    // Any key other than 'Y' counts as No.
    return ui.lastKey == 'Y';
}

}  // namespace

void DeleteMarkedClients(FilerContext& context) {
    ui::Ui& ui = context.ui;
    const ui::HiddenCursor hidden(ui);
    const std::size_t marked = context.clients.MarkedRecords().size();
    // Stops before the question is asked, since there is nothing to delete.
    if (marked == 0) {
        ShowFilerError(ui, {"No Clients have been marked for Deletion!"});
        return;
    }
    if (!ConfirmDeletion(ui, marked)) return;

    DeleteResult deleted;
    {
        const ui::StatusWindow updating(ui, ui::Rect{10, 15, 24, 55}, ui.settings.attributes.menuHighlight,
                                    "Updating Client Info File", 26, 12);
        deleted = context.clients.DeleteMarked();
    }
    // AfterFailure picks one of the three endings from the error. The last two texts are the same.
    if (deleted.error)
        ShowFilerError(ui, FileProblemLines(
                               "The marked clients could not be deleted.", *deleted.error,
                               AfterFailure(*deleted.error, "The client file has been kept as it was.",
                                            "They were deleted, but the disk did not confirm the change.",
                                            "They were deleted, but the disk did not confirm the change.")));
    else if (deleted.outcome.notFound > 0)
        ShowFilerWarning(ui, {std::to_string(deleted.outcome.notFound) + " of the marked clients had been deleted or changed",
                              "by another program since the list was read.",
                              "They were left as the other program left them."});
    // Record numbers are 1 to count in file order again only after a reload.
    LoadClientIndex(context);
}

}  // namespace quorvane::filer
