// The report's pages typeset for paper: each page of the report store on
// a page of its own, line for line as the ASCII file holds it, in DejaVu
// Sans Mono so the columns stay aligned. An 80-column line fills the text
// width in normal pitch, a 120-column line in condensed pitch, as a
// printer prints them; bold lines are set in bold.
#pragma once

#include "analysis/report_buffer.h"
#include "charts/drawing.h"

namespace quorvane::charts {

// Margin around the text of every page, in points.
inline constexpr double kPageMargin = 36.0;

// The buffer's lines 1..currentLine, one page after another; each PDF page
// is labelled with its report page number.
void TypesetReportPages(Drawing& drawing, const analysis::ReportBuffer& buffer);

// Lines of fixed-width text from the top of `box`, in one size that fits
// `columns` characters across it.
void TypesetPlainLines(Drawing& drawing, const Box& box, const std::vector<std::string>& utf8Lines, int columns);

}  // namespace quorvane::charts
