// Operations on the debt table as a whole: clearing it, removing one row and
// closing the gaps left by empty rows. Rows move with all 52 bytes as they
// lie, priority included.
#pragma once

#include "illustration/model/illustration.h"

namespace quorvane::illustration {

// Resets all 20 rows; the heading and options are not touched.
void ClearAllDebts(Illustration& illustration);

// Removes filled row n (1..20): the rows below move up one place and row 20
// is reset (priority 20). Returns false, changing nothing, for a number
// outside 1..20 or an empty row. The twentieth debt is removed like any
// other rather than being silently kept when the user names it.
bool RemoveDebt(Illustration& illustration, int row);

// One pass over rows 1..20: each empty row is closed up by moving the rows
// below it up one place. The row that has just moved into a position is not
// examined again, so two adjacent empty rows need a second pass.
void SqueezeAllDebts(Illustration& illustration);

}  // namespace quorvane::illustration
