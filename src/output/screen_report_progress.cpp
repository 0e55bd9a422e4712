/*
 * Shows report generation progress on the screen. formattingStarted clears the bottom row, redraws
 * the main frame and centres its notice on row 12, and centringStarted writes the next notice over
 * that row. capacityExceeded opens the warning window, and each text step presents at once.
 */
#include "output/screen_report_progress.h"

#include "ui/keyboard.h"
#include "ui/windows.h"

namespace quorvane::output {

namespace {
constexpr int kProgressRow = 12;
}

void ScreenReportProgress::formattingStarted() {
    ui_.screen.ClearBottomRow();
    ui::DrawMainFrame(ui_, "");
    ui_.screen.CentreText(kFormattingText, kProgressRow);
    ui_.Present();
}

void ScreenReportProgress::idleStep() { ui::IdleStep(ui_); }

void ScreenReportProgress::centringStarted() {
    ui_.screen.CentreText(kCentringText, kProgressRow);
    ui_.Present();
}

void ScreenReportProgress::capacityExceeded() {
    const ui::Message warning{{kCapacityWarningLines.begin(), kCapacityWarningLines.end()}};
    ui::ShowMessage(ui_, warning, ui_.settings.attributes.error, 6);
}

}  // namespace quorvane::output
