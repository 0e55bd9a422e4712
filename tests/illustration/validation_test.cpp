/*
 * Tests ValidateIllustration: the valid baseline illustrations pass, and each altered case fails
 * with the expected check, row and message. ValidCase builds two 18% debts on a payoff matrix, and
 * ValidConsolidation puts the same debts under a loan consolidation method. Each case copies a
 * baseline through its start function, applies its change lambda and then validates. The order of
 * the cases shows which check is reported when several apply. A copy of the block taken before
 * validation, compared after it, shows that validation leaves the illustration as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "illustration/model/validation.h"

namespace quorvane::illustration {
namespace {

// Two valid debts, the logo screen's pair at 18 %, on a Debt Payoff Matrix.
Illustration ValidCase() {
    Illustration illustration;
    illustration.SetDefaults("01/01/24", PrintSettingsBytes{'N', 'N', 1, 0, 1, 0, 1, 0, 1, 0, 'N'});
    // DebtEntry fields run name, minimum payment, current payment, balance, rate and payoff
    // priority, as the cases below use them; the priorities 1 and 2 differ, so the duplicate check
    // stays quiet.
    illustration.SetDebt(1, DebtEntry{"Gold Card", 25.0, 25.0, 400.0, 18.0, 1});
    illustration.SetDebt(2, DebtEntry{"Department Store", 45.0, 45.0, 1200.0, 18.0, 2});
    return illustration;
}

// Only the reduction type and the method are set here; the payment amount and the months in the
// loan are whatever ValidCase already left.
Illustration ValidConsolidation(std::int16_t method) {
    Illustration illustration = ValidCase();
    illustration.SetDebtReductionType(kLoanConsolidation);
    illustration.SetConsolidateMethod(method);
    return illustration;
}

// A failure case names the baseline to start from, the change to apply and the expected check and
// row; row is 0 for the checks that belong to the whole plan rather than to a debt row.
struct FailureCase {
    const char* name;
    std::function<void(Illustration&)> change;
    Illustration (*start)();
    ValidationCheck check;
    int row;
};

// These are plain functions because FailureCase::start is a function pointer, and the lambdas only
// carry the change.
Illustration Matrix() { return ValidCase(); }
Illustration Automatic() { return ValidConsolidation(kConsolidateAutomatic); }
Illustration PaymentMethod() { return ValidConsolidation(kConsolidatePayment); }
Illustration TermMethod() { return ValidConsolidation(kConsolidateTerm); }

TEST(ValidateIllustration, ValidCasesPass) {
    EXPECT_FALSE(ValidateIllustration(Matrix()).has_value());
    EXPECT_FALSE(ValidateIllustration(Automatic()).has_value());
    EXPECT_FALSE(ValidateIllustration(PaymentMethod()).has_value());  // 100.00 a month
    EXPECT_FALSE(ValidateIllustration(TermMethod()).has_value());     // 48 months
}

TEST(ValidateIllustration, EachCheckInItsOrder) {
    // The cases run in check order, A to K. A case that breaks two rules shows which one wins: a
    // zero balance with a zero minimum reports A, not E, because the minimum 0 equals the first
    // interest 0, and blank names with a zero payment report F before G. Interest uses the monthly
    // rate (1 + annual)^(1/12) - 1: 1.18^(1/12) - 1 is about 0.013888, so 1,000.00 gives 13.888,
    // which rounds up to 13.89. 1.1^(1/12) - 1 is about 0.007974, so 1,600.00 gives 12.76, and a
    // payment of 12.77 clears G by one cent but runs past 360 months.
    const FailureCase cases[] = {
        // 1,000.00 at 18 %: first month's interest 13.89 (hand: 13.888 rounded up).
        {"A: minimum equals first interest", [](Illustration& x) { x.SetDebt(2, {"Visa", 13.89, 20.0, 1000.0, 18.0, 2}); },
         Matrix, ValidationCheck::MinimumPaymentNeverRepays, 2},
        {"13.90 passes A, then takes centuries", [](Illustration& x) { x.SetDebt(2, {"Visa", 13.90, 20.0, 1000.0, 18.0, 2}); },
         Matrix, ValidationCheck::MinimumPaymentTooLong, 2},
        {"A before E: balance 0, minimum 0", [](Illustration& x) { x.SetDebt(1, {"Zero", 0.0, 0.0, 0.0, 18.0, 1}); },
         Matrix, ValidationCheck::MinimumPaymentNeverRepays, 1},
        // 535.00 at 12 % and 5.25: the formula gives 361 months, the month by
        // month run needs 362, more than the plan's tables hold.
        {"B by the month-by-month run", [](Illustration& x) { x.SetDebt(1, {"Store", 5.25, 5.25, 535.0, 12.0, 1}); },
         Matrix, ValidationCheck::MinimumPaymentTooLong, 1},
        {"C", [](Illustration& x) { x.SetCurrentPayment(2, 44.99); }, Matrix,
         ValidationCheck::CurrentPaymentBelowMinimum, 2},
        {"D: current payment equals first interest", [](Illustration& x) { x.SetCurrentPayment(1, 5.56); },
         Automatic, ValidationCheck::CurrentPaymentNeverRepays, 1},
        {"E on a consolidation", [](Illustration& x) { x.SetCurrentBalance(2, 0.0); }, Automatic,
         ValidationCheck::CurrentBalanceZero, 2},
        {"E for a negative balance", [](Illustration& x) { x.SetCurrentBalance(2, -500.0); }, Matrix,
         ValidationCheck::CurrentBalanceZero, 2},
        {"F", [](Illustration& x) { x.SetDebtName(1, ""); x.SetDebtName(2, ""); }, Matrix,
         ValidationCheck::NoDebts, 0},
        {"F before invalid consolidation options",
         [](Illustration& x) { x.SetDebtName(1, ""); x.SetDebtName(2, ""); x.SetPaymentAmount(0.0); },
         PaymentMethod, ValidationCheck::NoDebts, 0},
        // 1,600.00 at 10 %: first month's interest 12.76.
        {"G", [](Illustration& x) { x.SetPaymentAmount(12.76); }, PaymentMethod,
         ValidationCheck::ConsolidatedPaymentNeverRepays, 0},
        {"H", [](Illustration& x) { x.SetMonthsInLoan(24); }, TermMethod, ValidationCheck::ConsolidatedTermTooLong, 0},
        {"H for a damaged month count", [](Illustration& x) { x.SetMonthsInLoan(-5); }, TermMethod,
         ValidationCheck::ConsolidatedTermTooLong, 0},
        // Rate 0: the term is TB / TP = 3,605 / 10 = 360.5, rounded to 361.
        {"I at rate 0",
         [](Illustration& x) { x.SetDebt(1, {"A", 0, 5.0, 1605.0, 0.0, 1}); x.SetDebt(2, {"B", 0, 5.0, 2000.0, 0.0, 2});
                               // Both debts here have minimum 0 and current payment 5, which gives
                               // the TP of 10 in the comment above.
                               x.SetNewEffectiveRate(0.0); },
         Automatic, ValidationCheck::ConsolidatedOver360Months, 0},
        {"I for a payment method loan over 360 months", [](Illustration& x) { x.SetPaymentAmount(12.77); },
         PaymentMethod, ValidationCheck::ConsolidatedOver360Months, 0},
        {"I for a term above 360 from a damaged file", [](Illustration& x) { x.SetMonthsInLoan(400); }, TermMethod,
         ValidationCheck::ConsolidatedOver360Months, 0},
        // 100 % a year: 5.95 % a month on 1,600.00 is 95.14, more than 70.00.
        {"J", [](Illustration& x) { x.SetNewEffectiveRate(100.0); }, Automatic,
         ValidationCheck::ConsolidatedNeverRepaid, 0},
        // 0.02 in 48 months rounds to a payment of 0.00.
        {"J for a term payment that rounds to nothing",
         [](Illustration& x) { x.SetCurrentBalance(1, 0.01); x.SetCurrentBalance(2, 0.01); }, TermMethod,
         ValidationCheck::ConsolidatedNeverRepaid, 0},
        {"K on a consolidation too", [](Illustration& x) { x.SetPayoffPriority(2, 1); }, Automatic,
         ValidationCheck::DuplicatePriority, 2},
        // About the largest magnitude a six-byte real holds.
        {"huge balance", [](Illustration& x) { x.SetCurrentBalance(1, 1e38); }, Matrix,
         ValidationCheck::MinimumPaymentNeverRepays, 1},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh baseline, so no change can leak into the next case.
        Illustration illustration = c.start();
        c.change(illustration);
        const auto before = illustration.CopyBlockOut();
        const auto failure = ValidateIllustration(illustration);
        // ASSERT leaves the whole test, so the dereferences below run only when a failure was
        // returned.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->check, c.check);
        EXPECT_EQ(failure->row, c.row);
        // An equal block after validation shows that ValidateIllustration only read the
        // illustration.
        EXPECT_EQ(illustration.CopyBlockOut(), before);
    }
}

// lines holds the message box text exactly as shown, one string per line, with its centring blanks
// and the blank separator line.
struct MessageCase {
    std::function<void(Illustration&)> change;
    Illustration (*start)();
    std::vector<std::string> lines;
};

// Every message is compared in full, spacing included, so any change to the wording or the
// centring has to be made here too.
TEST(ValidateIllustration, MessagesAsShown) {
    const MessageCase cases[] = {
        // 400.00 at 18 %: first month's interest 5.555 -> 5.56.
        {[](Illustration& x) { x.SetMinimumPayment(1, 5.56); },
         Matrix,
         {"       >>> Invalid Minimum Payment <<<", " ", "The minimum payment as specified for Gold Card",
          "can never repay the loan.  You MUST correct it", "before proceeding."}},
        {[](Illustration& x) { x.SetMinimumPayment(2, 16.70); }, Matrix,
         {"         >>> Invalid Minimum Payment <<<", " ", "The minimum payment as specified for Department Store",
          "will not repay the loan in within a 30 year", "period. You MUST correct it before proceeding."}},
        {[](Illustration& x) { x.SetCurrentPayment(2, 10.0); }, Matrix,
         {"        >>> Invalid Current Payment <<<", " ", "The current payment as specified for Department Store",
          "cannot be less than the minimum payment.  You MUST", "correct it before proceeding."}},
        {[](Illustration& x) { x.SetCurrentPayment(1, 1.0); }, Automatic,
         {"       >>> Invalid Currrent Payment <<<", " ", "The current payment as specified for Gold Card",
          "can never repay the loan.  You MUST correct it", "before proceeding."}},
        {[](Illustration& x) { x.SetCurrentBalance(1, 0.0); }, Automatic,
         {"       >>> Invalid Currrent Balance <<<", " ", "The current balance as specified for Gold Card",
          "is zero.  You MUST correct it before proceeding."}},
        {[](Illustration& x) { x.SetDebtName(1, ""); x.SetDebtName(2, ""); }, Matrix,
         {"    >>> Invalid Condition <<<", " ", "No Debts have been specified.  You",
          "MUST enter some debt information", "before proceeding."}},
        {[](Illustration& x) { x.SetPaymentAmount(1.0); }, PaymentMethod,
         {"      >>> Invalid Consolidated Payment <<<", " ", "The payment as specified for the new consolidated",
          "can never repay the loan.  You MUST correct it", "before proceeding."}},
        {[](Illustration& x) { x.SetMonthsInLoan(12); }, TermMethod,
         {"        >>> Invalid Consolidated Interest Rate <<<", " ",
          "The new interest rate as specified for the new consolidated",
          "loan is too high.  The loan cannot be paid off in the number",
          "of months specified.  You must correct it before proceeding."}},
        // 1,600.00 at 10 % paid 13.00: about 498 months (hand: -ln(1 - 12.7556/13) / ln(1.00797)).
        {[](Illustration& x) {
             // Together the two rows give a balance of 1,600.00 and 13.00 of current payments, the
             // figures in the hand calculation above.
             x.SetDebt(1, {"A", 0, 6.0, 400.0, 0.0, 1});
             x.SetDebt(2, {"B", 0, 7.0, 1200.0, 0.0, 2});
         },
         Automatic,
         {"        >>> Invalid Consolidated Interest Rate <<<", " ",
          "The new interest rate as specified for the new consolidated",
          "loan is too high.  The loan cannot be paid off in a 360",
          "month period.  You must correct it before proceeding."}},
        {[](Illustration& x) { x.SetNewEffectiveRate(100.0); }, Automatic,
         {"        >>> Invalid Consolidated Interest Rate <<<", " ",
          "The new interest rate as specified for the new consolidated",
          "loan is too high.  The loan can never be repaid.  You MUST", "correct it before proceeding."}},
        // Rows 1/3 and 2/4 both share a priority: the pair with the smallest a wins.
        {[](Illustration& x) { x.SetDebt(3, {"C", 30, 30, 100, 0, 1}); x.SetDebt(4, {"D", 30, 30, 100, 0, 2}); },
         Matrix,
         {"         >>> Duplicate Priority Setting <<<", " ",
          "Debt #1 and Debt #3 both have the same priority of 1.",
          "You MUST correct this by changing one or the other."}},
    };
    for (const MessageCase& c : cases) {
        Illustration illustration = c.start();
        c.change(illustration);
        const auto failure = ValidateIllustration(illustration);
        // The first line of the expected message identifies the case when validation unexpectedly
        // passes.
        ASSERT_TRUE(failure.has_value()) << c.lines[0];
        EXPECT_EQ(failure->lines, c.lines);
        // The title and the frame style are the same for every failure message.
        EXPECT_EQ(failure->title, " Error ");
        EXPECT_EQ(failure->frameStyle, 6);
    }
}

}  // namespace
}  // namespace quorvane::illustration
