// What the report generation run needs from the screen, kept behind an
// interface so that the analysis layer has no screen of its own. The screen
// layer implements it with the message window, the centred "Please Wait"
// texts and the idle step; tests and benchmarks use the silent default.
#pragma once

#include <array>
#include <string_view>

namespace quorvane::analysis {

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

class ReportProgress {
public:
    virtual ~ReportProgress() = default;
    // The run starts formatting: clear the function-key row, redraw the main
    // window without a title and show kFormattingText.
    virtual void formattingStarted() {}
    // Once per yearly block and once before centring: clock and status boxes.
    virtual void idleStep() {}
    // Show kCentringText.
    virtual void centringStarted() {}
    // The report needs more than the buffer holds: show the warning window
    // with kCapacityWarningLines. Called at most once per run.
    virtual void capacityExceeded() {}
};

}  // namespace quorvane::analysis
