/*
 * Moves the debt entry cursor by the last key. Heading fields below the name field step through
 * NextField with the neighbour table below. Grid fields 9 to 14 go through a one-shot GridMove,
 * which shifts ui.currentField and the GridWindow together and gathers a NavigationResult. The
 * screen calls NavigateDebtEntry once per edited field and redraws or warns from the flags it gets
 * back.
 */
#include "illustration/debt_entry_navigation.h"

#include <algorithm>
#include <array>

#include "illustration/heading_entry.h"
#include "ui/editor.h"

namespace quorvane::illustration {

namespace {

namespace key = ui::key;

// Up, Down, Ctrl-Left and Ctrl-Right neighbours of fields 1..14.
constexpr std::array<ui::NavigationEntry, kLastEntryField> kNeighbours{{
    {9, 2, 1, 1},  {1, 4, 3, 3},  {1, 4, 2, 2},    {2, 5, 4, 4},   {4, 6, 5, 5},
    {5, 8, 7, 7},  {5, 8, 6, 6},  {6, 9, 8, 8},    {8, 1, 14, 10}, {8, 1, 9, 11},
    {8, 1, 10, 12}, {8, 1, 11, 13}, {8, 1, 12, 14}, {8, 1, 13, 9},
}};

// Takes a field from 1 to 14. For example, field 9 reads index 8, {8, 1, 14, 10}: Up goes to 8,
// Down to 1, Ctrl-Left to 14 and Ctrl-Right to 10.
const ui::NavigationEntry& NeighboursOf(int field) {
    return kNeighbours[static_cast<std::size_t>(field - 1)];
}

// The lowest visible screen row whose table row is filled; 0 when none is.
int LowestFilledScreenRow(const GridWindow& window, const Illustration& illustration) {
    // Scans from screen row 8 toward row 1 and stops at the first filled row, so gaps above it
    // don't matter. With scroll 4 and only table rows 5 to 7 filled, s = 3 is returned.
    for (int s = kVisibleRows; s >= 1; --s)
        if (!illustration.IsEmpty(window.TableRow(s))) return s;
    return 0;
}

// Build one per key, call Apply once, then read the flags gathered in result_.
class GridMove {
public:
    GridMove(ui::Ui& ui, GridWindow& window, const Illustration& illustration)
        : ui_(ui), window_(window), illustration_(illustration) {}

    NavigationResult Apply() {
        switch (ui_.lastKey) {
            case key::kTab:
            case key::kEnter: Forward(); break;
            case key::kDown:
                if (RequireName()) MoveDown();
                break;
            case key::kUp: Up(); break;
            case key::kPgUp: ToTitle(); break;
            case key::kPgDn: PageDown(); break;
            case key::kCtrlLeft: field() = NeighboursOf(field()).ctrlLeft; break;
            case key::kCtrlRight:
                // Only leaving the name field needs a name; from any other grid field Ctrl-Right
                // follows the table at once.
                if (field() != kNameField || RequireName()) field() = NeighboursOf(field()).ctrlRight;
                break;
            // Shift-Tab steps back with no check, so from the name field it lands on heading field
            // 8.
            case key::kShiftTab: --field(); break;
            default: break;
        }
        return result_;
    }

private:
    int& field() { return ui_.currentField; }
    bool CurrentRowFilled() const { return !illustration_.IsEmpty(window_.CurrentRow()); }

    // False, with the refusal noted, when the current row has no name.
    bool RequireName() {
        if (CurrentRowFilled()) return true;
        result_.nameRequired = true;
        return false;
    }

    void ToTitle() {
        field() = 1;
        window_.screenRow = 1;
    }

    void Forward() {
        if (field() == kNameField) {
            if (RequireName()) field() = kNameField + 1;
        } else if (field() < kPriorityField) {
            ++field();
        } else if (window_.CurrentRow() == kMaxDebts) {
            ToTitle();
        } else {
            MoveDown();
            // On the last screen row Tab keeps the column, so a pending Tab on
            // a priority that cannot be edited walks on down the rows.
            if (window_.screenRow != kVisibleRows) field() = kNameField;
        }
    }

    void MoveDown() {
        // On an empty row nothing moves and no refusal is noted here; the Down key has already
        // asked RequireName.
        if (!CurrentRowFilled()) return;
        if (window_.CurrentRow() == kMaxDebts) {
            ToTitle();
            return;
        }
        // On screen row 8 the window scrolls instead. Scroll 3 on screen row 8 (table row 11)
        // becomes scroll 4, table row 12, still on screen row 8.
        if (window_.screenRow == kVisibleRows) {
            ++window_.scroll;
            result_.scrolled = true;
        } else {
            ++window_.screenRow;
        }
        // Landing on an empty row, or any Enter, returns to the name column; otherwise Down keeps
        // the column.
        if (!CurrentRowFilled() || ui_.lastKey == key::kEnter) field() = kNameField;
    }

    void Up() {
        if (window_.screenRow > 1) {
            --window_.screenRow;
        } else if (window_.scroll > 0) {
            --window_.scroll;
            result_.scrolled = true;
        } else {
            // At the top of the table, every grid field's Up neighbour is heading field 8.
            field() = NeighboursOf(field()).up;
        }
    }

    void PageDown() {
        // PgDn never scrolls. It goes to the lowest filled row in the current window, or to screen
        // row 1 on the name when none is filled.
        const int lowest = LowestFilledScreenRow(window_, illustration_);
        if (lowest == 0) {
            window_.screenRow = 1;
            field() = kNameField;
            return;
        }
        window_.screenRow = lowest;
        const bool priorityEditable = !illustration_.IsLoanConsolidation() &&
                                      illustration_.PriorityMethod() == kPriorityUserSpecified;
        field() = priorityEditable ? kPriorityField : kRateField;
    }

    ui::Ui& ui_;
    GridWindow& window_;
    const Illustration& illustration_;
    NavigationResult result_;
};

}  // namespace

bool IsNavigationKey(ui::KeyCode k) {
    static const ui::KeySet kKeys{key::kTab,      key::kEnter,     key::kShiftTab, key::kUp,
                                  key::kDown,     key::kPgUp,      key::kPgDn,     key::kCtrlLeft,
                                  key::kCtrlRight};
    return kKeys.contains(k);
}

NavigationResult NavigateDebtEntry(ui::Ui& ui, GridWindow& window, const Illustration& illustration) {
    if (ui.currentField >= kNameField) return GridMove(ui, window, illustration).Apply();
    // Up from field 1 wraps to field 9 by the table. The row is set first, to screen row 1 when
    // max(1, 0) meets an empty window.
    if (ui.currentField == 1 && ui.lastKey == key::kUp)
        window.screenRow = std::max(1, LowestFilledScreenRow(window, illustration));
    ui::NextField(ui, NeighboursOf(ui.currentField), kLastEntryField);
    return {};
}

}  // namespace quorvane::illustration
