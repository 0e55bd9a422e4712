#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/strip_layout.h"
#include "numbers/numbers.h"
#include "report_fixtures.h"

namespace quorvane::analysis {
namespace {

using testing::DebtRow;
using testing::MakeIllustration;

// One row of the layout table: a debt count and dates setting, one debt position, and what the
// layout must answer for that position.
struct StripCase {
    int count;
    bool datesOnAllPages;
    int position;
    int strip;
    bool carriesDates;
    int stripCount;
    int informationHeight;
};

// With dates on every strip each strip holds five debts (11 debts: 5, 5, 1). Without them only the
// first strip holds five and later ones six (11 debts: 5 and 6; 17: 5, 6, 6; 18 needs a fourth).
// Each information height here is the largest strip's debt count plus three, e.g. 9 for 5 and 6.
TEST(StripLayout, SplitsDebtsIntoStripsOfFiveOrSix) {
    const std::vector<StripCase> cases = {
        {3, false, 1, 1, true, 1, 6},     {5, false, 5, 1, false, 1, 8},
        {6, false, 6, 2, false, 2, 8},    {6, true, 6, 2, true, 2, 8},
        {11, false, 11, 2, false, 2, 9},  {11, true, 11, 3, true, 3, 8},
        {12, false, 12, 3, false, 3, 9},  {12, true, 11, 3, true, 3, 8},
        {17, false, 17, 3, false, 3, 9},  {18, false, 18, 4, false, 4, 9},
        {20, true, 16, 4, true, 4, 8},    {20, false, 20, 4, false, 4, 9},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " debts, dates on all pages " << c.datesOnAllPages
                                          << ", position " << c.position);
        const StripLayout layout(c.count, c.datesOnAllPages, 60);
        EXPECT_EQ(layout.StripOf(c.position), c.strip);
        // Every position expected to carry dates opens a strip that prints them: position 1, or
        // the first of a later strip when dates go on all pages.
        EXPECT_EQ(layout.CarriesDates(c.position), c.carriesDates);
        EXPECT_EQ(layout.OffsetOf(c.position), (c.strip - 1) * 60);
        EXPECT_EQ(layout.StripCount(), c.stripCount);
        EXPECT_EQ(layout.InformationHeight(), c.informationHeight);
    }
}

// The report's lines without the centring spaces.
std::vector<std::string> TrimmedLines(const ReportBuffer& buffer) {
    std::vector<std::string> lines;
    // Buffer lines are numbered from 1 to currentLine, so index i holds line i + 1.
    for (int n = 1; n <= buffer.currentLine; ++n) lines.push_back(numbers::Trim(buffer.Line(n)));
    return lines;
}

// Index of the first line that starts with `start`, or -1.
int FindLine(const std::vector<std::string>& lines, const std::string& start) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // rfind from position 0 can match only at the start, so this is a prefix test; the first
        // matching line wins.
        if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
    }
    return -1;
}

// One debt at 0 percent paid 100.00 a month: months = balance / 100.
illustration::Illustration InterestFreeDebt(int months, const std::string& startDate, int yearlyBasis) {
    // Payment 100.00 at 0 percent clears 100 × months in exactly that many equal rows, e.g. 14
    // months of 1,400.00.
    auto result = MakeIllustration({{"Loan", 100.0, 100.0, 100.0 * months, 0.0}});
    result.SetStartDate(startDate);
    result.SetYearlyBasis(static_cast<std::int16_t>(yearlyBasis));
    result.SetPagesToPrint(2);
    result.SetDateFormat(4);
    return result;
}

