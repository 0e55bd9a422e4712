// The program's main screen, on which the Illustration is entered: the
// heading and options, a window of 8 of the 20 debt rows with a totals line,
// and the function and Alt keys that open every other screen. Runs until
// the user presses Esc.
#pragma once

#include "illustration/debt_entry_context.h"

namespace quorvane::illustration {

// Marks the report outdated on entry and whenever a field changes, and
// after the filer, the manual and the configuration actions.
void RunDebtEntryScreen(DebtEntryContext& context);

}  // namespace quorvane::illustration
