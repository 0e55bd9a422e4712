// Choosing the printer that reports are printed on.
#include "config/configuration_file.h"
#include "config/printer_session.h"
#include "ui/name_list.h"

namespace quorvane::config {

namespace {

// True when the index holds something to choose from, read from the file
// unless an earlier choice or save of the run already did.
bool HaveDefinitions(PrinterSession& session) {
    PrinterUtilityState& state = session.state;
    if (state.loaded && !state.index.empty()) return true;
    const IndexLoad load = LoadPrinterIndex(session);
    if (load == IndexLoad::Failed) return false;
    if (load == IndexLoad::Loaded && !state.index.empty()) {
        state.loaded = true;
        return true;
    }
    ShowPrinterMessage(session.ui, {"There are not any printer definitions to choose from."});
    return false;
}

}  // namespace

std::optional<int> ChoosePrinter(PrinterSession& session, std::string_view title) {
    ui::Ui& ui = session.ui;
    if (!HaveDefinitions(session)) return std::nullopt;
    const std::optional<int> chosen = ui::ShowPrinterList(ui, session.state.index, title);
    if (!chosen) return std::nullopt;
    const auto read = session.file.Read(static_cast<std::size_t>(session.state.index.entry(*chosen).recordNumber));
    if (!read) {
        ReportPrinterFileFailure(ui, "The printer definition could not be read.", read.error());
        return std::nullopt;
    }
    session.buffer = read.value();
    session.config.record.setSelectedPrinter(session.buffer);
    SaveConfiguration(ui, session.config, session.folder);
    session.config.activePrinter = session.buffer;
    return chosen;
}

}  // namespace quorvane::config
