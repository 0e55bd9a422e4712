// What the report generation run needs from the screen, kept behind an
// interface so that the analysis layer has no screen of its own. The output
// screens implement it with the message window, the centred "Please Wait"
// texts and the idle step; tests and benchmarks use the silent default.
#pragma once

namespace quorvane::analysis {

class ReportProgress {
public:
    virtual ~ReportProgress() = default;
    // The run starts formatting: clear the function-key row, redraw the main
    // window without a title and say that the report is being formatted.
    virtual void formattingStarted() {}
    // Once per yearly block and once before centring: clock and status boxes.
    virtual void idleStep() {}
    // Say that the lines are being centred.
    virtual void centringStarted() {}
    // The report needs more than the buffer holds: show the capacity
    // warning. Called at most once per run.
    virtual void capacityExceeded() {}
};

}  // namespace quorvane::analysis
