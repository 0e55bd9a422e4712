// The debt list maintenance as the user meets it: the Miscellaneous Options
// pick list, the Clear All question, the Debt Removal window and the squeeze.
// Each leaves the grid redrawn and LastKey cleared; the debt entry screen
// redraws itself completely afterwards.
#pragma once

#include "illustration/debt_entry_context.h"
#include "illustration/debt_grid.h"

namespace quorvane::illustration {

// Asks "Are you sure you want to clear all debts? (Y/N)"; Y (either case)
// resets every row and marks the report outdated.
void ConfirmClearAllDebts(DebtEntryContext& context, const GridWindow& window);

// Asks for a debt number in the Debt Removal window and removes that debt
// when it names a filled row, marking the report outdated.
void AskRemoveOneDebt(DebtEntryContext& context, const GridWindow& window);

// Closes the gaps of empty rows in one pass. The report stays as it is:
// the filled rows keep their order and priorities.
void SqueezeDebtList(DebtEntryContext& context, const GridWindow& window);

// The Miscellaneous Options pick list; runs the chosen entry (the
// calculator or one of the three above).
void RunMiscellaneousOptions(DebtEntryContext& context, const GridWindow& window);

}  // namespace quorvane::illustration
