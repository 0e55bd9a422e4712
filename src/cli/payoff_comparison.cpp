/*
 * Runs the client's debts once under each of the ten Priority Methods and ranks the resulting
 * payoff plans by total interest. Each method gets a copy of the client that has been switched to
 * the payoff matrix and re-ranked. That copy is validated; if it passes, it is turned into a plan
 * in the caller's PayoffPlan, and OutcomeOf reads that plan's figures before the next method
 * overwrites it. Methods that fail validation keep a row with the reason. If every method fails,
 * the first validation error is returned instead of a table. The sorted outcomes are then rendered
 * as an aligned text table or as CSV rows.
 */
#include "cli/payoff_comparison.h"

#include <algorithm>
#include <numeric>

#include "cli/client_report.h"
#include "cli/csv.h"
#include "platform/cp437.h"
#include "illustration/model/validation.h"
#include "illustration/priority_ranking.h"
#include "numbers/numbers.h"

namespace quorvane::cli {

namespace {

using illustration::Illustration;

// The loop in ComparePayoffOrders counts methods 1 through this value inclusive.
constexpr std::int16_t kMethodCount = 10;
constexpr const char* kOrderSeparator = " > ";

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    // Names are stored in code page 437 and converted for output; {"Visa", "Car"} becomes "Visa >
    // Car".
    for (const std::string& name : names) out += (out.empty() ? "" : kOrderSeparator) + platform::cp437::ToUtf8(name);
    return out;
}

std::string Money(double x) { return numbers::FormatNumber(x, 14, 2); }

// The message window's first line of text after its heading and blank line
// ("Debt #1 and Debt #3 both have the same priority of 1.").
std::string RefusalReason(const std::vector<std::string>& lines) {
    // Starts at index 1 to skip the heading, then passes over blank lines. For {"Heading", "",
    // "Debt #1 and Debt #3 ..."} it returns the third line.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string text = numbers::TrimRight(lines[i]);
        if (text.find_first_not_of(' ') != std::string::npos) return platform::cp437::ToUtf8(text);
    }
    // Only when every later line is blank does the heading itself become the reason; no lines at
    // all give an empty reason.
    return lines.empty() ? std::string() : platform::cp437::ToUtf8(numbers::TrimRight(lines.front()));
}

}  // namespace

MethodOutcome OutcomeOf(const Illustration& ranked, const analysis::PayoffPlan& plan) {
    MethodOutcome outcome;
    outcome.method = ranked.PriorityMethod();
    outcome.months = plan.MonthCount();
    double currentInterest = 0.0;
    std::vector<std::pair<int, int>> payoffMonthOfPosition;
    // Plan positions run from 1 to Count inclusive, and plan.Order(p) maps each position to the
    // debt that holds it.
    for (int p = 1; p <= plan.Count(); ++p) {
        const analysis::CurrentSituation now = analysis::ComputeCurrentSituation(ranked, plan, p);
        const analysis::PlanFigures planned = analysis::PlanFiguresFor(ranked, plan, p);
        currentInterest += now.interestPaid;
        // Summed as the report's "Proposed Debt Payoff Plan" sums them.
        outcome.interestSaved += numbers::RoundCents(now.interestPaid - planned.planInterest);
        payoffMonthOfPosition.emplace_back(planned.planMonths, p);
    }
    // Continuing that example, total interest is 800.00 - 130.00 = 670.00, the interest the plan
    // itself pays.
    outcome.totalInterest = currentInterest - outcome.interestSaved;
    // The sort is stable, so debts paid off in the same month keep their plan-position order in
    // payoffOrder.
    std::stable_sort(payoffMonthOfPosition.begin(), payoffMonthOfPosition.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [month, p] : payoffMonthOfPosition) outcome.payoffOrder.push_back(ranked.DebtName(plan.Order(p)));
    return outcome;
}

Illustration WithPriorityMethod(const Illustration& client, std::int16_t method) {
    Illustration ranked = client;
    // The Debt Reduction Type is forced to the payoff matrix whatever the client chose, so every
    // method is compared on the same footing.
    ranked.SetDebtReductionType(illustration::kDebtPayoffMatrix);
    ranked.SetPriorityMethod(method);
    // Ranking happens on the copy, so the caller's client keeps its own priorities.
    illustration::RankPriorities(ranked);
    return ranked;
}

