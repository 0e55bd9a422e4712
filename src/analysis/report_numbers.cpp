#include "analysis/report_numbers.h"

#include <cmath>

#include "ui/numbers.h"

namespace quorvane::analysis {

std::string FormatFigure(double x, int w, int d) {
    if (std::isfinite(x)) return ui::FormatNumber(x, w, d);
    const std::string mark = "*";
    return w > 1 ? ui::StringOfChar(' ', w - 1) + mark : mark;
}

double RoundFigure(double x) { return std::isfinite(x) ? ui::RoundCents(x) : x; }

}  // namespace quorvane::analysis
