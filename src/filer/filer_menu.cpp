/*
 * Runs the filer menu and the client list, and loads the client index for both behind a status
 * window. LoadClientIndexFor is the shared entry point. It skips the window when the store is not
 * stale and turns a missing file into NoFile without a message. Any other problem is named with
 * the caller's outcome line, and a successful load shows its notes. RetrieveOrDeleteClients lets
 * the user pick a client, rereads it through the store in case another program changed the file,
 * and copies it into the Illustration; deletions run from the list through a callback.
 */
#include "filer/filer_menu.h"

#include <string>

#include "filer/filer_windows.h"
#include "ui/menu.h"
#include "ui/name_list.h"
#include "ui/windows.h"

namespace quorvane::filer {

namespace {

// These match the positions of the first two menu entries; any other choice, including Exit,
// leaves the menu with false.
constexpr int kRetrieveEntry = 1;
constexpr int kSaveEntry = 2;
constexpr std::string_view kFileKept = "The client file has been kept as it was.";

// The notes a load gives besides its result: a damaged end and the records
// the index cannot hold.
void ShowLoadNotes(ui::Ui& ui, const LoadResult& result) {
    // Each note is a separate warning, so a converted file with stray bytes shows two warnings in
    // a row.
    if (result.converted)
        ShowFilerWarning(ui, {"The client file was in the layout of an earlier release",
                              "and has been converted to the current one.",
                              "The original file is kept as " + result.backupName + "."});
    if (!result.legacyRefusal.empty())
        ShowFilerWarning(ui, {std::string(kClientFileName) + " has the size of a client file of an earlier",
                              "release, but " + result.legacyRefusal + ".",
                              "It was not converted and is read as it is."});
    if (result.strayBytes != 0)
        ShowFilerWarning(ui, {"The client file ends with " + std::to_string(result.strayBytes) +
                                  " bytes that are not a whole client record.",
                              "They are not used; saving a new client or deleting clients",
                              "drops them."});
    if (result.overLimit())
        ShowFilerWarning(ui, {"The client file holds " + std::to_string(result.records) + " clients.",
                              "Only the first " + std::to_string(kMaxClients) +
                                  " can be listed; the others stay in the file untouched."});
}

void ShowLoadFailure(ui::Ui& ui, const LoadResult& result, std::string_view outcome) {
    // conversionFailed picks only the headline; the error and the caller's outcome line are shown
    // either way.
    const std::string headline = result.conversionFailed
                                     ? "The client file could not be converted to the current layout."
                                     : "The client file could not be read.";
    ShowFilerError(ui, FileProblemLines(headline, *result.error, outcome));
}

}  // namespace

IndexState LoadClientIndexFor(FilerContext& context, std::string_view outcomeOnFailure) {
    ui::Ui& ui = context.ui;
    // An unchanged file needs neither the status window nor the notes, which were shown at the
    // earlier load.
    if (!context.clients.Stale()) return IndexState::Ready;
    LoadResult result;
    {
        const ui::StatusWindow window(ui, ui::Rect{10, 15, 24, 56}, ui.settings.attributes.help,
                                  "Loading Client Information", 26, 12);
        result = context.clients.Refresh();
    }
    // A missing file gets no message: there are simply no clients yet.
    if (result.missing()) return IndexState::NoFile;
    if (!result.ok()) {
        ShowLoadFailure(ui, result, outcomeOnFailure);
        return IndexState::Unreadable;
    }
    ShowLoadNotes(ui, result);
    return IndexState::Ready;
}

bool RunFilerMenu(FilerContext& context) {
    ui::Ui& ui = context.ui;
    ui.screen.ClearBottomRow();
    const ui::MenuEntries entries{"Retrieve or Delete Saved Client Information",
                                  "Save Current Client Information", "Exit Filer Menu"};
    switch (ui::ShowMenu(ui, "The Quorvane Filing System", entries, 1)) {
        case kRetrieveEntry: return RetrieveOrDeleteClients(context);
        // A save never changes the Illustration, so it reports false.
        case kSaveEntry: SaveCurrentClient(context); return false;
        default: return false;
    }
}

bool LoadClientIndex(FilerContext& context) {
    // NoFile as well as Unreadable gives false here.
    return LoadClientIndexFor(context, kFileKept) == IndexState::Ready;
}

bool RetrieveOrDeleteClients(FilerContext& context) {
    ui::Ui& ui = context.ui;
    ClientStore& clients = context.clients;
    // A problem other than a missing file has been named by the load.
    if (LoadClientIndexFor(context, kFileKept) == IndexState::Unreadable) return false;
    // A missing file also reaches this check, with the index left empty by the failed load.
    if (clients.index().empty()) {
        ShowFilerError(ui, {"There are not any saved Clients to choose from."});
        return false;
    }

    const ui::HiddenCursor hidden(ui);
    const std::optional<int> chosen =
        ui::ShowClientList(ui, clients.index(), ui::DeletionMarks{clients.deletionMarks(), [&context] {
                                                                     DeleteMarkedClients(context);
                                                                 }});
    if (!chosen) return false;
    const int recordNumber = clients.index().entry(static_cast<std::size_t>(*chosen)).recordNumber;
    // The name is copied before ReadClient so the message below can name a client that is gone.
    const std::string name = clients.index().entry(static_cast<std::size_t>(*chosen)).name;
    auto record = clients.ReadClient(static_cast<std::size_t>(recordNumber));
    if (!record) {
        ShowFilerError(ui, FileProblemLines("The client could not be read.", record.error(),
                                            "The client information on the screen is unchanged."));
        return false;
    }
    if (!record.value()) {
        ShowFilerError(ui, {name + " is no longer in the client file:",
                            "another program has deleted it since the list was read."});
        return false;
    }
    // Only a record that ReadClient found overwrites the Illustration; every failure above leaves
    // it as it was.
    context.illustration.CopyBlockIn(*record.value());
    return true;
}

}  // namespace quorvane::filer
