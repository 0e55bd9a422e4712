#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analysis/payoff_engine.h"
#include "numbers/numbers.h"

namespace quorvane::analysis {
namespace {

using illustration::DebtEntry;
using illustration::Illustration;
using numbers::FormatNumber;

Illustration NewCase() {
    Illustration illustration;
    illustration.SetDefaults("01/01/93", illustration::PrintSettingsBytes{'N', 'N', 1, 0, 1, 0, 1, 0, 1, 0, 'N'});
    return illustration;
}

// The plan's tables are large; one per test, on the heap as the program
// keeps it.
struct PayoffEngineTest : ::testing::Test {
    std::unique_ptr<PayoffPlan> plan = std::make_unique<PayoffPlan>();
};

// The logo screen's example: 1.5 % a month on both debts, given as the
// annual effective rate (1.015^12 - 1) x 100 = 19.561817146... in full
// double precision (a six-byte real of it would put month 2's tie below the
// half cent).
const double kLogoRate = (std::pow(1.015, 12) - 1.0) * 100.0;

Illustration LogoCase(double rate) {
    Illustration illustration = NewCase();
    illustration.SetDebt(1, DebtEntry{"Gold Card", 25.0, 25.0, 400.0, rate, 1});
    illustration.SetDebt(2, DebtEntry{"Department Store", 45.0, 45.0, 1200.0, rate, 2});
    return illustration;
}

PayoffInputs LogoInputs() {
    PayoffInputs inputs = PayoffInputsFrom(LogoCase(18.0));
    inputs.rows[0].effectiveInterestRate = kLogoRate;
    inputs.rows[1].effectiveInterestRate = kLogoRate;
    return inputs;
}

// One line of the logo table: payment number, total, then payment and
// balance of each debt; "PAID OFF" in the payoff month, blanks after it.
std::string LogoLine(const PayoffPlan& plan, int m) {
    std::string line = FormatNumber(m, 2, 0) + FormatNumber(plan.TotalPayment(m), 11, 2);
    for (int p = 1; p <= plan.Count(); ++p) {
        if (plan.Payment(p, m) == 0.0) {
            line += std::string(19, ' ');
        } else if (plan.Balance(p, m) == 0.0) {
            line += FormatNumber(plan.Payment(p, m), 10, 2) + " PAID OFF";
        } else {
            line += FormatNumber(plan.Payment(p, m), 10, 2) + FormatNumber(plan.Balance(p, m), 9, 2);
        }
    }
    return numbers::TrimRight(line);
}

// The logo table with its two blank year separators left out.
const std::vector<std::string> kLogoTable = {
    " 1      70.00     25.00   381.00     45.00 1,173.00", " 2      70.00     25.00   361.72     45.00 1,145.60",
    " 3      70.00     25.00   342.15     45.00 1,117.78", " 4      70.00     25.00   322.28     45.00 1,089.55",
    " 5      70.00     25.00   302.11     45.00 1,060.89", " 6      70.00     25.00   281.64     45.00 1,031.80",
    " 7      70.00     25.00   260.86     45.00 1,002.28", " 8      70.00     25.00   239.77     45.00   972.31",
    " 9      70.00     25.00   218.37     45.00   941.89", "10      70.00     25.00   196.65     45.00   911.02",
    "11      70.00     25.00   174.60     45.00   879.69", "12      70.00     25.00   152.22     45.00   847.89",
    "13      70.00     25.00   129.50     45.00   815.61", "14      70.00     25.00   106.44     45.00   782.84",
    "15      70.00     25.00    83.04     45.00   749.58", "16      70.00     25.00    59.29     45.00   715.82",
    "17      70.00     25.00    35.18     45.00   681.56", "18      70.00     25.00    10.71     45.00   646.78",
    "19      70.00     10.87 PAID OFF     59.13   597.35", "20      70.00                        70.00   536.31",
    "21      70.00                        70.00   474.35", "22      70.00                        70.00   411.47",
    "23      70.00                        70.00   347.64", "24      70.00                        70.00   282.85",
    "25      70.00                        70.00   217.09", "26      70.00                        70.00   150.35",
    "27      70.00                        70.00    82.61", "28      70.00                        70.00    13.85",
    "29      14.06                        14.06 PAID OFF",
};

TEST_F(PayoffEngineTest, ReproducesTheLogoTable) {
    BuildPayoffPlan(LogoInputs(), *plan);
    ASSERT_EQ(plan->MonthCount(), 29);
    EXPECT_TRUE(plan->Complete());
    EXPECT_EQ(plan->Order(1), 1);
    EXPECT_EQ(plan->Order(2), 2);
    for (int m = 1; m <= 29; ++m) EXPECT_EQ(LogoLine(*plan, m), kLogoTable[static_cast<std::size_t>(m - 1)]);
    EXPECT_EQ(plan->Payment(1, 20), 0.0);
    EXPECT_EQ(plan->Payment(2, 30), 0.0);
}

TEST_F(PayoffEngineTest, LogoFiguresForTheSummary) {
    const PayoffInputs logo = LogoInputs();
    BuildPayoffPlan(logo, *plan);
    // Gold Card alone at 25.00 is the first column of the table: 18 x 25.00
    // and 10.87, interest 460.87 - 400.00.
    const CurrentSituation gold = ComputeCurrentSituation(logo, *plan, 1);
    EXPECT_EQ(gold.months, 19);
    EXPECT_NEAR(gold.finalPayment, 10.87, 1e-9);
    EXPECT_NEAR(gold.interestPaid, 60.87, 1e-9);
    const PlanFigures goldPlan = PlanFiguresFor(logo, *plan, 1);
    EXPECT_EQ(goldPlan.planMonths, 19);
    EXPECT_NEAR(goldPlan.totalPaid, 460.87, 1e-9);
    // Department Store: 18 x 45.00 + 59.13 + 9 x 70.00 + 14.06 = 1,513.19.
    const PlanFigures storePlan = PlanFiguresFor(logo, *plan, 2);
    EXPECT_EQ(storePlan.planMonths, 29);
    EXPECT_NEAR(storePlan.totalPaid, 1513.19, 1e-9);
    EXPECT_NEAR(storePlan.planInterest, 313.19, 1e-9);
}

TEST_F(PayoffEngineTest, TheRateRoundedToFourDecimalsMissesTheTie) {
    // 19.5618 % gives a monthly rate just under 1.5 %: month 2's interest on
    // 381.00 is 5.7149... instead of the tie 5.715. Read from the block, as a
    // report does.
    BuildPayoffPlan(LogoCase(19.5618), *plan);
    EXPECT_EQ(FormatNumber(plan->Balance(1, 2), 1, 2), "361.71");
}

struct PlanCase {
    const char* name;
    std::vector<DebtEntry> debts;  // rows 1.. in order
    bool useMinimum;
    double extra;
    std::vector<int> order;
    // {p, m, payment, balance} checked in the plan
    std::vector<std::vector<double>> cells;
    int monthCount;
    double lastTotal;
};

// Hand computations, all at rate 0 so that each figure is a sum.
TEST_F(PayoffEngineTest, RolloverCases) {
    const PlanCase cases[] = {
        {"exact payoff: the payment joins the pool the month after",
         {{"A", 50, 50, 100, 0, 1}, {"B", 100, 100, 1000, 0, 2}}, false, 0, {1, 2},
         {{1, 2, 50, 0}, {2, 2, 100, 800}, {1, 3, 0, 0}, {2, 3, 150, 650}}, 8, 50},
        {"leftover moves on in the same month",
         {{"A", 40, 40, 90, 0, 1}, {"B", 60, 60, 1000, 0, 2}}, false, 0, {1, 2},
         {{1, 3, 10, 0}, {2, 3, 90, 790}, {2, 4, 100, 690}, {2, 11, 90, 0}}, 11, 90},
        {"minimum payments: the first debt gets the differences and the extra",
         {{"A", 20, 50, 1000, 0, 1}, {"B", 30, 60, 1000, 0, 2}}, true, 10, {1, 2},
         {{1, 1, 90, 910}, {2, 1, 30, 970}}, 0, 0},
        {"all end in the same month: the unused remainder is not paid",
         {{"A", 50, 50, 40, 0, 1}, {"B", 100, 100, 90, 0, 2}}, false, 0, {1, 2},
         {{1, 1, 40, 0}, {2, 1, 90, 0}}, 1, 130},
        {"equal priorities keep row order",
         {{"A", 10, 10, 100, 0, 5}, {"B", 10, 10, 100, 0, 5}, {"C", 10, 10, 100, 0, 1}}, false, 0, {3, 1, 2},
         {}, 0, 0},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        Illustration illustration = NewCase();
        for (std::size_t r = 0; r < c.debts.size(); ++r) illustration.SetDebt(static_cast<int>(r) + 1, c.debts[r]);
        illustration.SetUseMinimumPayment(c.useMinimum);
        illustration.SetExtraPayment(c.extra);
        BuildPayoffPlan(illustration, *plan);
        ASSERT_EQ(plan->Count(), static_cast<int>(c.order.size()));
        for (std::size_t p = 0; p < c.order.size(); ++p) EXPECT_EQ(plan->Order(static_cast<int>(p) + 1), c.order[p]);
        for (const auto& cell : c.cells) {
            const int p = static_cast<int>(cell[0]);
            const int m = static_cast<int>(cell[1]);
            EXPECT_DOUBLE_EQ(plan->Payment(p, m), cell[2]) << "p " << p << " m " << m;
            EXPECT_DOUBLE_EQ(plan->Balance(p, m), cell[3]) << "p " << p << " m " << m;
        }
        if (c.monthCount > 0) {
            EXPECT_EQ(plan->MonthCount(), c.monthCount);
            EXPECT_DOUBLE_EQ(plan->TotalPayment(c.monthCount), c.lastTotal);
        }
    }
}

TEST_F(PayoffEngineTest, ZeroRateCurrentSituation) {
    // 1,000.00 at 300.00 and no interest: 3 x 300.00 and a final 100.00.
    Illustration illustration = NewCase();
    illustration.SetDebt(1, DebtEntry{"Loan", 300, 300, 1000, 0.0, 1});
    BuildPayoffPlan(illustration, *plan);
    const CurrentSituation situation = ComputeCurrentSituation(illustration, *plan, 1);
    EXPECT_EQ(situation.months, 4);
    EXPECT_EQ(situation.interestPaid, 0.0);
    EXPECT_DOUBLE_EQ(situation.finalPayment, 100.0);
    EXPECT_EQ(ComputeCurrentSituation(illustration, *plan, 2).months, 0);  // no such position
}

// Client files can hold anything; the engine must end within its tables.
TEST_F(PayoffEngineTest, HostileIllustrationsStayBounded) {
    std::vector<Illustration> hostile;
    Illustration base = NewCase();
    for (int row = 1; row <= 20; ++row) {
        base.SetDebt(row, DebtEntry{"D" + std::to_string(row), 1, 1, 1e6, 18.0, static_cast<std::int16_t>(row)});
    }
    hostile.push_back(base);  // payments never cover the interest
    Illustration extremes = base;
    extremes.SetDebt(1, DebtEntry{"Huge", 1e38, 1e38, 1e38, 1e38, 32767});
    extremes.SetDebt(2, DebtEntry{"Negative", -5, -5, -100, -150, -32768});
    extremes.SetDebt(3, DebtEntry{"Zero", 0, 0, 0, 0, 0});
    extremes.SetExtraPayment(-1e38);
    hostile.push_back(extremes);
    std::mt19937 random(42);
    for (int k = 0; k < 4; ++k) {
        illustration::IllustrationBlock block{};
        for (auto& byte : block) byte = static_cast<std::uint8_t>(random());
        Illustration garbage;
        garbage.CopyBlockIn(block);
        hostile.push_back(garbage);
    }
    for (const Illustration& illustration : hostile) {
        BuildPayoffPlan(illustration, *plan);
        EXPECT_LE(plan->MonthCount(), kPlanMonths);
        // The first and last positions: each run costs up to the month limit.
        for (int p : {1, plan->Count()}) {
            EXPECT_LE(ComputeCurrentSituation(illustration, *plan, p).months, kCurrentSituationMonthLimit);
            EXPECT_LE(PlanFiguresFor(illustration, *plan, p).planMonths, kPlanMonths);
        }
    }
    BuildPayoffPlan(base, *plan);
    EXPECT_FALSE(plan->Complete());
    EXPECT_EQ(plan->MonthCount(), kPlanMonths);
    EXPECT_FALSE(ComputeCurrentSituation(base, *plan, 1).repaid);
}

}  // namespace
}  // namespace quorvane::analysis
