/*
 * Runs the printer utility's menu loop. Each pass redraws the frame and the current printer, shows
 * the menu at the entry chosen last, and dispatches. One PrinterSession serves the whole call, so
 * the edit buffer and file object carry over between entries. The caller's PrinterUtilityState
 * keeps the index, records and last entry for later calls.
 */
#include "config/printer_utility.h"

#include <string>

#include "config/printer_entry.h"
#include "config/printer_session.h"
#include "ui/menu.h"
#include "ui/windows.h"

namespace quorvane::config {

namespace {

// The values run from 1 in the same order as kEntries, so the menu's answer is the entry.
enum Entry { kSelect = 1, kDelete, kEnter, kModify, kParameters, kExit };

const ui::MenuEntries kEntries{"Select a New Printer Default", "Delete a Printer Definition",
                               "Enter New Printer Definition",  "Modify Existing Printer Definition",
                               "Alter Line Spacing, Margins & Misc", "Exit Menu"};

// The active printer and three of the parameters, below the menu.
void ShowCurrentPrinter(ui::Ui& ui, const Configuration& config) {
    const PrintParameters& p = config.printing;
    ui.screen.CentreText("Current Printer Selection", 17);
    ui.screen.CentreText("-------------------------", 18);
    ui.screen.CentreText(config.activePrinter.name(), 19);
    ui.screen.CentreText(std::string("Line Spacing: Use ") + (p.use8LinesPerInch ? "8" : "6") + " Lines Per Inch", 20);
    ui.screen.CentreText("Top Margin: " + std::to_string(p.topMargin) + " Lines  -  Left Margin: " +
                             std::to_string(p.leftMargin) + " Spaces",
                         21);
}

// Printer Entry, then the save, with the frame left empty behind it.
void EnterDefinition(PrinterSession& session) {
    EditPrinterDefinition(session.ui, session.buffer);
    SavePrinterDefinition(session);
    // Clears what the form and the save left on screen before the menu is drawn again.
    ui::DrawMainFrame(session.ui, "");
    session.ui.screen.ClearBottomRow();
}

}  // namespace

void RunPrinterUtility(ui::Ui& ui, Configuration& config, const std::filesystem::path& folder,
                       PrinterUtilityState& state) {
    PrinterSession session(ui, config, folder, state);
    for (;;) {
        ui::DrawMainFrame(ui, "");
        ShowCurrentPrinter(ui, config);
        const int entry = ui::ShowMenuOverScreen(ui, kEntries, state.lastEntry);
        // Esc leaves the remembered entry as it was.
        if (entry == ui::kNoChoice) return;
        state.lastEntry = entry;
        switch (entry) {
            case kSelect: ChoosePrinter(session, " CHOOSE SYSTEM PRINTER "); break;
            case kDelete: DeletePrinterDefinitions(session); break;
            case kEnter:
                // Enter starts from an empty definition; Modify starts from the one ChoosePrinter
                // read into the buffer.
                session.buffer = PrinterDefinition::Empty();
                EnterDefinition(session);
                break;
            case kModify:
                if (ChoosePrinter(session, " EDIT PRINTER DEFINITION ")) EnterDefinition(session);
                break;
            case kParameters: EditPrinterParameters(ui, config, folder); break;
            // kExit, or any other answer, leaves the utility.
            default: return;
        }
    }
}

}  // namespace quorvane::config
