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

constexpr std::int16_t kMethodCount = 10;
constexpr const char* kOrderSeparator = " > ";

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : kOrderSeparator) + platform::cp437::ToUtf8(name);
    return out;
}

std::string Money(double x) { return numbers::FormatNumber(x, 14, 2); }

}  // namespace

MethodOutcome OutcomeOf(const Illustration& ranked, const analysis::PayoffPlan& plan) {
    MethodOutcome outcome;
    outcome.method = ranked.PriorityMethod();
    outcome.months = plan.MonthCount();
    double currentInterest = 0.0;
    std::vector<std::pair<int, int>> payoffMonthOfPosition;
    for (int p = 1; p <= plan.Count(); ++p) {
        const analysis::CurrentSituation now = analysis::ComputeCurrentSituation(ranked, plan, p);
        const analysis::PlanFigures planned = analysis::PlanFiguresFor(ranked, plan, p);
        currentInterest += now.interestPaid;
        // Summed as the report's "Proposed Debt Payoff Plan" sums them.
        outcome.interestSaved += numbers::RoundCents(now.interestPaid - planned.planInterest);
        payoffMonthOfPosition.emplace_back(planned.planMonths, p);
    }
    outcome.totalInterest = currentInterest - outcome.interestSaved;
    std::stable_sort(payoffMonthOfPosition.begin(), payoffMonthOfPosition.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [month, p] : payoffMonthOfPosition) outcome.payoffOrder.push_back(ranked.DebtName(plan.Order(p)));
    return outcome;
}

Illustration WithPriorityMethod(const Illustration& client, std::int16_t method) {
    Illustration ranked = client;
    ranked.SetDebtReductionType(illustration::kDebtPayoffMatrix);
    ranked.SetPriorityMethod(method);
    illustration::RankPriorities(ranked);
    return ranked;
}

std::variant<std::vector<MethodOutcome>, CommandError> ComparePayoffOrders(const Illustration& client,
                                                                          analysis::PayoffPlan& plan) {
    std::vector<MethodOutcome> outcomes;
    for (std::int16_t method = 1; method <= kMethodCount; ++method) {
        const Illustration ranked = WithPriorityMethod(client, method);
        if (const auto failure = illustration::ValidateIllustration(ranked))
            return InvalidClientError(client, failure->lines);
        analysis::BuildPayoffPlan(ranked, plan);
        MethodOutcome outcome = OutcomeOf(ranked, plan);
        outcome.own = method == client.PriorityMethod();
        outcomes.push_back(std::move(outcome));
    }
    std::stable_sort(outcomes.begin(), outcomes.end(), [](const MethodOutcome& a, const MethodOutcome& b) {
        return numbers::RoundCents(a.totalInterest) < numbers::RoundCents(b.totalInterest);
    });
    return outcomes;
}

std::string ComparisonText(const Illustration& client, const std::vector<MethodOutcome>& outcomes) {
    std::string out = "Payoff orders for " + ClientLabel(client) + ", cheapest first (* the client's own method)\n\n";
    out += "  Priority Method                  Months  Total Interest  Interest Saved  Payoff Order\n";
    for (const MethodOutcome& outcome : outcomes) {
        out += outcome.own ? "* " : "  ";
        out += numbers::PadRight(illustration::PriorityMethodText(outcome.method), 31);
        out += numbers::FormatNumber(outcome.months, 8, 0) + "  " + Money(outcome.totalInterest) + "  " +
               Money(outcome.interestSaved) + "  " + Joined(outcome.payoffOrder) + "\n";
    }
    return out;
}

std::string ComparisonCsv(const std::vector<MethodOutcome>& outcomes) {
    std::string out =
        CsvLine({"method", "priority_method", "months", "total_interest", "interest_saved", "payoff_order", "own"});
    for (const MethodOutcome& outcome : outcomes) {
        out += CsvLine({std::to_string(outcome.method), std::string(illustration::PriorityMethodText(outcome.method)),
                        std::to_string(outcome.months), CsvAmount(outcome.totalInterest),
                        CsvAmount(outcome.interestSaved), Joined(outcome.payoffOrder), outcome.own ? "Y" : "N"});
    }
    return out;
}

}  // namespace quorvane::cli
