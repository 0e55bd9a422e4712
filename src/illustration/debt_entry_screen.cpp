/*
 * Runs the debt entry screen as a loop of single field edits until the last key is Esc. Each pass
 * sets the active keys and edits the heading or grid field under the cursor. It then applies
 * follow-up work such as month bounds and priority ranking, moves the cursor with
 * NavigateDebtEntry, and hands any function or Alt key to its action. The GridWindow lives in the
 * screen object, while the Illustration, report flag and actions come from the DebtEntryContext.
 */
#include "illustration/debt_entry_screen.h"

#include "illustration/debt_entry_navigation.h"
#include "illustration/debt_grid.h"
#include "illustration/debt_list_actions.h"
#include "illustration/heading_entry.h"
#include "illustration/model/validation.h"
#include "illustration/priority_ranking.h"
#include "ui/windows.h"

namespace quorvane::illustration {

namespace {

namespace key = ui::key;

// The prompt line the editors write on; it is cleared after each field so an old prompt does not
// linger.
constexpr int kPromptRow = 24;

void SetFunctionKeys(ui::Ui& ui) {
    ui::ClearFKeyLabels(ui);
    ui.fkeyLabels[3] = "VIEW/PRINT";
    ui.fkeyLabels[4] = "MISC";
    ui.fkeyLabels[5] = "FILER";
    ui.fkeyLabels[6] = "MANUAL";
    ui.fkeyLabels[7] = "CONFIG";
    // Removing F4..F8 from the default inactive set turns those five keys on.
    ui.inactiveFKeys = ui::DefaultInactiveFKeys() - ui::KeySet::Range(key::kF4, key::kF8);
    ui::ShowFKeyLine(ui);
}

void SetHelpTopics(ui::Ui& ui, Illustration& illustration) {
    ui.helpTopicTable.clear();
    for (int field = 1; field <= kLastHeadingField; ++field)
        ui.helpTopicTable[field] = HeadingHelpTopic(field, illustration);
    for (int field = kLastHeadingField + 1; field <= kLastEntryField; ++field)
        ui.helpTopicTable[field] = 500 + field;
}

class DebtEntryScreen {
public:
    explicit DebtEntryScreen(DebtEntryContext& context)
        : context_(context), ui_(context.ui), illustration_(context.illustration) {}

    void Run() {
        ui_.screen.SetCursorShape(ui::CursorShape::Underline);
        ui_.currentField = 1;
        context_.reportOutdated = true;
        DrawWholeScreen();
        do {
            EditOneField();
        } while (ui_.lastKey != key::kEsc);
    }

private:
    void DrawWholeScreen() {
        ui::DrawMainFrame(ui_, "Debt Entry");
        DrawContents();
    }

    void DrawContents() {
        DrawHeadingLabels(ui_, illustration_);
        DrawHeadingValues(ui_, illustration_);
        DrawColumnHeadings(ui_, illustration_);
        DrawGridRows(ui_, illustration_, window_);
        SetHelpTopics(ui_, illustration_);
        SetFunctionKeys(ui_);
    }

    bool CurrentFieldEditable() const {
        const int field = ui_.currentField;
        return field <= kLastHeadingField
                   ? IsHeadingFieldEditable(field, illustration_)
                   : IsGridFieldEditable(field, illustration_, window_.CurrentRow());
    }

    void EditCurrentField() {
        if (ui_.currentField <= kLastHeadingField)
            EditHeadingField(ui_, illustration_);
        else
            EditGridField(ui_, illustration_, window_);
    }

    // One pass of the field loop.
    void EditOneField() {
        SetFunctionKeys(ui_);
        ui_.editKeys = ui::DefaultEditKeys();
        // Inactive function keys are taken out of the exit keys, so only the active ones can end
        // an edit.
        ui_.exitKeys = ui::DefaultExitKeys() - ui_.inactiveFKeys;
        DrawTotals(ui_, illustration_);
        const int field = ui_.currentField;
        // Taken before editing and navigation, since both can change the field and the row.
        const bool editable = CurrentFieldEditable();
        EditCurrentField();
        if (field == 5 || field == 6 || field == kNameField) DrawContents();
        AfterFieldLeft(field);
        ui_.screen.ClearRow(kPromptRow);
        // Kept so SettleIfStuck can tell whether navigation moved the window.
        const GridWindow before = window_;
        Navigate();
        if (!editable) SettleIfStuck(field, before);
        // Checked after navigation; fieldChanged comes from the edit of the field just left.
        if (ui_.fieldChanged) context_.reportOutdated = true;
        // Actions run only after the cursor has moved, on whatever key navigation left in lastKey.
        Dispatch();
    }

