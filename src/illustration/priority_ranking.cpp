/*
 * Sets the Payoff Priority of each filled row from the Priority Method. RuleOf maps methods 1 to 9
 * of a Debt Payoff Matrix to a rule in kMethodRules, which gives the key, its direction and the
 * grid fields it reads. KeyOf reads that key for a row, BubbleSort orders the rows, and
 * RankPriorities writes their positions back as priorities. RankingFollowsField uses the same
 * rule's field mask to decide when leaving a field requires a new ranking.
 */
#include "illustration/priority_ranking.h"

#include <utility>
#include <vector>

#include "illustration/model/debt_formulas.h"

namespace quorvane::illustration {

namespace {

enum class RankingKey { Rate, Balance, MinimumPayment, CurrentPayment, Term };

// Debt entry grid fields whose values feed a key.
constexpr unsigned Field(int field) { return 1u << field; }
constexpr unsigned kTermFields = Field(11) | Field(12) | Field(13);

struct MethodRule {
    RankingKey key;
    bool smallestFirst;
    unsigned inputFields;  // leaving one of these re-ranks
};

// Priority Methods 1..9, in order. The term depends on the payment, the
// balance and the rate, so a change to any of them can change its rank.
constexpr MethodRule kMethodRules[] = {
    {RankingKey::Rate, false, Field(13)},
    {RankingKey::Balance, true, Field(12)},
    {RankingKey::Balance, false, Field(12)},
    {RankingKey::MinimumPayment, true, Field(10)},
    {RankingKey::MinimumPayment, false, Field(10)},
    {RankingKey::CurrentPayment, true, Field(11)},
    {RankingKey::CurrentPayment, false, Field(11)},
    {RankingKey::Term, true, kTermFields},
    {RankingKey::Term, false, kTermFields},
};

const MethodRule* RuleOf(const Illustration& illustration) {
    if (!illustration.IsDebtPayoffMatrix()) return nullptr;
    const int method = illustration.PriorityMethod();
    // Method 10, and any other value outside 1..9, gives no rule, so nothing is ranked.
    if (method < 1 || method > 9) return nullptr;
    return &kMethodRules[method - 1];
}

double KeyOf(RankingKey key, const Illustration& illustration, int row) {
    switch (key) {
        case RankingKey::Rate: return illustration.EffectiveInterestRate(row);
        case RankingKey::Balance: return illustration.CurrentBalance(row);
        case RankingKey::MinimumPayment: return illustration.MinimumPayment(row);
        case RankingKey::CurrentPayment: return illustration.CurrentPayment(row);
        case RankingKey::Term:
            // kTermNeverRepaid when the payment never covers the interest.
            return TermInMonths(illustration.CurrentBalance(row), illustration.CurrentPayment(row),
                                MonthlyRate(illustration.EffectiveInterestRate(row)));
    }
    return 0.0;
}

struct Ranked {
    double key;
    int row;
};

// Bubble sort that never exchanges equal keys.
void BubbleSort(std::vector<Ranked>& list, bool smallestFirst) {
    // Each pass moves the best remaining key down to position q, and the strict comparison never
    // swaps equal keys, so they stay in row order. For example, smallest first, keys 5, 3, 5 in
    // rows 1, 2, 3 end up in the order rows 2, 1, 3.
    const std::size_t k = list.size();
    for (std::size_t q = 0; q < k; ++q)
        for (std::size_t e = k - 1; e > q; --e) {
            const bool outOfOrder = smallestFirst ? list[e - 1].key > list[e].key
                                                  : list[e - 1].key < list[e].key;
            if (outOfOrder) std::swap(list[e - 1], list[e]);
        }
}

}  // namespace

bool RankPriorities(Illustration& illustration) {
    const MethodRule* rule = RuleOf(illustration);
    if (rule == nullptr) return false;
    std::vector<Ranked> list;
    for (int row = 1; row <= kMaxDebts; ++row)
        if (!illustration.IsEmpty(row)) list.push_back({KeyOf(rule->key, illustration, row), row});
    BubbleSort(list, rule->smallestFirst);
    bool changed = false;
    // Positions start at 1. changed is decided before each write, so it is true only when some
    // filled row's priority differs from its earlier value.
    for (std::size_t p = 0; p < list.size(); ++p) {
        const auto priority = static_cast<std::int16_t>(p + 1);
        if (illustration.PayoffPriority(list[p].row) != priority) changed = true;
        illustration.SetPayoffPriority(list[p].row, priority);
    }
    return changed;
}

bool RankingFollowsField(int field, const Illustration& illustration) {
    // Fields 5 and 8 call for a new ranking under any options, even when there is no rule. Other
    // fields do so only when they are among the rule's inputs, and the 0..31 bound keeps the bit
    // shift within an unsigned.
    if (field == 5 || field == 8) return true;
    const MethodRule* rule = RuleOf(illustration);
    return rule != nullptr && field >= 0 && field < 32 && (rule->inputFields & Field(field)) != 0;
}

}  // namespace quorvane::illustration
