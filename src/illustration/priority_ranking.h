// Automatic ranking of the Payoff Priority column by the Priority Method.
#pragma once

#include "illustration/model/illustration.h"

namespace quorvane::illustration {

// Ranks the filled rows by the key of the Priority Method (1..9) with a
// stable bubble sort, so equal keys keep row order and the upper row pays off
// first; the row at position p gets priority p. Empty rows keep theirs.
// Does nothing for Loan Consolidation or Priority Method 10 ("User Specified").
// For methods 8 and 9 a debt whose Current Payment never covers its interest
// has no finite term and ranks as the longest term.
// Returns true when any priority changed.
bool RankPriorities(Illustration& illustration);

// Whether leaving the debt entry screen field `field` calls for a new
// ranking under the Illustration's current options.
bool RankingFollowsField(int field, const Illustration& illustration);

}  // namespace quorvane::illustration
