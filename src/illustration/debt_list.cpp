/*
 * Reshapes the debt table by copying rows as raw bytes. Removal and squeezing share one close-up
 * step that shifts the rows below a position up and resets row 20.
 */
#include "illustration/debt_list.h"

namespace quorvane::illustration {

namespace {

// Moves rows first + 1..20 up by one and resets row 20.
void CloseUpAt(Illustration& illustration, int first) {
    // With first 3, row 3 takes row 4's bytes, and so on until row 19 takes row 20's.
    for (int row = first; row < kMaxDebts; ++row)
        illustration.SetDebtBytes(row, illustration.DebtBytes(row + 1));
    illustration.ResetRow(kMaxDebts);
}

}  // namespace

void ClearAllDebts(Illustration& illustration) {
    for (int row = 1; row <= kMaxDebts; ++row) illustration.ResetRow(row);
}

bool RemoveDebt(Illustration& illustration, int row) {
    if (row < 1 || row > kMaxDebts || illustration.IsEmpty(row)) return false;
    CloseUpAt(illustration, row);
    return true;
}

void SqueezeAllDebts(Illustration& illustration) {
    for (int row = 1; row <= kMaxDebts; ++row)
        if (illustration.IsEmpty(row)) CloseUpAt(illustration, row);
}

}  // namespace quorvane::illustration