    void AfterFieldLeft(int field) {
        if (field == 7 && BoundMonthsInLoan(ui_, illustration_)) context_.reportOutdated = true;
        if (RankingFollowsField(field, illustration_) && RankPriorities(illustration_)) {
            context_.reportOutdated = true;
            // The grid is redrawn only when ranking reports a change.
            DrawGridRows(ui_, illustration_, window_);
        }
    }

    void Navigate() {
        const NavigationResult result = NavigateDebtEntry(ui_, window_, illustration_);
        if (result.scrolled) DrawGridRows(ui_, illustration_, window_);
        if (result.nameRequired) ShowNameRequired();
    }

    void ShowNameRequired() {
        // lastKey is put back after the message so the caller still sees the refused key.
        const ui::KeyCode key = ui_.lastKey;
        ui::ShowMessage(ui_, ui::Message{{"Debt Name must be entered before proceeding."}},
                        ui_.settings.attributes.error, 1);
        ui_.lastKey = key;
    }

    // A field that cannot be edited passes its pending key on. A key that
    // moves nothing there (one left over from a closed window, or a refused
    // move) would leave the cursor on the field for ever, so the cursor goes
    // on to a field that can always be edited: the rate of a consolidation
    // after its empty option, the debt's name in the grid.
    void SettleIfStuck(int field, const GridWindow& before) {
        const bool moved = ui_.currentField != field || window_.scroll != before.scroll ||
                           window_.screenRow != before.screenRow;
        if (moved || ui_.lastKey == key::kEsc) return;
        // For example, field 12 of an empty row with lastKey 0 moves nothing, so the cursor goes
        // to field 9.
        ui_.currentField = field <= kLastHeadingField ? kLastHeadingField : kNameField;
    }

    void Dispatch() {
        const ui::KeyCode pressed = ui_.lastKey;
        if (!IsDispatchKey(pressed)) return;
        const int field = ui_.currentField;
        RunAction(pressed);
        // The action may leave the cursor elsewhere. The field is put back and lastKey cleared so
        // the loop neither ends nor moves again on the action's last key.
        ui_.currentField = field;
        ui_.lastKey = 0;
        DrawWholeScreen();
        // Passing the current window as the earlier one means nothing counts as moved, so a field
        // that cannot be edited is always settled here.
        if (!CurrentFieldEditable()) SettleIfStuck(field, window_);
    }

    static bool IsDispatchKey(ui::KeyCode k) {
        static const ui::KeySet kKeys = ui::KeySet::Range(key::kF4, key::kF8) +
                                        ui::KeySet{key::kAltC, key::kAltE, key::kAltR, key::kAltS};
        return kKeys.contains(k);
    }

    void RunAction(ui::KeyCode pressed) {
        const DebtEntryActions& actions = context_.actions;
        switch (pressed) {
            case key::kF4: ViewOrPrint(); break;
            // F5 reaches the same four list actions as the Alt keys through a pick list.
            case key::kF5: RunMiscellaneousOptions(context_, window_); break;
            case key::kF6: RunOutside(actions.filer); break;
            case key::kF7: RunOutside(actions.manual); break;
            case key::kF8: RunOutside(actions.configuration); break;
            case key::kAltC: ConfirmClearAllDebts(context_, window_); break;
            case key::kAltE: RunCalculator(ui_, context_.calculator); break;
            case key::kAltR: AskRemoveOneDebt(context_, window_); break;
            case key::kAltS: SqueezeDebtList(context_, window_); break;
            default: break;
        }
    }

    // The filer, the manual and the configuration may each change what the
    // report depends on.
    void RunOutside(const std::function<void()>& action) {
        // The report is marked outdated even when the action is empty.
        if (action) action();
        context_.reportOutdated = true;
    }

    void ViewOrPrint() {
        // The print settings open only for a valid Illustration; otherwise the failure is shown
        // and the report flag is left as it is.
        const auto failure = ValidateIllustration(illustration_);
        if (failure) {
            ShowValidationFailure(*failure);
            return;
        }
        if (context_.actions.printSettings) context_.actions.printSettings();
    }

    void ShowValidationFailure(const ValidationFailure& failure) {
        ui::ShowMessage(ui_, ui::Message{failure.lines, failure.title},
                        ui_.settings.attributes.error, failure.frameStyle);
    }

    DebtEntryContext& context_;
    ui::Ui& ui_;
    Illustration& illustration_;
    GridWindow window_;
};

}  // namespace

// A fresh screen object per call, so the window starts at scroll 0, screen row 1 every time.
void RunDebtEntryScreen(DebtEntryContext& context) { DebtEntryScreen(context).Run(); }

}  // namespace quorvane::illustration
