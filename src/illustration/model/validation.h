// Whether an Illustration can be analysed: every debt repayable within the
// months the analysis holds, and an unambiguous payoff order. The first
// failed check is returned with everything the message window shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "illustration/model/illustration.h"

namespace quorvane::illustration {

enum class ValidationCheck {
    MinimumPaymentNeverRepays,      // A
    MinimumPaymentTooLong,          // B: more than 361 months
    CurrentPaymentBelowMinimum,     // C
    CurrentPaymentNeverRepays,      // D
    CurrentBalanceZero,             // E
    NoDebts,                        // F
    ConsolidatedPaymentNeverRepays, // G
    ConsolidatedTermTooLong,        // H: more than Months in Loan
    ConsolidatedOver360Months,      // I
    ConsolidatedNeverRepaid,        // J
    DuplicatePriority,              // K
};

// Month limits of the analysis: a single debt at its minimum payment may take
// up to 361 months (the payoff tables), a consolidated loan at most 360.
inline constexpr int kDebtMonthLimit = 361;
inline constexpr int kConsolidatedMonthLimit = 360;

// Debt entry screen field numbers of the values a failure is about, for the
// screen that may want to point at them.
inline constexpr int kFieldNone = 0;
inline constexpr int kFieldReductionOption = 7;  // Extra Payment / Payment Amount / Months in Loan
inline constexpr int kFieldNewEffectiveRate = 8;
inline constexpr int kFieldMinimumPayment = 10;
inline constexpr int kFieldCurrentPayment = 11;
inline constexpr int kFieldCurrentBalance = 12;
inline constexpr int kFieldPayoffPriority = 14;

struct ValidationFailure {
    ValidationCheck check;
    // The message lines in order, line 2 the single blank " ", and 4 or 5
    // lines in all. Shown in a window titled `title`, frame style
    // `frameStyle`, Error attribute, waiting for any key.
    std::vector<std::string> lines;
    std::string title = " Error ";
    int frameStyle = 6;
    // Where the fault lies: the debt row (1..20; for a duplicate priority the
    // second row of the pair) or 0 for the options, and the field number
    // above. The user is left on the field where F4 was pressed; these are
    // for a screen that wants to move there instead.
    int row = 0;
    int field = kFieldNone;
};

// Reads the Illustration only. std::nullopt when it can be analysed.
std::optional<ValidationFailure> ValidateIllustration(const Illustration& illustration);

}  // namespace quorvane::illustration
