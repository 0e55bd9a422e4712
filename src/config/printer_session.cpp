#include "config/printer_session.h"

#include "ui/windows.h"

namespace quorvane::config {

void ShowPrinterMessage(ui::Ui& ui, std::vector<std::string> lines) {
    ui::ShowMessage(ui, ui::Message{std::move(lines)}, ui.settings.attributes.error, 1);
}

std::string DescribeFailure(platform::FileError error) {
    // The file's own name: a whole path may not fit in a message window.
    error.path = error.path.filename();
    return error.describe();
}

void ReportPrinterFileFailure(ui::Ui& ui, std::string_view doing, const platform::FileError& error) {
    ShowPrinterMessage(ui, {std::string(doing), DescribeFailure(error)});
}

IndexLoad LoadPrinterIndex(PrinterSession& session) {
    ui::Ui& ui = session.ui;
    session.state.index.Clear();
    // The window shows only once there is a file to read.
    const auto count = session.file.Count();
    if (!count && count.error().missing()) return IndexLoad::Missing;
    platform::FileResult<PrinterFileDamage> loaded = PrinterFileDamage{};
    {
        ui::ScopedWindow window(ui, ui::Rect{10, 15, 25, 57}, kFileWindowAttr, 1);
        ui.screen.WriteText("Loading Printer Definitions", 27, 12);
        ui.Present();
        loaded = session.file.LoadIndex(session.state.index);
    }
    if (!loaded) {
        if (loaded.error().missing()) return IndexLoad::Missing;
        // The index no longer shows the file: the next choice or save reads it again.
        session.state.loaded = false;
        ReportPrinterFileFailure(ui, "The printer definitions could not be read.", loaded.error());
        return IndexLoad::Failed;
    }
    if (loaded.value().any()) ShowPrinterMessage(ui, DamageMessageLines(loaded.value()));
    return IndexLoad::Loaded;
}

}  // namespace quorvane::config
