// The figures the user manual quotes are the figures the program prints:
// each worked example is built as the debt entry screen builds it, its
// report is generated, and every quoted figure is looked up both in the
// report and in the manual.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analysis/date_formats.h"
#include "illustration/model/debt_formulas.h"
#include "illustration/model/validation.h"
#include "illustration/rate_calculator.h"
#include "manual_examples.h"
#include "shipped_manual.h"
#include "numbers/numbers.h"

namespace quorvane::manual {
namespace {

using testing::ManualProse;
using testing::Report;

// Runs of blanks folded into one, as ManualProse folds them.
std::string Folded(const std::string& text) {
    // A blank is dropped when the last kept character is already a blank, so "a   b" becomes "a
    // b"; a single leading blank is kept.
    std::string out;
    for (char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out.push_back(c);
    }
    return out;
}

void ExpectQuoted(const std::string& report, const std::string& figure) {
    // The report is searched unfolded, because its columns depend on the exact blanks, while the
    // manual is searched in its folded form; the two separate EXPECTs report each miss on its own.
    EXPECT_NE(report.find(figure), std::string::npos) << "the report does not print: " << figure;
    EXPECT_NE(ManualProse().find(Folded(figure)), std::string::npos)
        << "the manual does not quote: " << figure;
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    // A line of nothing but blanks trims to empty; only spaces are stripped, not tabs or CR.
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The report's lines without the centring blanks, from the line that
// starts with `from` on.
std::vector<std::string> LinesFrom(const std::string& report, const std::string& from) {
    std::vector<std::string> lines;
    bool on = false;
    std::size_t start = 0;
    while (start < report.size()) {
        const std::size_t end = report.find("\r\n", start);
        const std::string line = Trimmed(report.substr(start, end - start));
        // rfind(from, 0) == 0 is a prefix test, and once it matches, on stays true, so the
        // starting line and every line after it are kept.
        on = on || line.rfind(from, 0) == 0;
        if (on) lines.push_back(line);
        // This assumes every line ends in CR LF, so the next line starts two bytes past the break.
        start = end + 2;
    }
    return lines;
}

// The proposed plan's debt rows in payoff order, as (name, plan months).
std::vector<std::pair<std::string, int>> ProposedRows(const std::string& report,
                                                      const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, int>> rows;
    for (const std::string& line : LinesFrom(report, "Proposed Debt Payoff Plan")) {
        for (const std::string& name : names) {
            // Name in 17 columns, balance in 11, two blanks, 44 columns of
            // payment groups, then the plan months in 6 columns.
            if (line.rfind(numbers::PadRight(name, 17), 0) == 0 && line.size() > 80)
                rows.emplace_back(name, std::stoi(line.substr(74, 6)));
        }
    }
    return rows;
}

std::vector<std::string> HouseholdNames() {
    std::vector<std::string> names;
    // The names come in row order, while ProposedRows returns them in the order the report prints
    // them.
    for (const auto& debt : testing::HouseholdDebts()) names.push_back(debt.name);
    return names;
}

// The manual's paragraph about a priority method: from its quoted name to
// the next "Int. Saved:" figure.
std::string MethodParagraph(std::int16_t method) {
    const std::string prose = ManualProse();
    const std::string title = "\"" + std::string(illustration::PriorityMethodText(method)) + "\"";
    // The search for the quoted title starts at the chapter heading, so earlier mentions of the
    // method's name in the manual are not matched.
    const std::size_t chapter = prose.find("6. THE TEN PRIORITY METHODS With");
    const std::size_t start = prose.find(title, chapter);
    // An empty result makes the caller's ASSERT fail rather than compare against a wrong span.
    if (chapter == std::string::npos || start == std::string::npos) return "";
    const std::size_t saved = prose.find("Int. Saved:", start);
    // "Int. Saved:" is 11 characters, so saved + 12 is the first digit of the figure, and the next
    // blank ends the paragraph right after it (for example "...Int. Saved: 288.75").
    return prose.substr(start, prose.find(' ', saved + 12) - start);
}

struct MethodExample {
    std::int16_t method;
    std::vector<std::string> order;
    const char* paidAndSaved;  // the summary title's figures
    int firstPaidOffAfter;     // months of the first debt in the plan
};

// For each of the ten methods, the report's proposed-plan title, its payoff order, the first
// debt's months and the overall last month of 24 are checked, and then the manual's paragraph for
// that method must quote the same figures and order.
TEST(ManualExamples, EachPriorityMethodGivesTheQuotedOrderAndFigures) {
    const MethodExample examples[] = {
        {1, {"Store Card", "Visa", "Car Loan", "Doctor"}, "Int. Paid: 974.35   Int. Saved: 288.75", 9},
        {2, {"Doctor", "Store Card", "Visa", "Car Loan"}, "Int. Paid: 984.57   Int. Saved: 278.53", 3},
        {3, {"Car Loan", "Visa", "Store Card", "Doctor"}, "Int. Paid: 1,112.33   Int. Saved: 150.77", 16},
        {4, {"Store Card", "Visa", "Doctor", "Car Loan"}, "Int. Paid: 974.35   Int. Saved: 288.75", 9},
        {5, {"Car Loan", "Doctor", "Visa", "Store Card"}, "Int. Paid: 1,112.33   Int. Saved: 150.77", 16},
        {6, {"Store Card", "Doctor", "Visa", "Car Loan"}, "Int. Paid: 974.35   Int. Saved: 288.75", 9},
        {7, {"Car Loan", "Visa", "Doctor", "Store Card"}, "Int. Paid: 1,112.33   Int. Saved: 150.77", 16},
        {8, {"Doctor", "Car Loan", "Store Card", "Visa"}, "Int. Paid: 1,110.59   Int. Saved: 152.51", 3},
        {9, {"Visa", "Car Loan", "Store Card", "Doctor"}, "Int. Paid: 992.30   Int. Saved: 270.80", 22},
        {10, {"Visa", "Store Card", "Doctor", "Car Loan"}, "Int. Paid: 992.09   Int. Saved: 271.01", 22},
    };
    for (const MethodExample& e : examples) {
        SCOPED_TRACE(e.method);
        const std::string report = Report(testing::Matrix(e.method));
        EXPECT_NE(report.find(std::string("Proposed Debt Payoff Plan   ") + e.paidAndSaved), std::string::npos);
        const auto rows = ProposedRows(report, HouseholdNames());
        ASSERT_EQ(rows.size(), 4u);
        int lastMonth = 0;
        for (std::size_t p = 0; p < rows.size(); ++p) {
            EXPECT_EQ(rows[p].first, e.order[p]) << "payoff position " << p + 1;
            // lastMonth is the greatest plan month over the four rows, which is when the whole
            // plan ends.
            lastMonth = std::max(lastMonth, rows[p].second);
        }
        EXPECT_EQ(rows[0].second, e.firstPaidOffAfter);
        EXPECT_EQ(lastMonth, 24);  // "debt-free after 24 months" for every method

        const std::string paragraph = MethodParagraph(e.method);
        ASSERT_FALSE(paragraph.empty());
        EXPECT_NE(paragraph.find(Folded(e.paidAndSaved)), std::string::npos) << paragraph;
        EXPECT_NE(paragraph.find("after " + std::to_string(e.firstPaidOffAfter) + " months"),
                  std::string::npos)
            << paragraph;
        // Each name is searched from where the previous one was found, so the names must appear
        // after "Order:" in the listed sequence; if "Order:" is missing, every search starts at
        // npos and the ASSERT fails.
        std::size_t at = paragraph.find("Order:");
        for (const std::string& name : e.order) {
            at = paragraph.find(name, at);
            ASSERT_NE(at, std::string::npos) << name << " out of order in: " << paragraph;
        }
    }
}

TEST(ManualExamples, TheHouseholdPaidAsNow) {
    const std::string report = Report(testing::Matrix(10));
    ExpectQuoted(report, "1,263.10");
    EXPECT_NE(report.find("Current Debt Analysis   Int. Paid: 1,263.10"), std::string::npos);
    // Each row reads as regular payments plus a final one: Visa pays 40 @ 80.00 and then 12.37,
    // giving 41 months.
    for (const char* row : {"Visa                2,400.00   40 @ 80.00    1 @ 12.37           41",
                            "Car Loan            3,900.00   22 @ 190.00   1 @ 35.96           23",
                            "Store Card            650.00   22 @ 35.00    1 @ 14.77           23",
                            "Doctor                300.00    6 @ 50.00                         6"})
        EXPECT_NE(report.find(row), std::string::npos) << row;
    EXPECT_NE(ManualProse().find("the Visa takes 41 months, the Car Loan and the Store Card 23"),
              std::string::npos);
}

// Chapter 8: 1,000.00 at 18% and the least minimum payment the checks take.
TEST(ManualExamples, TheLeastMinimumPaymentOfAThousandAt18Percent) {
    struct Case {
        double minimum;
        // An empty refusal means validation accepts the minimum.
        std::optional<illustration::ValidationCheck> refusal;
    };
    // Worked: 13.89 equals the first month's interest of 1,000.00 at 18%, so it never repays;
    // 13.90 to 13.98 repay too slowly; 13.99 is the first accepted value.
    const Case cases[] = {
        {13.89, illustration::ValidationCheck::MinimumPaymentNeverRepays},
        {13.90, illustration::ValidationCheck::MinimumPaymentTooLong},
        {13.98, illustration::ValidationCheck::MinimumPaymentTooLong},
        {13.99, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum);
        const illustration::Illustration debt =
            analysis::testing::MakeIllustration({{"Loan", c.minimum, c.minimum, 1000.0, 18.0}});
        const auto failure = illustration::ValidateIllustration(debt);
        // Mapping the failure to an optional check lets one expectation cover both the accepted
        // case and the refused cases.
        EXPECT_EQ(failure ? std::optional(failure->check) : std::nullopt, c.refusal);
    }
    const double monthly = illustration::MonthlyRate(18.0);
    EXPECT_EQ(numbers::FormatNumber(illustration::FirstMonthInterest(1000.0, monthly), 1, 2), "13.89");
    EXPECT_EQ(illustration::MonthsToRepay(1000.0, 13.99, monthly, 361), 358);
    EXPECT_NE(ManualProse().find("13.99 is the least accepted, and repays it in 358 months"), std::string::npos);
}

// Chapter 6, method 8: the term by formula, rounded, against the payments
// the summary counts (41, 23 and 23, checked above).
TEST(ManualExamples, TermsOfTheShortestTermMethod) {
    const struct {
        double balance, payment, rate;
        int term;
    } debts[] = {{2400.0, 80.0, 19.5618, 40}, {3900.0, 190.0, 8.5, 22}, {650.0, 35.0, 22.0, 22}, {300.0, 50.0, 0.0, 6}};
    for (const auto& d : debts)
        EXPECT_EQ(illustration::TermInMonths(d.balance, d.payment, illustration::MonthlyRate(d.rate)), d.term);
    EXPECT_NE(ManualProse().find("Doctor 6, Car Loan 22, Store Card 22, Visa 40"), std::string::npos);
}

TEST(ManualExamples, PayoffMatrixOptions) {
    const std::string cards = Report(testing::TwoCards(true));
    EXPECT_NE(cards.find("Current Debt Analysis   Int. Paid: 404.84"), std::string::npos);
    ExpectQuoted(cards, "404.84");
    ExpectQuoted(cards, "Proposed Debt Payoff Plan   Int. Paid: 374.02   Int. Saved: 30.82");
    // Gold Card pays 18 @ 25.00 and then 10.86, giving 19 months; in that month Department Store
    // gets 45 + 25 - 10.86 = 59.14, and 70.00 a month after.
    EXPECT_NE(cards.find("18 @ 25.00      1 @ 10.86"), std::string::npos);
    EXPECT_NE(cards.find("1 @ 59.14      9 @ 70.00       29"), std::string::npos);
    EXPECT_NE(ManualProse().find("(its last payment 10.86); in that month the store card gets 59.14, "
                                 "then 70.00 a month, and is paid off after 29 months instead of 35"),
              std::string::npos);
    EXPECT_EQ(ProposedRows(cards, {"Gold Card", "Department Store"}),
              (std::vector<std::pair<std::string, int>>{{"Gold Card", 19}, {"Department Store", 29}}));
    // Both cards have a minimum equal to their current payment, so turning off the minimum option
    // must produce the identical report.
    EXPECT_EQ(Report(testing::TwoCards(false)), cards);  // minimum = current: no difference

    const std::string typed = Report(testing::Matrix(10));
    ExpectQuoted(typed, "6 @ 95.00     15 @ 145.00");
    ExpectQuoted(typed, "-72.38");
    EXPECT_NE(typed.find("Store Card            650.00   21 @ 20.00"), std::string::npos);
    EXPECT_NE(ManualProse().find("kept at its 20.00 minimum for 21 months"), std::string::npos);
    // Without the minimum option, Visa starts at its 80.00 current payment instead of the 95.00 of
    // the typed case.
    ExpectQuoted(Report(testing::Matrix(10, false)),
                 "Proposed Debt Payoff Plan   Int. Paid: 983.80   Int. Saved: 279.30");
    EXPECT_NE(Report(testing::Matrix(10, false)).find("Visa                2,400.00    6 @ 80.00"),
              std::string::npos);

    const std::string extra = Report(testing::Matrix(10, true, 50.0));
    ExpectQuoted(extra, "Proposed Debt Payoff Plan   Int. Paid: 803.42   Int. Saved: 459.68");
    const auto rows = ProposedRows(extra, HouseholdNames());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::pair<std::string, int>{"Visa", 16}));
    // The extra 50.00 shows as 145.00 against the 95.00 of the same rows without it.
    EXPECT_NE(extra.find("Visa                2,400.00    6 @ 145.00"), std::string::npos);
    int last = 0;
    for (const auto& row : rows) last = std::max(last, row.second);
    EXPECT_EQ(last, 20);
    EXPECT_NE(ManualProse().find("is paid off after 16 months; every debt is paid after 20 months"),
              std::string::npos);
}

TEST(ManualExamples, LoanConsolidationMethods) {
    struct Case {
        std::string report;
        const char* consolidation;
        const char* months;
        const char* savings;
    };
    const Case cases[] = {
        {Report(testing::Consolidation(1)),
         "CONSOLIDATION      7,250.00    355.00  12.0000%  8,097.29    847.29", "23",
         ">>> TOTAL INTEREST SAVINGS = $415.81 <<<"},
        {Report(testing::Consolidation(2, 300.0)),
         "CONSOLIDATION      7,250.00    300.00  12.0000%  8,274.48  1,024.48", "28",
         ">>> TOTAL INTEREST SAVINGS = $238.62 <<<"},
        {Report(testing::Consolidation(3, 100.0, 36)),
         "CONSOLIDATION      7,250.00    238.69  12.0000%  8,592.64  1,342.64", "36",
         ">>> TOTAL INTEREST SAVINGS = $-79.54 <<<"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consolidation);
        // The TOTAL row is the same for all three methods: 2,400 + 3,900 + 650 + 300 = 7,250.00,
        // 80 + 190 + 35 + 50 = 355.00, and 1,263.10 of interest paid as now.
        ExpectQuoted(c.report, "TOTAL              7,250.00    355.00            8,513.10  1,263.10");
        ExpectQuoted(c.report, c.consolidation);
        // The months column follows the consolidation row after six blanks.
        EXPECT_NE(c.report.find(std::string(c.consolidation) + "      " + c.months), std::string::npos);
        // Each saving is 1,263.10 minus the consolidation's interest: 1,263.10 - 847.29 = 415.81,
        // and 1,263.10 - 1,342.64 = -79.54.
        ExpectQuoted(c.report, c.savings);
    }
    EXPECT_NE(ManualProse().find("the number of months: 23, 28 and 36"), std::string::npos);
}

TEST(ManualExamples, RateCalculatorAndDateFormats) {
    // Default inputs convert 18% from annual to monthly compounding, the same pair as the first
    // case of the ConvertedRate table.
    illustration::CalculatorInputs annualToMonthly;
    EXPECT_EQ(numbers::FormatNumber(illustration::ConvertedRate(annualToMonthly), 1, 4), "19.5618");
    illustration::CalculatorInputs monthlyToAnnual{18.0, illustration::kCompoundMonthly,
                                                   illustration::kCompoundAnnual};
    EXPECT_EQ(numbers::FormatNumber(illustration::ConvertedRate(monthlyToAnnual), 1, 4), "16.6661");
    const std::string prose = ManualProse();
    EXPECT_NE(prose.find("the New Rate is 19.5618%"), std::string::npos);
    EXPECT_NE(prose.find("Compound Annual gives 16.6661%"), std::string::npos);

    // The table of chapter 9 shows October 23, 1992 in each format.
    for (int format = 1; format <= 18; ++format) {
        SCOPED_TRACE(format);
        // The date text is trimmed because the report field may pad it, while the manual's table
        // quotes it bare.
        const std::string date = Trimmed(analysis::DateText(92, 10, 23, format));
        EXPECT_NE(prose.find(date), std::string::npos) << date;
    }
}

}  // namespace
}  // namespace quorvane::manual
