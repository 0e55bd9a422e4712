// What an extra monthly payment buys: the client's budget raised by each
// amount in turn (added to the Extra Payment), the payoff matrix run under
// the client's own Priority Method and under the cheapest of the ten, each
// measured against the client's own plan as it stands.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "analysis/payoff_engine.h"
#include "cli/command_error.h"
#include "cli/payoff_comparison.h"
#include "illustration/model/illustration.h"

namespace quorvane::cli {

// At most this many amounts in one --extra list.
inline constexpr std::size_t kMostExtraAmounts = 12;
// The largest amount one may add (the Extra Payment field's own limit is
// far above any budget).
inline constexpr double kLargestExtraAmount = 999999.99;

struct ExtraOutcome {
    double extra = 0.0;
    MethodOutcome own;       // the client's Priority Method
    MethodOutcome cheapest;  // the method of least interest with this budget
};

struct ExtraPayments {
    MethodOutcome ownPlan;  // the client's own method, no amount added
    std::vector<ExtraOutcome> rows;
    // Interest the outcome saves against the client's own plan.
    double SavedAgainstOwnPlan(const MethodOutcome& outcome) const {
        return ownPlan.totalInterest - outcome.totalInterest;
    }
};

// "0,50,100,250": amounts of at most two decimals, 0 to kLargestExtraAmount,
// in the order given; a bad list is a usage error.
std::variant<std::vector<double>, CommandError> ReadExtraAmounts(const std::string& text);

std::variant<ExtraPayments, CommandError> CompareExtraPayments(const illustration::Illustration& client,
                                                               const std::vector<double>& amounts,
                                                               analysis::PayoffPlan& plan);

// The client's own plan with `extra` more a month; the payoff matrix under
// the client's own method only (what the report's first page tells).
std::variant<MethodOutcome, CommandError> OwnPlanWith(const illustration::Illustration& client, double extra,
                                                      analysis::PayoffPlan& plan);

// "100.00 more a month: debt-free 03/23/29 (57 months), 1,234.56 less interest"
std::string ExtraPaymentSentence(const illustration::Illustration& client, double extra,
                                 const MethodOutcome& withExtra, double interestSaved);

std::string ExtraPaymentsText(const illustration::Illustration& client, const ExtraPayments& payments);
std::string ExtraPaymentsCsv(const illustration::Illustration& client, const ExtraPayments& payments);

}  // namespace quorvane::cli
