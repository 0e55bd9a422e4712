// What the report generation run shows on the screen while it works.
#pragma once

#include <array>
#include <string_view>

#include "analysis/report_progress.h"
#include "ui/ui.h"

namespace quorvane::output {

// Shown centred on screen row 12 while the pages are written.
inline constexpr std::string_view kFormattingText = "    Formatting Report Text - Please Wait.    ";
// Shown centred on screen row 12 while the lines are centred.
inline constexpr std::string_view kCentringText = "    Centering Report Text - Please Wait.   ";

// The warning window's lines (Error attribute, frame style 6).
inline constexpr std::array<std::string_view, 8> kCapacityWarningLines = {
    "                >>> Report Capacity Exceeded <<<",
    " ",
    "This typically occurs when one or more long term loans (30 year)",
    "are used with more than 5 or 10 loans.  This version of The",
    "Quorvane is restricted to a 21 page report.  The report to be",
    "generated will require more pages.  30 year loans were incorporated",
    "into this version with this restriction.  Future versions may allow",
    "for unlimited pages in reports which will remove this restriction.",
};

class ScreenReportProgress : public analysis::ReportProgress {
public:
    explicit ScreenReportProgress(ui::Ui& ui) : ui_(ui) {}
    void formattingStarted() override;
    void idleStep() override;
    void centringStarted() override;
    void capacityExceeded() override;

private:
    ui::Ui& ui_;
};

}  // namespace quorvane::output
