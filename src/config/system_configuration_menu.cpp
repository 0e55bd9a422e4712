/*
 * Shows the System Configuration menu again and again, running the screen chosen from it, until
 * Esc or "Exit Menu". The bar opens on the entry chosen last.
 */
#include "config/system_configuration_menu.h"

#include "ui/menu.h"

namespace quorvane::config {

namespace {

enum MenuEntry {
    kScreenAttributes = 1,
    kPrinterSelection = 2,
    kReportDefaults = 3,
    kMiscellaneous = 4,
    kExitMenu = 5,
};

const ui::MenuEntries& Entries() {
    static const ui::MenuEntries entries{"Screen Attribute Selection", "Printer Selection",
                                         "Report Printing Defaults", "Miscellaneous Items",
                                         "Exit Menu"};
    return entries;
}

}  // namespace

void RunSystemConfigurationMenu(ConfigurationContext& context, SystemConfigurationMenu& menu) {
    ui::Ui& ui = context.ui;
    ui.screen.ClearBottomRow();
    for (;;) {
        // The bar starts on the entry remembered from the last choice. kNoChoice ends the loop
        // without changing that entry.
        const int chosen = ui::ShowMenu(ui, "System Configuration", Entries(), menu.rememberedEntry);
        if (chosen == ui::kNoChoice) break;
        menu.rememberedEntry = chosen;
        switch (chosen) {
            case kScreenAttributes: RunScreenAttributeSelection(context); break;
            case kPrinterSelection:
                // An empty printerUtility makes this entry do nothing.
                if (menu.printerUtility) menu.printerUtility();
                break;
            case kReportDefaults: RunReportPrintingDefaults(context); break;
            case kMiscellaneous: RunMiscellaneousItems(context); break;
            default: break;
        }
        if (chosen == kExitMenu) break;
    }
    // Clears the key that closed the menu, so the caller does not act on it again.
    ui.lastKey = 0;
}

}  // namespace quorvane::config
