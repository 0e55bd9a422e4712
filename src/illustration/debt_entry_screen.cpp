#include "illustration/debt_entry_screen.h"

#include "ui/keyboard.h"
#include "ui/windows.h"

namespace quorvane::illustration {

namespace {
// The function keys the main screen offers, F1 to F8.
void SetFunctionKeyLabels(ui::Ui& ui) {
    ui::ClearFKeyLabels(ui);
    ui.fkeyLabels[3] = "VIEW/PRINT";
    ui.fkeyLabels[4] = "MISC";
    ui.fkeyLabels[5] = "FILER";
    ui.fkeyLabels[6] = "MANUAL";
    ui.fkeyLabels[7] = "CONFIG";
    ui.inactiveFKeys = ui::DefaultInactiveFKeys() - ui::KeySet::Range(ui::key::kF4, ui::key::kF8);
}
}  // namespace

void RunDebtEntryScreen(ui::Ui& ui, Illustration& /*illustration*/, bool& reportOutdated) {
    reportOutdated = true;
    SetFunctionKeyLabels(ui);
    ui::DrawMainFrame(ui, "Debt Entry");
    ui::ShowFKeyLine(ui);
    ui.screen.MoveCursor(2, 3);
    for (;;) {
        ui.editKeys = ui::DefaultEditKeys();
        ui.exitKeys = ui::DefaultExitKeys() - ui.inactiveFKeys;
        ui.lastKey = ui::ReadKeyCode(ui, ui::KeySet{});
        if (ui.lastKey == ui::key::kEsc) return;
        if (ui.lastKey == ui::key::kF1) ui::ToggleHelp(ui);
    }
}

}  // namespace quorvane::illustration
