// Number texts of the report. The engines can produce figures that are not
// finite numbers for an Illustration that did not pass validation (a debt
// whose payment never covers its interest, run for thousands of months);
// the report must still be written, so such a figure prints as "*".
#pragma once

#include <string>

namespace quorvane::analysis {

// FormatNumber(x, w, d) for a finite x; otherwise "*" right-aligned in w.
std::string FormatFigure(double x, int w, int d);

// RoundCents(x) for a finite x; otherwise x unchanged.
double RoundFigure(double x);

}  // namespace quorvane::analysis
