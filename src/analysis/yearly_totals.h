// Year-to-date and cumulative sums of the two schedules, and the rules that
// close a yearly block: a block ends after every payment that brings the
// year counter to a multiple of 12, and after the last payment unless one
// just ended there.
#pragma once

#include <array>

#include "analysis/consolidation_engine.h"
#include "analysis/payoff_engine.h"

namespace quorvane::analysis {

inline bool EndsYearlyBlock(int yearCounter) { return yearCounter % 12 == 0; }

// Lines a yearly block needs below the current line before a page break is
// avoided: twelve payments, the two total lines (unless cumulative) and the
// empty line.
inline int YearlyBlockLines(bool cumulative) { return cumulative ? 13 : 15; }

// Sums of the payoff matrix, per payoff position (1-based) and in all.
class MatrixYearSums {
public:
    // Adds month m: the debts' sums are kept to cents, the totals are not.
    void AddMonth(const PayoffPlan& plan, int m);
    void CloseYear();

    double Ytd(int p) const { return ytd_[Index(p)]; }
    double Cum(int p) const { return cum_[Index(p)]; }
    double ytdTotal = 0.0;
    double cumTotal = 0.0;

private:
    static std::size_t Index(int p) {
        return p >= 1 && p <= illustration::kMaxDebts ? static_cast<std::size_t>(p - 1) : 0;
    }
    std::array<double, illustration::kMaxDebts> ytd_{};
    std::array<double, illustration::kMaxDebts> cum_{};
};

// Sums of the consolidated loan within the year, kept to cents.
struct LoanYearSums {
    void AddMonth(const ConsolidationPlan& plan, int m);
    void CloseYear() { ytdPayment = ytdInterest = 0.0; }
    double ytdPayment = 0.0;
    double ytdInterest = 0.0;
};

}  // namespace quorvane::analysis
