// The upper block of the debt entry screen: the report heading, the Debt
// Reduction Type and the options that depend on it (fields 1 to 8).
#pragma once

#include "illustration/model/illustration.h"
#include "ui/ui.h"

namespace quorvane::illustration {

inline constexpr int kLastHeadingField = 8;

// Rows 3 to 8 from column 2; rows 7 and 8 follow the Debt Reduction Type.
void DrawHeadingLabels(ui::Ui& ui, const Illustration& illustration);
void DrawHeadingValues(ui::Ui& ui, Illustration& illustration);

// False only for field 7 of a Loan Consolidation with the Automatic method,
// which has nothing to edit.
bool IsHeadingFieldEditable(int field, Illustration& illustration);

// Fields 6 to 8 have topics of their own for each type and method.
int HeadingHelpTopic(int field, Illustration& illustration);

// Edits heading field `ui.currentField` (1..8) with its prompt on row 24.
// The editor leaves the ending key in LastKey and sets FieldChanged; a field
// with nothing to edit returns at once with LastKey and FieldChanged false.
void EditHeadingField(ui::Ui& ui, Illustration& illustration);

// Holds Months in Loan of a Term consolidation at 360 once field 7 is left,
// showing the bounded value. Returns true when the value was changed.
bool BoundMonthsInLoan(ui::Ui& ui, Illustration& illustration);

}  // namespace quorvane::illustration
