// Choosing the printer that reports are printed on.
#include "config/configuration_file.h"
#include "config/printer_session.h"
#include "ui/name_list.h"

namespace quorvane::config {

namespace {

// True when the index, as the file now is, holds something to choose from.
bool HaveDefinitions(PrinterSession& session) {
    const IndexLoad load = LoadPrinterIndex(session);
    if (load == IndexLoad::Failed) return false;
    if (load == IndexLoad::Loaded && !session.state.index.empty()) return true;
    ShowPrinterMessage(session.ui, {"There are not any printer definitions to choose from."});
    return false;
}

}  // namespace

std::optional<int> ChoosePrinter(PrinterSession& session, std::string_view title) {
    ui::Ui& ui = session.ui;
    if (!HaveDefinitions(session)) return std::nullopt;
    const std::optional<int> chosen = ui::ShowPrinterList(ui, session.state.index, title);
    if (!chosen) return std::nullopt;
    // The definition as the list was read, which is what the user chose.
    const auto recordNumber = static_cast<std::size_t>(session.state.index.entry(*chosen).recordNumber);
    session.buffer = session.state.records.definitions.at(recordNumber - 1);
    session.config.record.setSelectedPrinter(session.buffer);
    SaveConfiguration(ui, session.config, session.folder, ConfigForm::SelectedPrinter);
    session.config.activePrinter = session.buffer;
    return chosen;
}

}  // namespace quorvane::config
