// Illustrations and settings for the report tests, and the report as the
// plain ASCII file output writes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/report_generation.h"
#include "analysis/report_progress.h"
#include "illustration/model/illustration.h"

namespace quorvane::analysis::testing {

struct DebtRow {
    std::string name;
    double minimumPayment;
    double currentPayment;
    double balance;
    double rate;
};

// Cumulative N, Dollar N, Calendar, Screen, format 1, Schedule & Summary,
// Dates On All Pages N.
inline constexpr illustration::PrintSettingsBytes kPrintDefaults = {'N', 'N', 1, 0, 1, 0, 1, 0, 1, 0, 'N'};

// A new case with the given debts in rows 1.., priorities in row order,
// Start Date 10/23/92 unless given, default print settings (calendar basis,
// format 1, schedule and summary).
inline illustration::Illustration MakeIllustration(const std::vector<DebtRow>& debts,
                                                   const std::string& startDate = "10/23/92") {
    illustration::Illustration result;
    result.SetDefaults(startDate, kPrintDefaults);
    int row = 0;
    for (const DebtRow& debt : debts) {
        ++row;
        result.SetDebtName(row, debt.name);
        result.SetMinimumPayment(row, debt.minimumPayment);
        result.SetCurrentPayment(row, debt.currentPayment);
        result.SetCurrentBalance(row, debt.balance);
        result.SetEffectiveInterestRate(row, debt.rate);
    }
    return result;
}

// A five-debt household: cards, a car loan, a store card, a student loan.
inline std::vector<DebtRow> FiveTypicalDebts() {
    return {
        {"Visa", 40.00, 75.00, 2450.00, 19.5618},
        {"MasterCard", 25.00, 50.00, 1325.50, 17.9},
        {"Car Loan", 245.00, 245.00, 8900.00, 9.25},
        {"Sears", 20.00, 30.00, 612.35, 21.0},
        {"Student Loan", 85.00, 100.00, 6200.00, 8.0},
    };
}

// n 30-year loans, heavy enough together to reach the report capacity.
inline std::vector<DebtRow> LongTermDebts(int n) {
    std::vector<DebtRow> debts;
    for (int i = 1; i <= n; ++i) {
        const double balance = 40000.0 + 1000.0 * i;
        // A little above the level payment of 30 years at 9 percent.
        debts.push_back({"Mortgage " + std::to_string(i), balance * 0.0079, balance * 0.0079, balance, 9.0});
    }
    return debts;
}

// Runs the generation in a new workspace, silently.
inline std::unique_ptr<ReportWorkspace> Generate(const illustration::Illustration& illustration,
                                                 const ReportSettings& settings = {}) {
    auto workspace = std::make_unique<ReportWorkspace>();
    ReportProgress silent;
    bool outdated = true;
    GenerateReport(*workspace, illustration, settings, outdated, silent);
    return workspace;
}

// Lines 1..currentLine, each ended by CR LF, as the ASCII file holds them.
inline std::string AsciiFile(const ReportBuffer& buffer) {
    std::string file;
    for (int n = 1; n <= buffer.currentLine && n <= kReportCapacity; ++n) {
        file += buffer.Line(n);
        file += "\r\n";
    }
    return file;
}

}  // namespace quorvane::analysis::testing
