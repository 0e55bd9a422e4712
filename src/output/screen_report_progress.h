// What the report generation run shows on the screen while it works.
#pragma once

#include "analysis/report_progress.h"
#include "ui/ui.h"

namespace quorvane::output {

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
