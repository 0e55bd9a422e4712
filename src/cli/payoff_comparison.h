// Which order of paying the debts costs least: the payoff matrix run once
// under each of the ten Priority Methods with the client's own budget (Use
// Minimum Payment and Extra Payment), whatever the client's Debt Reduction
// Type. The figures are those of the summary of the report made with that
// method.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analysis/payoff_engine.h"
#include "cli/command_error.h"
#include "illustration/model/illustration.h"

namespace quorvane::cli {

struct MethodOutcome {
    std::int16_t method = 0;  // 1..10
    int months = 0;           // months to debt-free
    double totalInterest = 0.0;  // the plan's "Int. Paid"
    double interestSaved = 0.0;  // its "Int. Saved" against the current situation
    std::vector<std::string> payoffOrder;  // debt names (code page 437) by payoff month
    bool own = false;  // the client's Priority Method
    // Why the method cannot be run (User Specified priorities that clash:
    // the report checks' reason); the figures above are then empty.
    std::optional<std::string> refused;
};

// The client as the payoff matrix of `method` sees it: Debt Reduction Type
// payoff matrix, the method set, the priorities ranked by it (method 10
// keeps the typed ones).
illustration::Illustration WithPriorityMethod(const illustration::Illustration& client, std::int16_t method);

// The figures of a plan that BuildPayoffPlan made from `ranked`.
MethodOutcome OutcomeOf(const illustration::Illustration& ranked, const analysis::PayoffPlan& plan);

// Sorted by total interest, ties in method order, the refused methods last.
// A method whose case fails validation is refused on its row; when every
// method fails (the debts themselves are refused) the error holds the message
// lines of the screen.
std::variant<std::vector<MethodOutcome>, CommandError> ComparePayoffOrders(
    const illustration::Illustration& client, analysis::PayoffPlan& plan);

std::string ComparisonText(const illustration::Illustration& client, const std::vector<MethodOutcome>& outcomes);
std::string ComparisonCsv(const std::vector<MethodOutcome>& outcomes);

}  // namespace quorvane::cli
