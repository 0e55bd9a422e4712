// The charts' figures against the engines': each debt's area ends where
// the plan pays it off, the current-payment line where the summary's
// current situation ends, and the labels carry the client's date format.
#include <gtest/gtest.h>

#include <memory>

#include "../analysis/report_fixtures.h"
#include "charts/plan_charts.h"

namespace quorvane::charts {
namespace {

using analysis::testing::FiveTypicalDebts;
using analysis::testing::MakeIllustration;
using illustration::Illustration;

// One payment-date case: start date, client date format, 1-based payment number and the expected
// text.
struct DateCase {
    const char* start;
    int dateFormat;
    int month;
    const char* expected;
};

// Payment 1 falls on the start date and payment n lands n − 1 months later, e.g. 10/23/92 payment
// 4 gives 01/23/93. A day past the month's end becomes its last day, so 01/31/92 payment 2 reads
// 02/29/1992.
TEST(PaymentDateText, CountsMonthsFromTheStartDateInTheClientsFormat) {
    const DateCase cases[] = {
        {"10/23/92", 1, 1, "10/23/92"},      // the first payment falls on the Start Date
        {"10/23/92", 1, 3, "12/23/92"},      // within the year
        {"10/23/92", 1, 4, "01/23/93"},      // into the next year
        {"10/23/92", 15, 25, "1994-10-23"},  // two years on, year first
        {"10/23/92", 17, 13, "Oct 1993"},    // month and year only
        {"01/31/92", 4, 2, "02/29/1992"},    // a short month reads its last day
    };
    for (const DateCase& c : cases) {
        Illustration client = MakeIllustration(FiveTypicalDebts(), c.start);
        client.SetDateFormat(static_cast<std::int16_t>(c.dateFormat));
        EXPECT_EQ(PaymentDateText(client, c.month), c.expected) << c.start << " format " << c.dateFormat;
    }
}

TEST(BalancesAtCurrentPayment, EndsInTheMonthTheSummaryCountsForTheDebt) {
    const Illustration client = MakeIllustration(FiveTypicalDebts(), "10/23/92");
    auto plan = std::make_unique<analysis::PayoffPlan>();
    analysis::BuildPayoffPlan(client, *plan);
    for (int p = 1; p <= plan->Count(); ++p) {
        // The 10000-month limit only caps the series. Index 0 is the opening balance, so size − 1
        // is the month the balance reaches zero, which must equal the months the current situation
        // gives for that plan position.
        const auto balances = BalancesAtCurrentPayment(client.Debt(plan->Order(p)), 10000);
        const analysis::CurrentSituation situation = analysis::ComputeCurrentSituation(client, *plan, p);
        EXPECT_EQ(static_cast<int>(balances.size()) - 1, situation.months) << "position " << p;
        // Zero last and nonzero before it: the series stops in the payoff month with no trailing
        // zeros.
        EXPECT_EQ(balances.back(), 0.0);
        EXPECT_GT(balances[balances.size() - 2], 0.0);
    }
}

TEST(BalancesAtCurrentPayment, StopsAtTheLimitForADebtThatIsNeverRepaid) {
    illustration::DebtEntry debt;
    debt.name = "Never";
    debt.currentBalance = 1000.0;
    debt.currentPayment = 5.0;  // less than a month's interest
    debt.effectiveInterestRate = 24.0;
    // A payment below the month's interest never clears the debt, so the series runs to the limit:
    // 480 months plus the opening balance make 481 entries, ending above 1,000.00.
    const auto balances = BalancesAtCurrentPayment(debt, 480);
    EXPECT_EQ(balances.size(), 481u);
    EXPECT_GT(balances.back(), 1000.0);
}

class PayoffMatrixChartTest : public ::testing::Test {
protected:
    // Member initialisers run before SetUp, so the client and an empty plan exist when the plan is
    // built for each test.
    void SetUp() override { analysis::BuildPayoffPlan(client, *plan); }
    Illustration client = MakeIllustration(FiveTypicalDebts(), "10/23/92");
    std::unique_ptr<analysis::PayoffPlan> plan = std::make_unique<analysis::PayoffPlan>();
};

TEST_F(PayoffMatrixChartTest, EachAreaEndsAtZeroInItsPayoffMonthWithTheDebtPaidLastAtTheBottom) {
    const BalanceChart chart = PayoffMatrixChart(client, *plan);
    ASSERT_EQ(chart.areas.size(), static_cast<std::size_t>(plan->Count()));
    for (int p = 1; p <= plan->Count(); ++p) {
        // Areas are stored in reverse payoff order: plan position p sits at index Count − p, so
        // the debt paid last is area 0.
        const BalanceSeries& area = chart.areas[static_cast<std::size_t>(plan->Count() - p)];
        const int payoff = analysis::PlanFiguresFor(client, *plan, p).planMonths;
        EXPECT_EQ(static_cast<int>(area.balances.size()) - 1, payoff) << area.name;
        EXPECT_EQ(area.balances.back(), 0.0) << area.name;
        EXPECT_EQ(area.balances.front(), client.CurrentBalance(plan->Order(p))) << area.name;
        EXPECT_EQ(area.note, "paid off " + PaymentDateText(client, payoff));
    }
    // Area 0, the debt paid last, runs exactly the plan's month count.
    EXPECT_EQ(static_cast<int>(chart.areas.front().balances.size()) - 1, plan->MonthCount());
}

TEST_F(PayoffMatrixChartTest, MarksTheDebtFreeMonthAndNamesItAndTheInterestInTheTitle) {
    const BalanceChart chart = PayoffMatrixChart(client, *plan);
    ASSERT_EQ(chart.markers.size(), 1u);
    EXPECT_EQ(chart.markers[0].month, plan->MonthCount());
    const std::string date = PaymentDateText(client, plan->MonthCount());
    EXPECT_EQ(chart.markers[0].label, "Debt-free " + date);
    EXPECT_NE(chart.title.find("debt-free " + date), std::string::npos) << chart.title;
    EXPECT_NE(chart.title.find(AmountText(PlanInterest(client, *plan))), std::string::npos) << chart.title;
    // The current payments take longer: the axis reaches to their end.
    ASSERT_EQ(chart.lines.size(), 1u);
    // The single line follows the current payments, which outlast the plan; chart.months is its
    // length less the opening month.
    EXPECT_GT(chart.months, plan->MonthCount());
    EXPECT_EQ(chart.months, static_cast<int>(chart.lines[0].balances.size()) - 1);
}

TEST(ConsolidationChart, SetsTheNewLoanAgainstTheCurrentDebts) {
    Illustration client = MakeIllustration(FiveTypicalDebts(), "10/23/92");
    client.SetDebtReductionType(illustration::kLoanConsolidation);
    client.SetConsolidateMethod(illustration::kConsolidateAutomatic);
    client.SetNewEffectiveRate(11.5);
    auto plan = std::make_unique<analysis::ConsolidationPlan>();
    analysis::ComputeDebtCosts(client, *plan);
    analysis::BuildConsolidationPlan(client, *plan);
    const BalanceChart chart = ConsolidationChart(client, *plan);
    ASSERT_EQ(chart.areas.size(), 1u);
    // The one area is the new loan, running from the total balance down over the plan's months.
    EXPECT_EQ(static_cast<int>(chart.areas[0].balances.size()) - 1, plan->months);
    EXPECT_EQ(chart.areas[0].balances.front(), plan->totalBalance);
    ASSERT_EQ(chart.lines.size(), 1u);
    // The current-debts line starts at the summed balances, compared with a tolerance. It lasts as
    // long as the slowest of the five debts at its current payment, taken from the per-row costs
    // that ComputeDebtCosts filled.
    EXPECT_DOUBLE_EQ(chart.lines[0].balances.front(), plan->totalBalance);
    int longest = 0;
    for (int row = 1; row <= 5; ++row) longest = std::max(longest, plan->CostOf(row).months);
    EXPECT_EQ(static_cast<int>(chart.lines[0].balances.size()) - 1, longest);
    // Two markers: the loan's end first, then the month the last current debt would be paid.
    ASSERT_EQ(chart.markers.size(), 2u);
    EXPECT_EQ(chart.markers[0].month, plan->months);
    EXPECT_EQ(chart.markers[1].month, longest);
    EXPECT_NE(chart.title.find(AmountText(plan->totalInterest)), std::string::npos);
}

TEST(NiceCeiling, RoundsUpToOneTwoTwoAndAHalfOrFiveTimesAPowerOfTen) {
    // Values round up to 1, 2, 2.5 or 5 times a power of ten, and values already of that form
    // stay. 0 gives 1, 18,650 gives 20,000, and 250,001 passes 250,000 so gives 500,000.
    const std::pair<double, double> cases[] = {{0.0, 1.0},       {1.0, 1.0},          {1.2, 2.0},
                                               {2.2, 2.5},       {3.0, 5.0},          {7.5, 10.0},
                                               {18650.0, 20000.0}, {20000.0, 20000.0}, {250001.0, 500000.0}};
    for (const auto& [value, expected] : cases) EXPECT_DOUBLE_EQ(NiceCeiling(value), expected) << value;
}

}  // namespace
}  // namespace quorvane::charts
