#include "illustration/priority_ranking.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvane::illustration {
namespace {

struct Debt {
    double minimum, payment, balance, rate;
};

// Rows 1..n filled with the debts under the Priority Method.
Illustration WithDebts(std::int16_t method, const std::vector<Debt>& debts) {
    Illustration illustration;
    illustration.SetDefaults("01/15/24", PrintSettingsBytes{});
    illustration.SetPriorityMethod(method);
    for (std::size_t i = 0; i < debts.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        illustration.SetDebtName(row, "Debt");
        illustration.SetMinimumPayment(row, debts[i].minimum);
        illustration.SetCurrentPayment(row, debts[i].payment);
        illustration.SetCurrentBalance(row, debts[i].balance);
        illustration.SetEffectiveInterestRate(row, debts[i].rate);
    }
    return illustration;
}

std::vector<int> Priorities(const Illustration& illustration, int n) {
    std::vector<int> p;
    for (int row = 1; row <= n; ++row) p.push_back(illustration.PayoffPriority(row));
    return p;
}

// Four debts whose keys order differently under every method:
//   row  minimum  payment  balance  rate   term at the payment
//   1    30       100      2,000    12     ~22 months
//   2    10        20      5,000     6     none: the interest is 24.34
//   3    20       300        500    24     ~2 months
//   4    40       200      1,000    18     ~5 months
const std::vector<Debt> kFour = {
    {30, 100, 2000, 12}, {10, 20, 5000, 6}, {20, 300, 500, 24}, {40, 200, 1000, 18}};

TEST(RankPriorities, EachMethodRanksByItsKey) {
    struct Case {
        std::int16_t method;
        std::vector<int> priorities;
    };
    const std::vector<Case> cases = {
        {1, {3, 4, 1, 2}},  // highest rate first
        {2, {3, 4, 1, 2}},  // smallest balance first
        {3, {2, 1, 4, 3}},  // largest balance first
        {4, {3, 1, 2, 4}},  // smallest minimum first
        {5, {2, 4, 3, 1}},  // largest minimum first
        {6, {2, 1, 4, 3}},  // smallest current payment first
        {7, {3, 4, 1, 2}},  // largest current payment first
        {8, {3, 4, 1, 2}},  // shortest term first; the unpayable debt last
        {9, {2, 1, 4, 3}},  // longest term first; the unpayable debt first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Illustration illustration = WithDebts(c.method, kFour);
        RankPriorities(illustration);
        EXPECT_EQ(Priorities(illustration, 4), c.priorities);
    }
}

TEST(RankPriorities, EqualKeysKeepRowOrder) {
    // Largest Debt First with two equal balances: consecutive, upper row first.
    Illustration illustration =
        WithDebts(3, {{10, 20, 500, 18}, {10, 20, 800, 18}, {10, 20, 800, 18}, {10, 20, 900, 18}});
    RankPriorities(illustration);
    EXPECT_EQ(Priorities(illustration, 4), (std::vector<int>{4, 2, 3, 1}));
    // Payments that never cover the interest tie as the longest term.
    Illustration unpayable = WithDebts(9, {{0, 0, 500, 18}, {0, 5, 900, 18}, {0, 100, 900, 18}});
    RankPriorities(unpayable);
    EXPECT_EQ(Priorities(unpayable, 3), (std::vector<int>{1, 2, 3}));
}

TEST(RankPriorities, EmptyRowsKeepTheirPrioritiesAndAreSkipped) {
    Illustration illustration = WithDebts(2, kFour);
    illustration.SetDebtName(2, "");
    illustration.SetPayoffPriority(2, 17);
    EXPECT_TRUE(RankPriorities(illustration));
    EXPECT_EQ(Priorities(illustration, 4), (std::vector<int>{3, 17, 1, 2}));
    EXPECT_FALSE(RankPriorities(illustration));  // nothing left to change
}

TEST(RankPriorities, NothingForUserSpecifiedOrConsolidation) {
    Illustration user = WithDebts(kPriorityUserSpecified, kFour);
    EXPECT_FALSE(RankPriorities(user));
    EXPECT_EQ(Priorities(user, 4), (std::vector<int>{1, 2, 3, 4}));
    Illustration consolidation = WithDebts(2, kFour);
    consolidation.SetDebtReductionType(kLoanConsolidation);
    EXPECT_FALSE(RankPriorities(consolidation));
    EXPECT_EQ(Priorities(consolidation, 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST(RankingFollowsField, OnlyTheFieldsFeedingTheKey) {
    struct Case {
        std::int16_t method;
        std::vector<int> fields;  // of 9..14, those that re-rank
    };
    const std::vector<Case> cases = {
        {1, {13}}, {2, {12}}, {3, {12}}, {4, {10}}, {5, {10}}, {6, {11}}, {7, {11}},
        {8, {11, 12, 13}}, {9, {11, 12, 13}}, {10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Illustration illustration = WithDebts(c.method, {});
        std::vector<int> fields;
        for (int field = 9; field <= 14; ++field)
            if (RankingFollowsField(field, illustration)) fields.push_back(field);
        EXPECT_EQ(fields, c.fields);
        EXPECT_TRUE(RankingFollowsField(5, illustration));
        EXPECT_TRUE(RankingFollowsField(8, illustration));
        for (int field : {1, 2, 3, 4, 6, 7}) EXPECT_FALSE(RankingFollowsField(field, illustration));
    }
}

}  // namespace
}  // namespace quorvane::illustration
