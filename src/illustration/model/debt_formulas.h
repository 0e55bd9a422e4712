// Rate, interest and term arithmetic shared by the entry screens, the
// validation and both engines, so that every place computes them the same way.
#pragma once

namespace quorvane::illustration {

// A term the formulas cannot give: the payment never covers the interest, or
// an input is not a finite number. Larger than any month count the program
// can hold, so comparisons against month limits fail as they should.
inline constexpr int kTermNeverRepaid = 1'000'000;

// Monthly rate of an annual effective rate in percent:
// Power(1 + R/100, 1/12) - 1, and exactly 0 for R = 0.
double MonthlyRate(double annualRatePercent);

// The first month's interest on a balance: RoundCents(balance * i).
double FirstMonthInterest(double balance, double monthlyRate);

// Months to repay `balance` with `payment` at monthly rate i:
// -ln(1 - i*B/P) / ln(1 + i) + 0.0001 for i != 0, B/P for i = 0, rounded to
// the nearest whole month, halves away from zero. Where the formula is not
// defined (P not above i*B, P = 0 at i = 0, non-finite inputs) the result is
// kTermNeverRepaid; results are clamped to +-kTermNeverRepaid.
int TermInMonths(double balance, double payment, double monthlyRate);

// The monthly payment that repays `balance` in `months` at monthly rate i,
// rounded to cents: RoundCents(i / (1 - 1/Power(1 + i, n)) * balance),
// evaluated in that order. At i = 0 it is RoundCents(balance / n). A month
// count below 1 gives 0.
double LevelPayment(double balance, double monthlyRate, int months);

// The number of months the month-by-month repayment takes when the interest
// is charged on the balance at the start of each month and rounded to cents
// (balance = (balance + interest) - payment, the last payment smaller). Gives
// up after `monthLimit` months and returns monthLimit + 1 when the balance is
// still not repaid (or is not a finite number).
int MonthsToRepay(double balance, double payment, double monthlyRate, int monthLimit);

// The monthly payment of a consolidated loan by Consolidate Method: 2
// "Payment" pays `paymentAmount`, 3 "Term" the LevelPayment over
// `monthsInLoan`, and 1 "Automatic" (also any other value a damaged file may
// hold) the sum of the current payments.
double NewLoanPayment(int consolidateMethod, double paymentAmount, int monthsInLoan,
                      double totalBalance, double totalCurrentPayment, double monthlyRate);

}  // namespace quorvane::illustration
