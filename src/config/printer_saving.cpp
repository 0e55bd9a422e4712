// Saving the edit buffer, with the " PRINTER MATCH " question when a
// definition of the same name is already in the file.
#include "config/printer_session.h"
#include "ui/keyboard.h"

namespace quorvane::config {

namespace {

enum class MatchAnswer { Replace = '1', AddAnyway = '2', Ignore = '3' };

MatchAnswer AskAboutMatch(ui::Ui& ui, const std::string& name) {
    const ui::ScopedWindow window(ui, ui::Rect{7, 18, 9, 74}, ui.settings.attributes.error, 1, " PRINTER MATCH ");
    ui.screen.CentreText(name, 8);
    ui.screen.CentreText("already exists.", 9);
    ui.screen.WriteText("Do you wish to:", 11, 11);
    ui.screen.WriteText("    1 - Replace the existing Printer", 11, 12);
    ui.screen.WriteText("    2 - Add the current Printer anyway", 11, 13);
    ui.screen.WriteText("    3 - Ignore the whole thing (do not save)", 11, 14);
    ui.screen.WriteText("Enter Choice - 1, 2, or 3", 11, 16);
    ui::ErrorSweep(ui);
    for (;;) {
        ui::WaitForKey(ui);
        const ui::KeyCode key = ui::ReadKey(ui);
        ui::FlushTypeahead(ui);
        if (key >= '1' && key <= '3') return static_cast<MatchAnswer>(key);
        ui::InvalidKeyBuzz(ui);
    }
}

void Append(PrinterSession& session) {
    PrinterUtilityState& state = session.state;
    if (state.index.full()) {
        ShowPrinterMessage(session.ui, {"There is room for no more than " + std::to_string(kMaxPrinterDefinitions) +
                                            " printer definitions,",
                                        "so this one was not saved.  Delete one you no longer",
                                        "need to make room for it."});
        return;
    }
    const auto added = session.file.Append(session.buffer);
    if (!added) {
        ReportPrinterFileFailure(session.ui, "The printer definition could not be saved.", added.error());
        return;
    }
    state.index.Insert(session.buffer.name(), static_cast<int>(added.value()));
}

void Replace(PrinterSession& session, int recordNumber) {
    const auto written = session.file.Overwrite(static_cast<std::size_t>(recordNumber), session.buffer);
    if (!written) ReportPrinterFileFailure(session.ui, "The printer definition could not be saved.", written.error());
}

// Every definition in the file is in the index before names are compared,
// even when no list has been shown yet in this run. False when the file
// could not be read.
bool IndexReady(PrinterSession& session) {
    PrinterUtilityState& state = session.state;
    if (state.loaded) return true;
    const IndexLoad load = LoadPrinterIndex(session);
    if (load == IndexLoad::Failed) return false;
    if (load == IndexLoad::Loaded && !state.index.empty()) state.loaded = true;
    return true;
}

}  // namespace

void SavePrinterDefinition(PrinterSession& session) {
    ui::Ui& ui = session.ui;
    const ui::CursorShape cursor = ui.screen.cursorShape();
    ui.screen.SetCursorShape(ui::CursorShape::Hidden);
    if (!IndexReady(session)) {
        ShowPrinterMessage(ui, {"The printer definition was not saved."});
    } else if (const auto match = session.state.index.FindLast(session.buffer.name())) {
        const int recordNumber = session.state.index.entry(*match).recordNumber;
        switch (AskAboutMatch(ui, session.buffer.name())) {
            case MatchAnswer::Replace: Replace(session, recordNumber); break;
            case MatchAnswer::AddAnyway: Append(session); break;
            case MatchAnswer::Ignore: break;
        }
    } else {
        Append(session);
    }
    ui.screen.SetCursorShape(cursor);
}

}  // namespace quorvane::config
