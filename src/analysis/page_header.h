// The block of lines every report begins with: the permanent header lines of
// the configuration, the Title, an empty line, and who the report is for and
// by. The first page of a schedule and of a consolidation report set it from
// line 1; the payoff summary appends it where its page begins.
#pragma once

#include <string>
#include <vector>

#include "analysis/report_buffer.h"
#include "analysis/report_settings.h"
#include "illustration/model/illustration.h"

namespace quorvane::analysis {

// The block's lines, the empty line after the header lines and Title
// included (when any of them is there). No trailing blank line.
std::vector<std::string> PageHeaderBlock(const ReportSettings& settings,
                                         const illustration::Illustration& illustration);

// Sets the block on lines 1, 2, ... followed by one empty line when the block
// is not empty. Returns the number of header lines (block plus that line). No
// flags are touched.
int SetFirstPageHeader(ReportBuffer& buffer, const std::vector<std::string>& block);

// The summary's variant, at currentLine + 1 onwards: every line after
// currentLine turns wide (120 columns), the block's own lines normal pitch
// and bold, one empty line follows only a block of two lines or more, and
// the page is counted. currentLine ends on the block's last line (or on the
// empty line after it).
void AppendSummaryHeader(ReportBuffer& buffer, const std::vector<std::string>& block);

}  // namespace quorvane::analysis
