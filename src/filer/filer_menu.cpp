#include "filer/filer_menu.h"

#include <string>

#include "filer/filer_windows.h"
#include "ui/menu.h"
#include "ui/name_list.h"
#include "ui/windows.h"

namespace quorvane::filer {

namespace {

constexpr int kRetrieveEntry = 1;
constexpr int kSaveEntry = 2;
constexpr std::string_view kFileKept = "The client file has been kept as it was.";

// The notes a load gives besides its result: a damaged end and the records
// the index cannot hold.
void ShowLoadNotes(ui::Ui& ui, const LoadResult& result) {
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
    const std::string headline = result.conversionFailed
                                     ? "The client file could not be converted to the current layout."
                                     : "The client file could not be read.";
    ShowFilerError(ui, FileProblemLines(headline, *result.error, outcome));
}

}  // namespace

IndexState LoadClientIndexFor(FilerContext& context, std::string_view outcomeOnFailure) {
    ui::Ui& ui = context.ui;
    LoadResult result;
    {
        const ui::StatusWindow window(ui, ui::Rect{10, 15, 24, 56}, ui.settings.attributes.help,
                                  "Loading Client Information", 26, 12);
        result = context.clients.LoadIndex();
    }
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
        case kSaveEntry: SaveCurrentClient(context); return false;
        default: return false;
    }
}

bool LoadClientIndex(FilerContext& context) {
    return LoadClientIndexFor(context, kFileKept) == IndexState::Ready;
}

bool RetrieveOrDeleteClients(FilerContext& context) {
    ui::Ui& ui = context.ui;
    ClientStore& clients = context.clients;
    // A problem other than a missing file has been named by the load.
    if (!clients.loaded() && LoadClientIndexFor(context, kFileKept) == IndexState::Unreadable) return false;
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
    auto record = clients.ReadClient(static_cast<std::size_t>(recordNumber));
    if (!record) {
        ShowFilerError(ui, FileProblemLines("The client could not be read.", record.error(),
                                            "The client information on the screen is unchanged."));
        return false;
    }
    context.illustration.CopyBlockIn(record.value());
    return true;
}

}  // namespace quorvane::filer
