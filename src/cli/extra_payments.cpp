/*
 * Parses the --extra amount list and measures what each added monthly payment buys. OwnPlanWith
 * raises the client's Extra Payment, keeps the client's own Priority Method, validates the result
 * and builds its payoff plan into the caller's plan object, which every run reuses as scratch
 * space. CompareExtraPayments first records the own plan with nothing added, then for each amount
 * runs all payoff orders on the raised client and keeps the front outcome as the cheapest, along
 * with the one flagged as the client's own. The text and CSV writers print two lines per amount,
 * each measured against that unraised own plan.
 */
#include "cli/extra_payments.h"

#include <cctype>
#include <cmath>

#include "charts/plan_charts.h"
#include "cli/client_report.h"
#include "cli/csv.h"
#include "illustration/model/validation.h"
#include "illustration/priority_ranking.h"
#include "numbers/numbers.h"

namespace quorvane::cli {

namespace {

using illustration::Illustration;

// Accepts one to six digits, optionally followed by a point and one or two digits: "12.5" passes;
// "12.", ".5", "-1", "1234567" and "" fail. The largest value accepted is 999999.99.
bool IsAmountText(const std::string& text) {
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string cents = point == std::string::npos ? "" : text.substr(point + 1);
    const auto digits = [](const std::string& s) {
        for (const char c : s)
            if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
        return true;
    };
    // The digits lambda is true on an empty string, so the last clause is what refuses a point
    // with nothing after it.
    return !whole.empty() && whole.size() <= 6 && digits(whole) && digits(cents) && cents.size() <= 2 &&
           (point == std::string::npos || !cents.empty());
}

Illustration WithExtra(const Illustration& client, double extra) {
    Illustration raised = client;
    // The sum is rounded to cents so floating-point drift does not reach the illustration: 25.10
    // plus 0.20 is stored as 25.30.
    raised.SetExtraPayment(numbers::RoundCents(client.ExtraPayment() + extra));
    return raised;
}

std::string Money(double x, int width) { return numbers::FormatNumber(x, width, 2); }

std::string DebtFree(const Illustration& client, const MethodOutcome& outcome) {
    return charts::PaymentDateText(client, outcome.months);
}

}  // namespace

std::variant<std::vector<double>, CommandError> ReadExtraAmounts(const std::string& text) {
    std::vector<double> amounts;
    std::size_t start = 0;
    // The loop runs while start <= size, so empty text or a trailing comma yields an empty last
    // item, and that item is refused.
    while (start <= text.size()) {
        // A missing comma clamps to the end: for "0,50", the first item ends at 1, the second runs
        // from 2 to 4, and start becomes 5, which ends the loop.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = numbers::Trim(text.substr(start, comma - start));
        if (!IsAmountText(item))
            return CommandError(kBadUsage, "--extra takes amounts such as 0,50,100.50 (\"" + item + "\" is not one)");
        // stod only sees text that IsAmountText has already accepted.
        amounts.push_back(std::stod(item));
        start = comma + 1;
    }
    // The count is checked after the whole list is parsed, so a bad item is reported before a list
    // that is too long.
    if (amounts.size() > kMostExtraAmounts)
        return CommandError(kBadUsage, "--extra takes at most " + std::to_string(kMostExtraAmounts) + " amounts");
    return amounts;
}

std::variant<MethodOutcome, CommandError> OwnPlanWith(const Illustration& client, double extra,
                                                      analysis::PayoffPlan& plan) {
    const Illustration ranked = WithPriorityMethod(WithExtra(client, extra), client.PriorityMethod());
    // The error names the client as given, not the raised copy.
    if (const auto failure = illustration::ValidateIllustration(ranked)) return InvalidClientError(client, failure->lines);
    analysis::BuildPayoffPlan(ranked, plan);
    // OutcomeOf reads the plan that was just built into `plan`, before any later run overwrites
    // it.
    MethodOutcome outcome = OutcomeOf(ranked, plan);
    outcome.own = true;
    return outcome;
}

std::variant<ExtraPayments, CommandError> CompareExtraPayments(const Illustration& client,
                                                               const std::vector<double>& amounts,
                                                               analysis::PayoffPlan& plan) {
    ExtraPayments payments;
    // The unraised baseline comes first; if it fails, the whole comparison stops with that error.
    auto own = OwnPlanWith(client, 0.0, plan);
    if (auto* error = std::get_if<CommandError>(&own)) return std::move(*error);
    payments.ownPlan = std::get<MethodOutcome>(own);
    for (const double extra : amounts) {
        auto outcomes = ComparePayoffOrders(WithExtra(client, extra), plan);
        if (auto* error = std::get_if<CommandError>(&outcomes)) return std::move(*error);
        const auto& sorted = std::get<std::vector<MethodOutcome>>(outcomes);
        ExtraOutcome row;
        row.extra = extra;
        // The front outcome is taken as the cheapest.
        row.cheapest = sorted.front();
        for (const MethodOutcome& outcome : sorted)
            if (outcome.own) row.own = outcome;
        payments.rows.push_back(std::move(row));
    }
    return payments;
}

std::string ExtraPaymentSentence(const Illustration& client, double extra, const MethodOutcome& withExtra,
                                 double interestSaved) {
    return charts::AmountText(extra) + " more a month: debt-free " + DebtFree(client, withExtra) + " (" +
           std::to_string(withExtra.months) + " months), " + charts::AmountText(interestSaved) + " less interest";
}

std::string ExtraPaymentsText(const Illustration& client, const ExtraPayments& payments) {
    std::string out = "What an extra payment buys for " + ClientLabel(client) + "\n";
    out += "Own plan (" + std::string(illustration::PriorityMethodText(payments.ownPlan.method)) + "): debt-free " +
           DebtFree(client, payments.ownPlan) + ", " + std::to_string(payments.ownPlan.months) + " months, interest " +
           charts::AmountText(payments.ownPlan.totalInterest) + "\n\n";
    out += "  Extra a Month  Method                           Debt-Free   Months  Total Interest  Interest Saved\n";
    for (const ExtraOutcome& row : payments.rows) {
        for (const MethodOutcome* outcome : {&row.own, &row.cheapest}) {
            const bool own = outcome == &row.own;
            // The amount is printed only on the own line; the cheapest line gets 15 blanks in its
            // place so the columns still line up.
            out += (own ? Money(row.extra, 15) : std::string(15, ' ')) + "  " +
                   numbers::PadRight(std::string(own ? "own: " : "cheapest: ") +
                                         std::string(illustration::PriorityMethodText(outcome->method)),
                                     31) +
                   "  " + numbers::PadRight(DebtFree(client, *outcome), 10) + numbers::FormatNumber(outcome->months, 8, 0) +
                   "  " + Money(outcome->totalInterest, 14) + "  " +
                   Money(payments.SavedAgainstOwnPlan(*outcome), 14) + "\n";
        }
    }
    return out;
}

std::string ExtraPaymentsCsv(const Illustration& client, const ExtraPayments& payments) {
    std::string out = CsvLine({"extra", "plan", "method", "priority_method", "debt_free", "months", "total_interest",
                               "interest_saved"});
    for (const ExtraOutcome& row : payments.rows) {
        for (const MethodOutcome* outcome : {&row.own, &row.cheapest}) {
            // Both lines of an amount repeat the amount; the method appears both as its number and
            // as its text.
            out += CsvLine({CsvAmount(row.extra), outcome == &row.own ? "own" : "cheapest",
                            std::to_string(outcome->method),
                            std::string(illustration::PriorityMethodText(outcome->method)), DebtFree(client, *outcome),
                            std::to_string(outcome->months), CsvAmount(outcome->totalInterest),
                            CsvAmount(payments.SavedAgainstOwnPlan(*outcome))});
        }
    }
    return out;
}

}  // namespace quorvane::cli
