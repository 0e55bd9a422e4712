// The debt rows of the debt entry screen (fields 9 to 14): a window of 8 of
// the 20 rows on text rows 13 to 20, the column headings and the totals line.
#pragma once

#include "illustration/model/illustration.h"
#include "ui/ui.h"

namespace quorvane::illustration {

inline constexpr int kNameField = 9;
inline constexpr int kMinimumPaymentField = 10;
inline constexpr int kRateField = 13;
inline constexpr int kPriorityField = 14;
inline constexpr int kVisibleRows = 8;
// Characters of a debt name the table shows and edits (a name may hold 25).
inline constexpr int kDebtNameWidth = 17;
inline constexpr int kMaxScroll = kMaxDebts - kVisibleRows;

// Which rows the window shows and which one the cursor is on.
struct GridWindow {
    int scroll = 0;     // 0..12: table row scroll + 1 is on text row 13
    int screenRow = 1;  // 1..8
    int CurrentRow() const { return scroll + screenRow; }
    int TableRow(int screenRowNumber) const { return scroll + screenRowNumber; }
    static int TextRow(int screenRowNumber) { return 12 + screenRowNumber; }
};

// Rows 10 to 12 and the rules of rows 12 and 21, by Debt Reduction Type.
void DrawColumnHeadings(ui::Ui& ui, const Illustration& illustration);
// The eight visible rows with their numbers; empty rows show placeholders.
void DrawGridRows(ui::Ui& ui, const Illustration& illustration, const GridWindow& window);
// Row 22: sums and the average rate over the filled rows; blank when none.
void DrawTotals(ui::Ui& ui, const Illustration& illustration);

// Field 9 always; 11 to 13 on a filled row; 10 on a filled row of a Debt
// Payoff Matrix; 14 as 10 and only under "User Specified" priorities.
bool IsGridFieldEditable(int field, const Illustration& illustration, int row);

// Edits grid field `ui.currentField` of the window's current row with its
// prompt on row 24, then shows the value in the grid's format. A field that
// is not editable returns at once, LastKey untouched and FieldChanged false.
void EditGridField(ui::Ui& ui, Illustration& illustration, const GridWindow& window);

}  // namespace quorvane::illustration
