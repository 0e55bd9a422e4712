// How the debt columns of the payoff matrix are split into strips. A strip is
// printed as a page of its own; strip s lies (s - 1) * linesPerPage lines
// below strip 1, so every strip has the same page structure.
#pragma once

namespace quorvane::analysis {

// Width of the date column (date and total payment) and of a debt column.
inline constexpr int kDateColumnWidth = 20;
inline constexpr int kDebtColumnWidth = 19;

class StripLayout {
public:
    // count: number of debts (0..20).
    StripLayout(int count, bool datesOnAllPages, int linesPerPage);

    // Strip (1..4) of payoff position p (1..20).
    int StripOf(int p) const;
    // First payoff position of strip s.
    int FirstOf(int strip) const;
    // Lines between a line of strip 1 and the same line of p's strip.
    int OffsetOf(int p) const { return OffsetOfStrip(StripOf(p)); }
    int OffsetOfStrip(int strip) const { return (strip - 1) * linesPerPage_; }
    // True when p's columns are preceded by the date column.
    bool CarriesDates(int p) const;
    // Number of strips used by `count` debts (at least 1).
    int StripCount() const;
    // Lines of the debt information block: two heading lines, the debts of
    // the fullest strip and one empty line.
    int InformationHeight() const;

private:
    int count_;
    bool datesOnAllPages_;
    int linesPerPage_;
};

}  // namespace quorvane::analysis