TEST(PayoffSchedule, CalendarTotalsCloseEachDecemberAndTheLastPayment) {
    // Fourteen payments from January 1993: twelve in 1993 give 1,200.00 and two in 1994 give
    // 200.00, with cumulative totals of 1,200.00 then 1,400.00.
    const auto workspace = testing::Generate(InterestFreeDebt(14, "01/15/93", 1));
    const std::vector<std::string> lines = TrimmedLines(workspace->buffer);
    const int december = FindLine(lines, "12/15/1993");
    ASSERT_GE(december, 0);
    EXPECT_EQ(lines[december + 1], "YR END TOT  1,200.00  1,200.00");
    EXPECT_EQ(lines[december + 2], "CUM TOTAL   1,200.00  1,200.00");
    EXPECT_EQ(lines[december + 3], "");
    const int last = FindLine(lines, "02/15/1994");
    // The PAID OFF row closes its year early: the totals follow at once though it is February.
    EXPECT_EQ(lines[last], "02/15/1994    100.00    100.00 PAID OFF");
    EXPECT_EQ(lines[last + 1], "YR END TOT    200.00    200.00");
    EXPECT_EQ(lines[last + 2], "CUM TOTAL   1,400.00  1,400.00");
}

TEST(PayoffSchedule, OctoberStartGivesAShortFirstCalendarBlockAndAFullFiscalOne) {
    for (int basis : {1, 2}) {
        SCOPED_TRACE(basis == 1 ? "calendar" : "fiscal");
        // From 10/23/92 the calendar year holds only October to December, three rows; the fiscal
        // year counts twelve payments from the start date.
        const auto workspace = testing::Generate(InterestFreeDebt(24, "10/23/92", basis));
        const std::vector<std::string> lines = TrimmedLines(workspace->buffer);
        const int firstTotal = FindLine(lines, "YR END TOT");
        const int firstPayment = FindLine(lines, "10/23/1992");
        EXPECT_EQ(firstTotal - firstPayment, basis == 1 ? 3 : 12);
    }
}

TEST(PayoffSchedule, CumulativeValuesShowRunningSumsAndNoTotalLines) {
    auto illustration = InterestFreeDebt(14, "01/15/93", 1);
    // Each row shows paid-to-date figures and the balance left, e.g. December 1993: 1,200.00 paid,
    // 200.00 of 1,400.00 left. The blank line between years stays.
    illustration.SetCumulativeValues(true);
    const auto workspace = testing::Generate(illustration);
    const std::vector<std::string> lines = TrimmedLines(workspace->buffer);
    EXPECT_EQ(FindLine(lines, "YR END TOT"), -1);
    EXPECT_EQ(FindLine(lines, "CUM TOTAL"), -1);
    const int december = FindLine(lines, "12/15/1993");
    EXPECT_EQ(lines[december], "12/15/1993  1,200.00  1,200.00   200.00");
    EXPECT_EQ(lines[december + 1], "");
    EXPECT_EQ(lines[december + 2], "01/15/1994  1,300.00  1,300.00   100.00");
}

TEST(PayoffSchedule, SixDebtsWithoutDatesOnAllPagesPutTheSixthAloneOnStripTwo) {
    std::vector<DebtRow> debts;
    // Six 500.00 debts at 50.00 a month: the first row totals 300.00 and leaves each at 450.00.
    for (int i = 1; i <= 6; ++i) debts.push_back({"Debt " + std::to_string(i), 50.0, 50.0, 500.0, 0.0});
    for (bool datesOnAllPages : {false, true}) {
        SCOPED_TRACE(datesOnAllPages);
        auto illustration = MakeIllustration(debts);
        illustration.SetDatesOnAllPages(datesOnAllPages);
        illustration.SetPagesToPrint(2);
        const auto workspace = testing::Generate(illustration);
        const ReportBuffer& buffer = workspace->buffer;
        EXPECT_EQ(buffer.pageCount, 2);
        // No header block: debt information on lines 1..8, column headings
        // on 9..11, the first payment on 12 of each strip.
        const std::string stripTwoPayment = numbers::Trim(buffer.Line(60 + 12));
        // Only with dates on all pages does strip two repeat the date, payment and total columns;
        // otherwise it holds Debt 6's payment and balance alone.
        const std::string expected = datesOnAllPages ? "10/23/92     300.00     50.00   450.00" : "50.00   450.00";
        EXPECT_EQ(stripTwoPayment, expected);
        EXPECT_EQ(numbers::Trim(buffer.Line(60 + 9)), datesOnAllPages ? "Payment    Total         Debt 6" : "Debt 6");
    }
}

