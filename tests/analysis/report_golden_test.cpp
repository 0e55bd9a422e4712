// Whole reports compared with golden files that hold them exactly as the
// plain ASCII file output writes them. To rewrite the files after a change
// that is meant to alter the report, run with QUORVANE_UPDATE_GOLDEN=1 and
// check the differences line by line before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "report_fixtures.h"

namespace quorvane::analysis {
namespace {

using testing::DebtRow;
using testing::MakeIllustration;

struct GoldenCase {
    std::string file;
    std::function<illustration::Illustration()> illustration;
    ReportSettings settings;
};

std::vector<DebtRow> NumberedDebts(int n) {
    std::vector<DebtRow> debts;
    for (int i = 1; i <= n; ++i) {
        debts.push_back({"Debt " + std::to_string(i), 20.0 + 5 * i, 30.0 + 10 * i, 400.0 + 150.0 * i,
                         12.0 + 0.5 * i});
    }
    return debts;
}

illustration::Illustration FiveDebts() {
    auto result = MakeIllustration(testing::FiveTypicalDebts());
    result.SetTitle("Debt Reduction Proposal");
    result.SetProducedFor("John and Mary Sample");
    result.SetProducedBy("A. Adviser");
    return result;
}

// Three debts (80-column matrix), running sums, fiscal years, "MMM YYYY".
illustration::Illustration ThreeDebtsCumulativeFiscal() {
    auto result = MakeIllustration({{"Visa", 40.0, 90.0, 1800.0, 19.5618},
                                    {"Furniture Store Revolving", 30.0, 45.0, 950.0, 22.0},
                                    {"Auto", 180.0, 180.0, 3100.0, 0.0}});
    result.SetProducedFor("Pat Example");
    result.SetCumulativeValues(true);
    result.SetYearlyBasis(2);
    result.SetDateFormat(17);
    result.SetStartDate("01/31/95");
    return result;
}

// Six debts in priority order unlike row order, no minimum payments, an
// extra payment, whole dollars, "DD MMM YY"; strip 2 holds the sixth debt.
illustration::Illustration SixDebtsWholeDollars() {
    auto result = MakeIllustration(NumberedDebts(6));
    const int priorities[] = {3, 1, 2, 6, 5, 4};
    for (int row = 1; row <= 6; ++row) result.SetPayoffPriority(row, static_cast<std::int16_t>(priorities[row - 1]));
    result.SetTitle("Six Debts");
    result.SetUseMinimumPayment(false);
    result.SetExtraPayment(50.0);
    result.SetDollarValues(true);
    result.SetDateFormat(18);
    return result;
}

// Twelve debts with dates on all pages: three strips, schedule only, over
// about eight years, so that page sets of three pages follow each other.
illustration::Illustration TwelveDebtsScheduleOnly() {
    std::vector<DebtRow> debts;
    for (int i = 1; i <= 12; ++i) {
        debts.push_back({"Loan " + std::to_string(i), 30.0 + 4 * i, 40.0 + 5 * i, 2000.0 + 500.0 * i, 6.0 + 0.5 * i});
    }
    auto result = MakeIllustration(debts);
    result.SetTitle("Twelve Debts");
    result.SetDatesOnAllPages(true);
    result.SetPagesToPrint(2);
    result.SetDateFormat(4);
    return result;
}

illustration::Illustration SummaryOnly() {
    auto result = FiveDebts();
    result.SetDebtName(2, "MasterCard Gold Preferred");  // 25 characters, longer than 17
    result.SetPagesToPrint(3);
    return result;
}

illustration::Illustration Consolidation(int pagesToPrint) {
    auto result = FiveDebts();
    result.SetDebtReductionType(illustration::kLoanConsolidation);
    result.SetConsolidateMethod(illustration::kConsolidateTerm);
    result.SetMonthsInLoan(36);
    result.SetNewEffectiveRate(11.5);
    result.SetPagesToPrint(static_cast<std::int16_t>(pagesToPrint));
    return result;
}

illustration::Illustration ConsolidationSummaryOnlyDollars() {
    auto result = Consolidation(3);
    result.SetDollarValues(true);
    result.SetConsolidateMethod(illustration::kConsolidateAutomatic);
    return result;
}

illustration::Illustration ConsolidationScheduleOnlyCumulativeFiscal() {
    auto result = Consolidation(2);
    result.SetCumulativeValues(true);
    result.SetYearlyBasis(2);
    result.SetConsolidateMethod(illustration::kConsolidatePayment);
    result.SetPaymentAmount(650.0);
    result.SetDateFormat(15);
    return result;
}

// Two-digit years below 69 are in the 2000s, so that the four-digit
// formats and the leap years fall where the calendar has them.
illustration::Illustration PayoffFrom2027() {
    auto result = MakeIllustration(testing::FiveTypicalDebts(), "01/31/27");
    result.SetDateFormat(15);
    return result;
}

illustration::Illustration ConsolidationFrom2024() {
    auto result = Consolidation(1);
    result.SetStartDate("03/15/24");
    result.SetDateFormat(17);
    return result;
}

// Years 69 to 99 stay in the 1900s and run on into 2000.
illustration::Illustration PayoffFrom1998() {
    auto result = MakeIllustration(testing::FiveTypicalDebts(), "06/30/98");
    result.SetDateFormat(10);
    return result;
}

ReportSettings WithHeaderLines() {
    ReportSettings settings;
    settings.headerLines = {"Sample Financial Services", "", "123 Main Street"};
    return settings;
}

std::vector<GoldenCase> GoldenCases() {
    ReportSettings eightLines = WithHeaderLines();
    eightLines.use8LinesPerInch = true;
    return {
        {"payoff_five_debts.txt", FiveDebts, {}},
        {"payoff_three_debts_cumulative_fiscal_8lpi.txt", ThreeDebtsCumulativeFiscal, eightLines},
        {"payoff_six_debts_whole_dollars.txt", SixDebtsWholeDollars, WithHeaderLines()},
        {"payoff_twelve_debts_schedule_only.txt", TwelveDebtsScheduleOnly, {}},
        {"payoff_summary_only.txt", SummaryOnly, {}},
        {"consolidation_term.txt", [] { return Consolidation(1); }, WithHeaderLines()},
        {"consolidation_summary_only_dollars.txt", ConsolidationSummaryOnlyDollars, {}},
        {"consolidation_schedule_only_cumulative_fiscal_8lpi.txt", ConsolidationScheduleOnlyCumulativeFiscal,
         eightLines},
        {"century_payoff_from_2027.txt", PayoffFrom2027, {}},
        {"century_consolidation_from_2024.txt", ConsolidationFrom2024, {}},
        {"century_payoff_from_1998.txt", PayoffFrom1998, {}},
    };
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Reports the first line that differs, with its number, instead of two
// screens of text.
void ExpectSameReport(const std::string& actual, const std::string& expected) {
    const std::vector<std::string> a = SplitLines(actual);
    const std::vector<std::string> e = SplitLines(expected);
    for (std::size_t n = 0; n < a.size() && n < e.size(); ++n) {
        if (a[n] != e[n]) {
            ADD_FAILURE() << "line " << n + 1 << "\n  actual:   |" << a[n] << "|\n  expected: |" << e[n] << "|";
            return;
        }
    }
    EXPECT_EQ(a.size(), e.size()) << "line counts differ";
    EXPECT_EQ(actual, expected);  // line ends
}

class GoldenReport : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReport, MatchesTheFile) {
    const GoldenCase& c = GetParam();
    const auto workspace = testing::Generate(c.illustration(), c.settings);
    ASSERT_FALSE(workspace->buffer.CapacityExceeded());
    const std::string actual = testing::AsciiFile(workspace->buffer);
    const std::string path = std::string(QUORVANE_TEST_DATA) + "/" + c.file;

