/*
 * Formats and rounds report figures, passing non-finite values through as a right-aligned "*" or
 * leaving them unrounded.
 */
#include "analysis/report_numbers.h"

#include <cmath>

#include "numbers/numbers.h"

namespace quorvane::analysis {

std::string FormatFigure(double x, int w, int d) {
    if (std::isfinite(x)) return numbers::FormatNumber(x, w, d);
    const std::string mark = "*";
    // For example, w = 6 gives five spaces and "*"; a width of 1 or less gives "*" alone.
    return w > 1 ? numbers::StringOfChar(' ', w - 1) + mark : mark;
}

double RoundFigure(double x) { return std::isfinite(x) ? numbers::RoundCents(x) : x; }

}  // namespace quorvane::analysis
