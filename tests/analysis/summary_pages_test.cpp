#include "analysis/summary_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "report_fixtures.h"

namespace quorvane::analysis {
namespace {

using testing::MakeIllustration;

// Interest-free debts keep the payments round: the first debt is paid
// 100, 100, 50 and leaves 50 over in month 3, which the second debt takes
// at once; from month 4 it is paid 150 until its smaller last payment.
illustration::Illustration TwoInterestFreeDebts() {
    return MakeIllustration({{"First", 100.0, 100.0, 250.0, 0.0}, {"Second", 50.0, 50.0, 1000.0, 0.0}});
}

std::vector<std::string> TrimmedLines(const ReportBuffer& buffer) {
    std::vector<std::string> lines;
    for (int n = 1; n <= buffer.currentLine; ++n) lines.push_back(numbers::TrimRight(buffer.Line(n)));
    return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(PaymentGroups, RunsOfEqualPaymentsThreeToALine) {
    auto plan = std::make_unique<PayoffPlan>();
    BuildPayoffPlan(TwoInterestFreeDebts(), *plan);
    EXPECT_EQ(PaymentGroupLines(*plan, 1),
              std::vector<std::string>{"  2 @ 100.00     1 @ 50.00" + std::string(18, ' ')});
    const std::vector<std::string> second = PaymentGroupLines(*plan, 2);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], "  2 @ 50.00      1 @ 100.00     5 @ 150.00  ");
    EXPECT_EQ(second[1], "  1 @ 50.00   " + std::string(30, ' '));  // one group and 30 spaces
    for (const std::string& line : second) EXPECT_EQ(line.size(), 44u);
}

TEST(PayoffSummary, CurrentPaymentsShowAFinalSmallerPaymentApart) {
    auto illustration = MakeIllustration({{"Even", 100.0, 100.0, 1000.0, 0.0}, {"Uneven", 100.0, 100.0, 1050.0, 0.0}});
    illustration.SetPagesToPrint(3);
    const std::vector<std::string> lines = TrimmedLines(testing::Generate(illustration)->buffer);
    // Centred in 120 columns: the 97-character table stands 11 columns in.
    const std::string indent(11, ' ');
    EXPECT_TRUE(Contains(lines, indent + "Even                1,000.00   10 @ 100.00" + std::string(16, ' ') +
                                    "       10        0.0000%           0.00"));
    EXPECT_TRUE(Contains(lines, indent + "Uneven              1,050.00   10 @ 100.00   1 @ 50.00" + std::string(11, ' ') +
                                    "11        0.0000%           0.00"));
}

TEST(PayoffSummary, TitlesCarryTheTotalsAndFurtherGroupLinesLineUp) {
    auto illustration = TwoInterestFreeDebts();
    illustration.SetPagesToPrint(3);
    const auto workspace = testing::Generate(illustration);
    const std::vector<std::string> lines = TrimmedLines(workspace->buffer);
    EXPECT_TRUE(Contains(lines, "Current Debt Analysis   Int. Paid: 0.00"));
    EXPECT_TRUE(Contains(lines, "Proposed Debt Payoff Plan   Int. Paid: 0.00   Int. Saved: 0.00"));
    // The second debt: 20 months alone, 9 in the plan.
    const std::string row = " Second              1,000.00    2 @ 50.00      1 @ 100.00     5 @ 150.00       9     11    0.0000%      0.00      0.00";
    ASSERT_TRUE(Contains(lines, row));
    // Centred in 120 columns the row gets one leading space and the further
    // line three, so both groups start in column 32.
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(31, ' ') + "  1 @ 50.00"), lines.end());
    EXPECT_EQ(row.find("  2 @ 50.00"), 31u);
}

