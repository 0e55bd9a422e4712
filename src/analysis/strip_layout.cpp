#include "analysis/strip_layout.h"

namespace quorvane::analysis {

StripLayout::StripLayout(int count, bool datesOnAllPages, int linesPerPage)
    : count_(count), datesOnAllPages_(datesOnAllPages), linesPerPage_(linesPerPage) {}

int StripLayout::StripOf(int p) const {
    if (p <= 5) return 1;
    // With dates on every strip each strip holds five debts; without, the
    // strips after the first have room for six.
    if (datesOnAllPages_) return p <= 10 ? 2 : (p <= 15 ? 3 : 4);
    return p <= 11 ? 2 : (p <= 17 ? 3 : 4);
}

int StripLayout::FirstOf(int strip) const {
    if (strip <= 1) return 1;
    return datesOnAllPages_ ? 5 * (strip - 1) + 1 : 6 * (strip - 1);
}

bool StripLayout::CarriesDates(int p) const {
    const int strip = StripOf(p);
    return p == FirstOf(strip) && (strip == 1 || datesOnAllPages_);
}

int StripLayout::StripCount() const { return StripOf(count_ < 1 ? 1 : count_); }

int StripLayout::InformationHeight() const {
    if (count_ < 6) return count_ + 3;
    if (!datesOnAllPages_ && count_ > 10) return 9;
    return 8;
}

}  // namespace quorvane::analysis