TEST(PayoffSchedule, PageBreaksRepeatHeadersOnEveryStrip) {
    std::vector<DebtRow> debts;
    // Twelve debts with dates on all pages form three strips (5, 5, 2), so pages come in sets of
    // three.
    for (int i = 1; i <= 12; ++i) debts.push_back({"Debt " + std::to_string(i), 100.0, 100.0, 6000.0, 0.0});
    auto illustration = MakeIllustration(debts);
    illustration.SetTitle("Title");
    illustration.SetDatesOnAllPages(true);
    illustration.SetPagesToPrint(2);
    const auto workspace = testing::Generate(illustration);
    const ReportBuffer& buffer = workspace->buffer;
    ASSERT_EQ(buffer.pageCount % 3, 0);
    ASSERT_GE(buffer.pageCount, 6);
    for (int page = 1; page <= buffer.pageCount; ++page) {
        SCOPED_TRACE(page);
        // Strip 1 pages are pages 1, 4, 7 and so on, hence page % 3 == 1 for the bold title.
        const int top = (page - 1) * 60;
        EXPECT_EQ(numbers::Trim(buffer.Line(top + 1)), "Title");
        EXPECT_EQ(buffer.BoldFlag(top + 1), page % 3 == 1 ? kBold : kPlain);  // bold on strip 1 only
        EXPECT_EQ(buffer.PitchFlag(top + 1), kPitchNormal);
        EXPECT_EQ(numbers::Trim(buffer.Line(top + 59)), PageFooter(page, buffer.pageCount));
        EXPECT_EQ(buffer.Line(top + 60), "");
    }
    // Column headings of the second page set, strip 3: below the header
    // (title, empty line, blank line) and the empty line above the headings.
    EXPECT_EQ(numbers::Trim(buffer.Line(5 * 60 + 5)), "Payment    Total         Debt 11            Debt 12");
}

TEST(ConsolidatedSchedule, YearlyTotalsAndFinalSmallerPayment) {
    auto illustration = MakeIllustration({{"Card", 100.0, 100.0, 1250.0, 0.0}});
    illustration.SetDebtReductionType(illustration::kLoanConsolidation);
    illustration.SetConsolidateMethod(illustration::kConsolidatePayment);
    illustration.SetPaymentAmount(100.0);
    illustration.SetNewEffectiveRate(0.0);
    illustration.SetPagesToPrint(2);
    // Payment 2 on 12/30/95 closes 1995 at 200.00; 1996 takes payments 3 to 13, ten of 100.00 and
    // a last of 50.00, for 1,050.00, reaching 1,250.00 cumulative.
    illustration.SetStartDate("11/30/95");
    const auto workspace = testing::Generate(illustration);
    const std::vector<std::string> lines = TrimmedLines(workspace->buffer);
    EXPECT_EQ(lines[0], "Consolidated Loan Schedule");
    EXPECT_EQ(lines[1], "Loan Balance of 1,250.00   0.0000% Annual Effective Rate");
    const int december = FindLine(lines, "2   12/30/95");
    ASSERT_GE(december, 0);
    EXPECT_EQ(lines[december + 1], "YEAR END TOTAL        200.00         0.00       200.00");
    EXPECT_EQ(lines[december + 2], "CUMULATIVE TOT        200.00         0.00       200.00");
    // December's row is followed by year total, cumulative total, a blank line and January, so
    // February is five lines on and shows the month's last day, 29.
    EXPECT_EQ(FindLine(lines, "4   02/29/96"), december + 5);  // 1996 is a leap year
    const int last = FindLine(lines, "13   11/30/96");
    ASSERT_GE(last, 0);
    EXPECT_EQ(lines[last], "13   11/30/96         50.00         0.00        50.00         0.00");
    EXPECT_EQ(lines[last + 1], "YEAR END TOTAL      1,050.00         0.00     1,050.00");
    EXPECT_EQ(lines[last + 2], "CUMULATIVE TOT      1,250.00         0.00     1,250.00");
}

}  // namespace
}  // namespace quorvane::analysis