    const char* update = std::getenv("QUORVANE_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        GTEST_SKIP() << "rewrote " << path;
    }
    const std::string expected = ReadFile(path);
    ASSERT_FALSE(expected.empty()) << "missing golden file " << path;
    ExpectSameReport(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(Reports, GoldenReport, ::testing::ValuesIn(GoldenCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return info.param.file.substr(0, info.param.file.find('.'));
                         });

// The golden files of the century cases hold the dates where the calendar
// has them; this says which, so that a rewrite cannot take the fault back in.
struct CenturyCase {
    std::string name;
    std::function<illustration::Illustration()> illustration;
    std::vector<std::string> shown;
    std::vector<std::string> absent;
};

TEST(GoldenReport, CenturyCasesShowTheirYears) {
    const std::vector<CenturyCase> cases = {
        {"payoff from 01/31/27", PayoffFrom2027, {"2027-01-31", "2027-02-28", "2028-02-29"}, {"1927-", "1928-"}},
        {"consolidation from 03/15/24", ConsolidationFrom2024, {"Mar 2024", "Dec 2024", "Jan 2025"}, {"1924", "1925"}},
        {"payoff from 06/30/98", PayoffFrom1998, {"30/06/1998", "30/12/1999", "30/01/2000", "29/02/2000"}, {"2098"}},
    };
    for (const CenturyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string report = testing::AsciiFile(testing::Generate(c.illustration())->buffer);
        for (const std::string& date : c.shown) EXPECT_NE(report.find(date), std::string::npos) << date;
        for (const std::string& date : c.absent) EXPECT_EQ(report.find(date), std::string::npos) << date;
    }
}

}  // namespace
}  // namespace quorvane::analysis
