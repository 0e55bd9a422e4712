/*
 * Decides whether an Illustration can be analysed by running checks in a fixed order and returning
 * the first failure as a ready-made message. ValidateIllustration checks each filled debt row in
 * row order, then that there is at least one row, then, for anything but a Debt Payoff Matrix, the
 * combined consolidated loan, and last the payoff priorities. Each failure comes from one small
 * factory that passes its text to Failure, which lays out the lines and records the row and field
 * at fault. The checks only read the Illustration and rely on the debt formulas for interest,
 * terms and month counts.
 */
#include "illustration/model/validation.h"

#include <string_view>

#include "illustration/model/debt_formulas.h"

namespace quorvane::illustration {

namespace {

// Months the consolidated loan's schedule can hold: 360 and the small extra
// payment a 360-month "Term" loan can need after rounding.
constexpr int kConsolidatedScheduleMonths = 361;

ValidationFailure Failure(ValidationCheck check, std::string_view heading, std::string line3,
                          std::string_view line4, std::string_view line5, int row, int field) {
    ValidationFailure failure{check, {std::string(heading), " ", std::move(line3), std::string(line4)}};
    if (!line5.empty()) failure.lines.emplace_back(line5);
    failure.row = row;
    failure.field = field;
    return failure;
}

// These texts are shared by several messages. Each factory below fixes its own check, wording, row
// and field, so a caller passes only the row and the debt's name.
constexpr std::string_view kInvalidMinimumPayment = "       >>> Invalid Minimum Payment <<<";
constexpr std::string_view kCanNeverRepay = "can never repay the loan.  You MUST correct it";
constexpr std::string_view kBeforeProceeding = "before proceeding.";
constexpr std::string_view kInvalidRate = "        >>> Invalid Consolidated Interest Rate <<<";
constexpr std::string_view kNewRateSpecified = "The new interest rate as specified for the new consolidated";

ValidationFailure MinimumPaymentNeverRepays(int row, const std::string& name) {
    return Failure(ValidationCheck::MinimumPaymentNeverRepays, kInvalidMinimumPayment,
                   "The minimum payment as specified for " + name, kCanNeverRepay, kBeforeProceeding, row,
                   kFieldMinimumPayment);
}

ValidationFailure MinimumPaymentTooLong(int row, const std::string& name) {
    return Failure(ValidationCheck::MinimumPaymentTooLong, "         >>> Invalid Minimum Payment <<<",
                   "The minimum payment as specified for " + name, "will not repay the loan in within a 30 year",
                   "period. You MUST correct it before proceeding.", row, kFieldMinimumPayment);
}

ValidationFailure CurrentPaymentBelowMinimum(int row, const std::string& name) {
    return Failure(ValidationCheck::CurrentPaymentBelowMinimum, "        >>> Invalid Current Payment <<<",
                   "The current payment as specified for " + name,
                   "cannot be less than the minimum payment.  You MUST", "correct it before proceeding.", row,
                   kFieldCurrentPayment);
}

ValidationFailure CurrentPaymentNeverRepays(int row, const std::string& name) {
    return Failure(ValidationCheck::CurrentPaymentNeverRepays, "       >>> Invalid Currrent Payment <<<",
                   "The current payment as specified for " + name, kCanNeverRepay, kBeforeProceeding, row,
                   kFieldCurrentPayment);
}

ValidationFailure CurrentBalanceZero(int row, const std::string& name) {
    return Failure(ValidationCheck::CurrentBalanceZero, "       >>> Invalid Currrent Balance <<<",
                   "The current balance as specified for " + name,
                   "is zero.  You MUST correct it before proceeding.", "", row, kFieldCurrentBalance);
}

ValidationFailure NoDebts() {
    return Failure(ValidationCheck::NoDebts, "    >>> Invalid Condition <<<", "No Debts have been specified.  You",
                   "MUST enter some debt information", kBeforeProceeding, 0, kFieldNone);
}

ValidationFailure ConsolidatedPaymentNeverRepays() {
    return Failure(ValidationCheck::ConsolidatedPaymentNeverRepays,
                   "      >>> Invalid Consolidated Payment <<<",
                   "The payment as specified for the new consolidated", kCanNeverRepay, kBeforeProceeding, 0,
                   kFieldReductionOption);
}

ValidationFailure ConsolidatedTermTooLong() {
    return Failure(ValidationCheck::ConsolidatedTermTooLong, kInvalidRate, std::string(kNewRateSpecified),
                   "loan is too high.  The loan cannot be paid off in the number",
                   "of months specified.  You must correct it before proceeding.", 0, kFieldNewEffectiveRate);
}

ValidationFailure ConsolidatedOver360Months() {
    return Failure(ValidationCheck::ConsolidatedOver360Months, kInvalidRate, std::string(kNewRateSpecified),
                   "loan is too high.  The loan cannot be paid off in a 360",
                   "month period.  You must correct it before proceeding.", 0, kFieldNewEffectiveRate);
}

ValidationFailure ConsolidatedNeverRepaid() {
    return Failure(ValidationCheck::ConsolidatedNeverRepaid, kInvalidRate, std::string(kNewRateSpecified),
                   "loan is too high.  The loan can never be repaid.  You MUST",
                   "correct it before proceeding.", 0, kFieldNewEffectiveRate);
}

// The failure is reported at the second row of the pair. For a=2, b=5 and priority 3, the third
// line reads "Debt #2 and Debt #5 both have the same priority of 3."
ValidationFailure DuplicatePriority(int a, int b, int priority) {
    return Failure(ValidationCheck::DuplicatePriority, "         >>> Duplicate Priority Setting <<<",
                   "Debt #" + std::to_string(a) + " and Debt #" + std::to_string(b) +
                       " both have the same priority of " + std::to_string(priority) + ".",
                   "You MUST correct this by changing one or the other.", "", b, kFieldPayoffPriority);
}

// Checks 1.1 to 1.5 for one filled row. Anything but a Debt Payoff Matrix is
// checked as a Loan Consolidation, as the report treats it.
std::optional<ValidationFailure> CheckRow(const Illustration& illustration, int row) {
    const DebtEntry debt = illustration.Debt(row);
    const double i = MonthlyRate(debt.effectiveInterestRate);
    const double firstInterest = FirstMonthInterest(debt.currentBalance, i);
    // For a Debt Payoff Matrix, the minimum payment must exceed the first month's interest, must
    // repay within kDebtMonthLimit months, and must not exceed the current payment. For a
    // consolidation, only the current payment must exceed that interest. The balance test comes
    // last, so a row that fails on its payment reports that failure first.
    if (illustration.IsDebtPayoffMatrix()) {
        // Equal counts as failing: with 50.00 of first-month interest, a 50.00 minimum payment
        // leaves nothing for the principal.
        if (firstInterest >= debt.minimumPayment) return MinimumPaymentNeverRepays(row, debt.name);
        // The formula can round a term just above 361 months down; the month
        // by month count decides as well, so that the plan always fits its
        // tables.
        if (TermInMonths(debt.currentBalance, debt.minimumPayment, i) > kDebtMonthLimit ||
            MonthsToRepay(debt.currentBalance, debt.minimumPayment, i, kDebtMonthLimit) > kDebtMonthLimit) {
            return MinimumPaymentTooLong(row, debt.name);
        }
        // This is reached only once the minimum payment has passed, so the current payment is
        // compared against a minimum that can repay.
        if (debt.currentPayment < debt.minimumPayment) return CurrentPaymentBelowMinimum(row, debt.name);
    } else if (firstInterest >= debt.currentPayment) {
        return CurrentPaymentNeverRepays(row, debt.name);
    }
    // A negative or unreadable balance (only a damaged client file holds one)
    // is refused here too: the engines count a plan as done when every
    // balance has reached exactly 0.
    if (!(debt.currentBalance > 0.0)) return CurrentBalanceZero(row, debt.name);
    return std::nullopt;
}

// Check 3. After the checks by method, the new loan's own schedule (with the
// payment the engine will use) must fit the months the analysis holds: the
// "Payment" method has no month limit of its own, and a "Term" payment
// rounded to cents can fall short of the interest or need more months.
std::optional<ValidationFailure> CheckConsolidation(const Illustration& illustration) {
    // The current payments and balances of every filled row are summed into one loan. Every method
    // except "Payment" tests the summed current payment.
    double totalPayment = 0.0;
    double totalBalance = 0.0;
    for (int row = 1; row <= kMaxDebts; ++row) {
        if (illustration.IsEmpty(row)) continue;
        totalPayment += illustration.CurrentPayment(row);
        totalBalance += illustration.CurrentBalance(row);
    }
    const double j = MonthlyRate(illustration.NewEffectiveRate());
    const double firstInterest = FirstMonthInterest(totalBalance, j);
    const int method = illustration.ConsolidateMethod();
    // "Payment" is tested on the payment amount typed in. Every other method first needs the
    // summed payment to exceed the interest. After that, "Term" must fit Months in Loan and any
    // other method must fit 360 months.
    if (method == kConsolidatePayment) {
        if (firstInterest >= illustration.PaymentAmount()) return ConsolidatedPaymentNeverRepays();
    } else if (firstInterest >= totalPayment) {
        return ConsolidatedNeverRepaid();
    } else if (method == kConsolidateTerm) {
        if (TermInMonths(totalBalance, totalPayment, j) > illustration.MonthsInLoan()) {
            return ConsolidatedTermTooLong();
        }
    } else if (TermInMonths(totalBalance, totalPayment, j) > kConsolidatedMonthLimit) {
        return ConsolidatedOver360Months();
    }

    // The earlier tests used the typed or summed payment. These tests repeat them with the payment
    // from NewLoanPayment, counting month by month up to scheduleLimit.
    const double payment = NewLoanPayment(method, illustration.PaymentAmount(), illustration.MonthsInLoan(),
                                          totalBalance, totalPayment, j);
    if (firstInterest >= payment) return ConsolidatedNeverRepaid();
    // Term loans get one month more than other methods (361 rather than 360). A Term loan that
    // needs more than 361 months is still reported as over 360 months.
    const int scheduleLimit = method == kConsolidateTerm ? kConsolidatedScheduleMonths : kConsolidatedMonthLimit;
    if (MonthsToRepay(totalBalance, payment, j, scheduleLimit) > scheduleLimit) return ConsolidatedOver360Months();
    return std::nullopt;
}

std::optional<ValidationFailure> CheckPriorities(const Illustration& illustration) {
    // Each pair of filled rows with a < b is compared once, so a stops one short of kMaxDebts.
    // Only the first duplicate pair in this order is reported, even when other rows also share a
    // priority.
    for (int a = 1; a < kMaxDebts; ++a) {
        if (illustration.IsEmpty(a)) continue;
        for (int b = a + 1; b <= kMaxDebts; ++b) {
            if (illustration.IsEmpty(b)) continue;
            if (illustration.PayoffPriority(a) == illustration.PayoffPriority(b)) {
                return DuplicatePriority(a, b, illustration.PayoffPriority(a));
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// Row checks come first, in row order, so the lowest failing row is the one reported. The
// remaining checks run only when every filled row passes, and the priority check runs last for
// both kinds of Illustration.
std::optional<ValidationFailure> ValidateIllustration(const Illustration& illustration) {
    for (int row = 1; row <= kMaxDebts; ++row) {
        if (illustration.IsEmpty(row)) continue;
        if (auto failure = CheckRow(illustration, row)) return failure;
    }
    if (illustration.RowCount() == 0) return NoDebts();
    if (!illustration.IsDebtPayoffMatrix()) {
        if (auto failure = CheckConsolidation(illustration)) return failure;
    }
    return CheckPriorities(illustration);
}

}  // namespace quorvane::illustration