std::variant<std::vector<MethodOutcome>, CommandError> ComparePayoffOrders(const Illustration& client,
                                                                          analysis::PayoffPlan& plan) {
    std::vector<MethodOutcome> outcomes;
    std::optional<CommandError> firstFailure;
    // One outcome is pushed per method, so the result always has kMethodCount rows whether or not
    // methods are refused.
    for (std::int16_t method = 1; method <= kMethodCount; ++method) {
        const Illustration ranked = WithPriorityMethod(client, method);
        MethodOutcome outcome;
        if (const auto failure = illustration::ValidateIllustration(ranked)) {
            // Only the first failure is kept, and it is built from the client rather than the
            // ranked copy; it is returned only if no method at all can run.
            if (!firstFailure) firstFailure = InvalidClientError(client, failure->lines);
            outcome.method = method;
            outcome.refused = RefusalReason(failure->lines);
        } else {
            // The same plan object is rebuilt for each method, so OutcomeOf must read it right
            // away, before the next iteration overwrites it.
            analysis::BuildPayoffPlan(ranked, plan);
            outcome = OutcomeOf(ranked, plan);
        }
        outcome.own = method == client.PriorityMethod();
        outcomes.push_back(std::move(outcome));
    }
    const bool everyRefused =
        std::all_of(outcomes.begin(), outcomes.end(), [](const MethodOutcome& o) { return o.refused.has_value(); });
    // Every row being refused means at least one failure was recorded, so firstFailure holds a
    // value here.
    if (everyRefused) return std::move(*firstFailure);
    std::stable_sort(outcomes.begin(), outcomes.end(), [](const MethodOutcome& a, const MethodOutcome& b) {
        // Refused rows sort after all others; two refused rows compare equal and keep their method
        // order.
        if (a.refused || b.refused) return !a.refused && b.refused;
        // Comparing rounded cents makes totals that differ by less than a cent tie, and the stable
        // sort then leaves them in method order.
        return numbers::RoundCents(a.totalInterest) < numbers::RoundCents(b.totalInterest);
    });
    return outcomes;
}

std::string ComparisonText(const Illustration& client, const std::vector<MethodOutcome>& outcomes) {
    // The star marks the row whose method matches the client's own Priority Method.
    std::string out = "Payoff orders for " + ClientLabel(client) + ", cheapest first (* the client's own method)\n\n";
    out += "  Priority Method                  Months  Total Interest  Interest Saved  Payoff Order\n";
    for (const MethodOutcome& outcome : outcomes) {
        out += outcome.own ? "* " : "  ";
        out += numbers::PadRight(illustration::PriorityMethodText(outcome.method), 31);
        // A refused row shows its reason in place of all the figure columns.
        if (outcome.refused) {
            out += "   refused: " + *outcome.refused + "\n";
            continue;
        }
        out += numbers::FormatNumber(outcome.months, 8, 0) + "  " + Money(outcome.totalInterest) + "  " +
               Money(outcome.interestSaved) + "  " + Joined(outcome.payoffOrder) + "\n";
    }
    return out;
}

std::string ComparisonCsv(const std::vector<MethodOutcome>& outcomes) {
    // The header has eight columns, and every row written below also has eight fields in the same
    // order.
    std::string out =
        CsvLine({"method", "priority_method", "months", "total_interest", "interest_saved", "payoff_order", "own",
                 "refused"});
    for (const MethodOutcome& outcome : outcomes) {
        const std::string method = std::to_string(outcome.method);
        const std::string name(illustration::PriorityMethodText(outcome.method));
        const std::string own = outcome.own ? "Y" : "N";
        if (outcome.refused) {
            // On refused rows the four figure fields are empty and the reason goes in the last
            // column; rows that ran leave that column empty.
            out += CsvLine({method, name, "", "", "", "", own, *outcome.refused});
            continue;
        }
        out += CsvLine({method, name, std::to_string(outcome.months), CsvAmount(outcome.totalInterest),
                        CsvAmount(outcome.interestSaved), Joined(outcome.payoffOrder), own, ""});
    }
    return out;
}

}  // namespace quorvane::cli