TEST(PayoffSummary, LongNamesPushTheAnalysisRowButKeepThePlanFigures) {
    auto illustration = MakeIllustration({{"A Name Of 25 Characters..", 100.0, 100.0, 1000.0, 0.0}});
    illustration.SetPagesToPrint(3);
    const std::vector<std::string> lines = TrimmedLines(testing::Generate(illustration)->buffer);
    EXPECT_TRUE(Contains(lines, "A Name Of 25 Characters..   1,000.00   10 @ 100.00"));
    // 101 columns of figures leave room for 19 characters of the name.
    EXPECT_TRUE(Contains(lines, "A Name Of 25 Charac   1,000.00   10 @ 100.00"));
    EXPECT_TRUE(Contains(lines, "      10      0    0.0000%      0.00      0.00"));
}

// The first debt in payoff order receives every payment that frees up while
// nineteen small debts behind it are paid off one a month on their own: it
// gets seven group lines, more than the five lines EnsureRoom(5) keeps free.
// Header blocks of growing length move its row down the page; none of its
// lines may fall on a page's footer line or on its unused last line.
TEST(PayoffSummary, GroupLinesNeverReachTheFooterLine) {
    std::vector<testing::DebtRow> debts = {{"Big", 50.0, 50.0, 5000.0, 0.0}};
    for (int i = 1; i <= 19; ++i) debts.push_back({"Small " + std::to_string(i), 10.0, 10.0, 10.0 * i - 5.0, 0.0});
    const auto illustration = MakeIllustration(debts);
    auto plan = std::make_unique<PayoffPlan>();
    BuildPayoffPlan(illustration, *plan);
    ASSERT_EQ(PaymentGroupLines(*plan, 1).size(), 7u);

    for (int headerLength = 2; headerLength <= 24; ++headerLength) {
        SCOPED_TRACE(headerLength);
        ReportBuffer buffer;
        buffer.Reset({});
        WritePayoffSummary(buffer, std::vector<std::string>(static_cast<std::size_t>(headerLength), "Header"),
                           illustration, *plan);
        for (int n = 1; n <= buffer.currentLine; ++n) {
            if (n % buffer.linesPerPage == 0 || n % buffer.linesPerPage == buffer.linesPerPage - 1) {
                ASSERT_EQ(buffer.Line(n), "") << "line " << n;
            }
        }
    }
}

TEST(ConsolidationSummary, SummaryOnlyIsOnePageWithBoldTotals) {
    auto illustration = MakeIllustration({{"Card", 50.0, 100.0, 1000.0, 0.0}, {"Loan", 50.0, 100.0, 500.0, 0.0}});
    illustration.SetDebtReductionType(illustration::kLoanConsolidation);
    illustration.SetNewEffectiveRate(0.0);
    illustration.SetPagesToPrint(3);
    const auto workspace = testing::Generate(illustration);
    const ReportBuffer& buffer = workspace->buffer;
    EXPECT_EQ(buffer.pageCount, 1);
    EXPECT_EQ(buffer.currentLine, 60);
    // No header block: heading on lines 1..5, debts on 6 and 7.
    EXPECT_EQ(numbers::Trim(buffer.Line(6)), "Card               1,000.00    100.00   0.0000%  1,000.00      0.00      10");
    EXPECT_EQ(buffer.BoldFlag(5), kBold);
    EXPECT_EQ(buffer.BoldFlag(6), kPlain);
    EXPECT_EQ(numbers::Trim(buffer.Line(9)), "TOTAL              1,500.00    200.00            1,500.00      0.00");
    EXPECT_EQ(numbers::Trim(buffer.Line(10)), "CONSOLIDATION      1,500.00    200.00   0.0000%  1,500.00      0.00       8");
    EXPECT_EQ(numbers::Trim(buffer.Line(12)), ">>> TOTAL INTEREST SAVINGS = $0.00 <<<");
    for (int n : {9, 10, 12}) EXPECT_EQ(buffer.BoldFlag(n), kBold) << n;
    EXPECT_EQ(buffer.BoldFlag(11), kPlain);
}

}  // namespace
}  // namespace quorvane::analysis
