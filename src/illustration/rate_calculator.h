// The effective rate calculator: converts a rate from one compounding to
// another so the user can type the annual effective rate into the debt
// table. It only shows its result; it changes nothing in the Illustration.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/ui.h"

namespace quorvane::illustration {

// Compounding 1..6: Annual, Semi-Annual, Quarterly, Monthly, Daily (360),
// Daily (365).
inline constexpr std::int16_t kCompoundAnnual = 1;
inline constexpr std::int16_t kCompoundMonthly = 4;

// Kept for the whole run, so the calculator opens with the values last used.
struct CalculatorInputs {
    double currentRate = 18.0;  // percent
    std::int16_t currentCompound = kCompoundAnnual;
    std::int16_t desiredCompound = kCompoundMonthly;
};

// The text of a compounding value; "" outside 1..6.
std::string_view CompoundText(std::int16_t compound);

// The new rate in percent. Equal compoundings give the Current Rate itself.
// Otherwise the rate is turned into the rate x with annual compounding
// (x = r for Annual, else mc * ((1 + r)^(1/mc) - 1)) and then into
// (1 + x/md)^md - 1 (x itself for Annual). A compounding outside 1..6 is
// taken as Annual.
double ConvertedRate(const CalculatorInputs& inputs);

// Runs the calculator window over the current screen until Esc; F2 shows
// the new rate. Leaves the function-key labels and line cleared and LastKey
// 0; the caller redraws its screen.
void RunCalculator(ui::Ui& ui, CalculatorInputs& inputs);

}  // namespace quorvane::illustration
