/*
 * Implements the rate, term and payment formulas as plain functions of their arguments.
 * MonthlyRate turns an annual rate into the monthly rate that the other functions take, and a
 * monthly rate of exactly zero sends them to their simple-division branches.
 */
#include "illustration/model/debt_formulas.h"

#include <algorithm>
#include <cmath>

#include "illustration/model/illustration.h"
#include "numbers/numbers.h"

namespace quorvane::illustration {

using numbers::Power;
using numbers::RoundCents;

double MonthlyRate(double annualRatePercent) {
    // Returning an exact zero lets the i = 0 branches below be chosen by an equality test.
    if (annualRatePercent == 0.0) return 0.0;
    return Power(1.0 + annualRatePercent / 100.0, 1.0 / 12.0) - 1.0;
}

double FirstMonthInterest(double balance, double monthlyRate) {
    return RoundCents(balance * monthlyRate);
}

int TermInMonths(double balance, double payment, double monthlyRate) {
    double months = 0.0;
    if (monthlyRate != 0.0) {
        // The negated test also rejects NaN inputs and keeps the logarithm's argument positive.
        if (!(payment > monthlyRate * balance)) return kTermNeverRepaid;
        // For B = 1000, P = 100 and i = 0.01: -ln(0.9) / ln(1.01) = 10.59, which rounds to 11.
        months = -std::log(1.0 - monthlyRate * balance / payment) / std::log(1.0 + monthlyRate) + 0.0001;
    } else {
        if (payment == 0.0) return kTermNeverRepaid;
        months = balance / payment;
    }
    if (!std::isfinite(months)) return kTermNeverRepaid;
    const double limit = static_cast<double>(kTermNeverRepaid);
    // Clamping before the cast keeps a negative or very large result inside the range of int.
    return static_cast<int>(std::clamp(std::round(months), -limit, limit));
}

double LevelPayment(double balance, double monthlyRate, int months) {
    if (months < 1) return 0.0;
    if (monthlyRate == 0.0) return RoundCents(balance / months);
    // For B = 1200, i = 0.01 and n = 12: 1 - 1/1.1268 = 0.11255, and 0.01 / 0.11255 * 1200 gives
    // 106.62.
    const double p = Power(1.0 + monthlyRate, months);
    const double q = 1.0 / p;
    const double d = 1.0 - q;
    const double f = monthlyRate / d;
    return RoundCents(f * balance);
}

int MonthsToRepay(double balance, double payment, double monthlyRate, int monthLimit) {
    int months = 0;
    while (balance > 0.0) {
        if (months >= monthLimit) return monthLimit + 1;
        ++months;
        balance = (balance + RoundCents(balance * monthlyRate)) - payment;
    }
    // A NaN balance fails the loop test at once and is reported as not repaid.
    return std::isnan(balance) ? monthLimit + 1 : months;
}

double NewLoanPayment(int consolidateMethod, double paymentAmount, int monthsInLoan,
                      double totalBalance, double totalCurrentPayment, double monthlyRate) {
    switch (consolidateMethod) {
        case kConsolidatePayment:
            return paymentAmount;
        case kConsolidateTerm:
            return LevelPayment(totalBalance, monthlyRate, monthsInLoan);
        default:
            return totalCurrentPayment;
    }
}

}  // namespace quorvane::illustration
