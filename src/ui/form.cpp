// The field loop of a form.
#include "ui/form.h"

#include <algorithm>
#include <map>

#include "ui/windows.h"

namespace quorvane::ui {

namespace {

// EditFormField centres each prompt on this row, and every pass clears it, so a field without a
// prompt or one passed over leaves it blank.
constexpr int kPromptRow = 24;

// Keys that move between fields or leave the form; IsActionKey rejects them so a key that
// navigates never also reaches the onKey hook.
bool IsMovingKey(KeyCode k) {
    static const KeySet kKeys{key::kTab,  key::kEnter, key::kShiftTab, key::kUp,       key::kDown,
                              key::kPgUp, key::kPgDn,  key::kCtrlLeft, key::kCtrlRight, key::kEsc};
    return kKeys.contains(k);
}

// A function or Alt key that the form's ExitKeys let through.
bool IsActionKey(const Ui& ui, KeyCode k) {
    // Only keys in these two ranges that this pass's ExitKeys still hold, so not the inactive
    // function keys, count as action keys.
    static const KeySet kActions = KeySet::Range(key::kF2, key::kF10) + KeySet::Range(key::kAltC, key::kAltS);
    return kActions.contains(k) && ui.exitKeys.contains(k) && !IsMovingKey(k);
}

class FieldLoop {
public:
    FieldLoop(Ui& ui, std::span<const FormField> fields, const FormHooks& hooks)
        : ui_(ui), fields_(fields), hooks_(hooks), last_(static_cast<int>(fields.size())) {}

    void Run(int first) {
        // With no field that applies, every pass would skip and the loop could never stop on a
        // field, so it returns before touching any state.
        if (std::none_of(fields_.begin(), fields_.end(), FieldApplies)) return;
        // Saved by value because SetHelpTopics replaces the table with field number to topic
        // entries, which CurrentHelpTopic looks up while the form runs.
        const std::map<int, int> callerTopics = ui_.helpTopicTable;
        SetHelpTopics();
        // Keeps the start inside 1..last_: with 5 fields, first 0 starts on field 1 and first 9 on
        // field 5.
        ui_.currentField = std::clamp(first, 1, last_);
        ui_.lastKey = 0;
        // Pass returns false only on Esc or when the onKey hook asks to leave.
        while (Pass()) {
        }
        ui_.lastKey = 0;
        ui_.helpTopicTable = callerTopics;
    }

private:
    void SetHelpTopics() {
        ui_.helpTopicTable.clear();
        for (int n = 1; n <= last_; ++n) ui_.helpTopicTable[n] = Field(n).helpTopic;
    }

    const FormField& Field(int n) const { return fields_[static_cast<std::size_t>(n - 1)]; }

    // One field; false when the form is left.
    bool Pass() {
        ui_.editKeys = DefaultEditKeys();
        // Reset on every pass, since editors and hooks may change both key sets during a field.
        ui_.exitKeys = DefaultExitKeys() - ui_.inactiveFKeys;
        const int field = ui_.currentField;
        if (hooks_.beforeField) hooks_.beforeField(field);
        ShowFKeyLine(ui_);
        ui_.fieldChanged = false;
        const bool applies = FieldApplies(Field(field));
        if (applies) {
            EditFormField(ui_, Field(field));
            // passedOver_ counts fields skipped in a row; editing any field resets it.
            passedOver_ = 0;
        } else {
            ++passedOver_;
        }
        ui_.screen.ClearRow(kPromptRow);
        if (hooks_.afterField) hooks_.afterField(field);
        // Esc leaves before Move runs, so currentField still names the field Esc was pressed on.
        if (ui_.lastKey == key::kEsc) return false;
        Move(field, applies);
        if (IsActionKey(ui_, ui_.lastKey) && hooks_.onKey) {
            // The move has already run with this key; clearing LastKey and restoring currentField
            // keeps the cursor on the field the action key was pressed on.
            const KeyCode pressed = ui_.lastKey;
            ui_.lastKey = 0;
            if (hooks_.onKey(pressed)) return false;
            ui_.currentField = field;
        }
        return true;
    }

    void Move(int field, bool applies) {
        // Neighbours that lead round among fields that do not apply would
        // never reach one that does; walking forward always does.
        if (!applies && passedOver_ > last_) ui_.lastKey = key::kEnter;
        if (hooks_.navigate)
            hooks_.navigate(field);
        else
            NextField(ui_, Field(field).neighbours.value_or(WrappingNavigation(field, last_)), last_);
        // A field with nothing to edit must not hold the cursor, whatever
        // key brought it there.
        if (!applies && ui_.currentField == field) ui_.currentField = field % last_ + 1;
    }

    Ui& ui_;
    std::span<const FormField> fields_;
    const FormHooks& hooks_;
    int last_;
    int passedOver_ = 0;
};

}  // namespace

// Field 1 of 5 gives Up 5, Down 2 and itself for Ctrl-Left and Ctrl-Right; field 5 gives Up 4,
// Down 1.
NavigationEntry WrappingNavigation(int field, int lastField) {
    return NavigationEntry{field == 1 ? lastField : field - 1, field == lastField ? 1 : field + 1, field,
                           field};
}

void RunForm(Ui& ui, std::span<const FormField> fields, const FormHooks& hooks, int first) {
    // An empty table returns here, since clamping `first` to 1..0 and indexing fields_ need at
    // least one field.
    if (fields.empty()) return;
    FieldLoop(ui, fields, hooks).Run(first);
}

}  // namespace quorvane::ui
