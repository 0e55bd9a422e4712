/*
 * Runs the list actions of the debt entry screen, each reached by its Alt key or through the F5
 * options list. Clearing and removing mark the report outdated and redraw the grid in the caller's
 * window when rows change. The three table actions and the options list leave lastKey at 0, so the
 * screen loop neither exits nor navigates on it.
 */
#include "illustration/debt_list_actions.h"

#include "illustration/debt_list.h"
#include "ui/editor.h"
#include "ui/menu.h"
#include "ui/scoped_state.h"
#include "ui/windows.h"

namespace quorvane::illustration {

namespace {

constexpr int kMiscOptionsHelpTopic = 1001;

// The options list, with its own help topic for the field it opens over.
int PickMiscellaneousOption(ui::Ui& ui) {
    const ui::ScopedHelpTopics keepTopics(ui);
    // The list opens over the current field, so its topic goes in that field's slot.
    ui.helpTopicTable[ui.currentField] = kMiscOptionsHelpTopic;
    // Returns the chosen entry, 1 to 4 in list order; any other value makes
    // RunMiscellaneousOptions do nothing.
    return ui::ShowPickList(ui, {.entries = {"Effective Rate Calculator (Alt-E)",
                                             "Clear All Debts           (Alt-C)",
                                             "Remove One Debt           (Alt-R)",
                                             "Squeeze All Debts         (Alt-S)"},
                                 .title = " Miscellaneous Options ",
                                 .left = 18,
                                 .top = 3,
                                 .width = 38,
                                 .fieldColumn = ui.screen.CursorColumn(),
                                 .fieldRow = ui.screen.CursorRow(),
                                 .hideCursor = true});
}

}  // namespace

void ConfirmClearAllDebts(DebtEntryContext& context, const GridWindow& window) {
    ui::Ui& ui = context.ui;
    if (ui::AskYesNo(ui, "Are you sure you want to clear all debts? (Y/N)")) {
        ClearAllDebts(context.illustration);
        context.reportOutdated = true;
        DrawGridRows(ui, context.illustration, window);
    }
    // Cleared whether or not the user agreed.
    ui.lastKey = 0;
}

void AskRemoveOneDebt(DebtEntryContext& context, const GridWindow& window) {
    ui::Ui& ui = context.ui;
    const ui::Rect area{4, 7, 9, 50};
    ui::RegionBuffer saved{};
    ui::RegionBuffer work{};
    // The area under the window is saved first and restored once the number is read, before any
    // grid redraw.
    ui.screen.SaveRegion(saved, area);
    ui.screen.DrawShadowWindow(work, area, ui.settings.attributes.error, " Debt Removal ", 1);
    ui.screen.WriteText("Which debt do you wish to remove:", 11, 5);
    // Starting at 0 means a bare Enter removes nothing, since RemoveDebt refuses 0, as it does 25
    // or an empty row.
    std::int16_t number = 0;
    ui::EditInteger(ui, number, 45, 5, 2, false);
    ui.screen.RestoreRegion(saved, area);
    // Esc leaves the window without removing anything, whatever was typed.
    const bool cancelled = ui.lastKey == ui::key::kEsc;
    if (!cancelled && RemoveDebt(context.illustration, number)) {
        context.reportOutdated = true;
        DrawGridRows(ui, context.illustration, window);
    }
    ui.lastKey = 0;
}

void SqueezeDebtList(DebtEntryContext& context, const GridWindow& window) {
    // Runs without confirmation and redraws the grid at once.
    SqueezeAllDebts(context.illustration);
    DrawGridRows(context.ui, context.illustration, window);
    context.ui.lastKey = 0;
}

void RunMiscellaneousOptions(DebtEntryContext& context, const GridWindow& window) {
    ui::Ui& ui = context.ui;
    const ui::ScopedCurrentField keepField(ui);
    switch (PickMiscellaneousOption(ui)) {
        case 1: RunCalculator(ui, context.calculator); break;
        case 2: ConfirmClearAllDebts(context, window); break;
        case 3: AskRemoveOneDebt(context, window); break;
        case 4: SqueezeDebtList(context, window); break;
        default: break;
    }
    // Cleared so that no key left by a chosen option, or by closing the list, reaches the screen
    // loop.
    ui.lastKey = 0;
}

}  // namespace quorvane::illustration
