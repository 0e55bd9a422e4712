// Where a chart goes: on a page of paper under a heading, with lines of
// text under it, or alone as a picture (SVG).
#pragma once

#include <string>
#include <vector>

#include "charts/drawing.h"

namespace quorvane::charts {

// The size of a chart drawn alone.
inline constexpr PageSize kPictureSize{720.0, 480.0};

// The box of a chart on a page: under the heading, the upper part of it.
Box ChartBoxOnPage(PageSize page);
// Under the chart: the rest of the page, for notes and tables.
Box BelowChartOnPage(PageSize page);
// A bar chart's box on a page: no taller than its bars need; and the room
// under it.
Box BarChartBoxOnPage(PageSize page, std::size_t bars);
Box BelowBarChartOnPage(PageSize page, std::size_t bars);
// The box of a chart drawn alone, inside a small margin.
Box PictureBox(PageSize picture);

// The heading lines at the top of the page (the first in bold).
void DrawPageHeading(Drawing& drawing, const std::vector<std::string>& lines);
// Lines of proportional text from the top of `box`; returns the height used.
double DrawNotes(Drawing& drawing, const Box& box, const std::vector<std::string>& lines);

}  // namespace quorvane::charts
