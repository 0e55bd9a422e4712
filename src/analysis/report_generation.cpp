/*
 * Builds the finished report in the workspace's buffer from an Illustration and picks the payoff
 * matrix writer or the loan consolidation writer by the illustration's type. GenerateReport resets
 * the buffer with the run's layout and builds the shared page header block. One writer then fills
 * the schedule and summary pages that Pages To Print allows, and afterwards a footer goes on every
 * page and the lines are centred. The payoff writer runs its engine before writing, so the debt
 * count can choose the wide width. The consolidation writer mixes engine steps with writing,
 * because the CONSOLIDATION line is reserved early and filled only once the new loan is built.
 */
#include "analysis/report_generation.h"

#include <string>

#include "analysis/page_header.h"
#include "analysis/schedule_pages.h"
#include "analysis/summary_pages.h"

namespace quorvane::analysis {

namespace {

constexpr int kWideFromDebts = 4;  // matrices of this many debts are set wide

// With kScheduleAndSummary both predicates are true; kScheduleOnly turns off only the summary and
// kSummaryOnly only the schedule.
bool PrintsSchedule(int pagesToPrint) { return pagesToPrint != kSummaryOnly; }
bool PrintsSummary(int pagesToPrint) { return pagesToPrint != kScheduleOnly; }

// Pages To Print outside 1..3 is read as "Schedule & Summary".
int PagesToPrintOf(const illustration::Illustration& illustration) {
    const int pages = illustration.PagesToPrint();
    return pages == kScheduleOnly || pages == kSummaryOnly ? pages : kScheduleAndSummary;
}

void WritePayoffReport(ReportWorkspace& workspace, const illustration::Illustration& illustration,
                       const std::vector<std::string>& headerBlock, ReportProgress& progress) {
    ReportBuffer& buffer = workspace.buffer;
    BuildPayoffPlan(illustration, workspace.payoffPlan);
    // The width and pitch are set before any line is written, so a matrix of 4 or more debts is
    // wide throughout, while 3 debts keep the normal width.
    if (workspace.payoffPlan.Count() >= kWideFromDebts) {
        buffer.reportWidth = kWideWidth;
        buffer.SetPitchAfter(0, kPitchWide);
    }
    buffer.currentLine = 0;
    buffer.pageCount = 0;
    const int pages = PagesToPrintOf(illustration);
    if (PrintsSchedule(pages)) {
        WritePayoffSchedule(buffer, headerBlock, illustration, workspace.payoffPlan, progress);
    }
    // Once the schedule has overflowed the buffer, the summary is not attempted.
    if (PrintsSummary(pages) && !buffer.CapacityExceeded()) {
        WritePayoffSummary(buffer, headerBlock, illustration, workspace.payoffPlan);
    }
}

void WriteConsolidationReport(ReportWorkspace& workspace, const illustration::Illustration& illustration,
                              const std::vector<std::string>& headerBlock, ReportProgress& progress) {
    ReportBuffer& buffer = workspace.buffer;
    ConsolidationPlan& plan = workspace.consolidationPlan;
    const int pages = PagesToPrintOf(illustration);

    const int headerLineCount = WriteConsolidationFirstPage(buffer, headerBlock, pages);
    ComputeDebtCosts(illustration, plan);
    const int consolidationLine = WriteCurrentDebts(buffer, illustration, plan, pages);
    if (pages == kScheduleAndSummary) {
        buffer.StartNextPage();
        ++buffer.pageCount;
        const int top = buffer.currentLine;
        for (int n = 1; n <= headerLineCount; ++n) buffer.CopyLine(n, top + n);
        buffer.currentLine = top + headerLineCount;
    }
    if (PrintsSchedule(pages)) WriteConsolidatedHeadings(buffer, illustration, plan);
    // The plan is built only after the Current Debts rows; the line number reserved by
    // WriteCurrentDebts is filled once the loan exists.
    BuildConsolidationPlan(illustration, plan);
    WriteConsolidationLines(buffer, consolidationLine, illustration, plan);
    if (PrintsSchedule(pages)) WriteConsolidatedSchedule(buffer, headerLineCount, illustration, plan, progress);
}

void WriteFooters(ReportBuffer& buffer) {
    for (int page = 1; page <= buffer.pageCount && !buffer.CapacityExceeded(); ++page) {
        buffer.SetLine(page * buffer.linesPerPage - 1, PageFooter(page, buffer.pageCount));
    }
}

// Detaches the progress from the buffer when the run ends, however it ends.
class ProgressAttachment {
public:
    // The constructor attaches the progress object and the destructor detaches it; copying is
    // deleted so only one destructor clears the buffer's pointer.
    ProgressAttachment(ReportBuffer& buffer, ReportProgress& progress) : buffer_(buffer) {
        buffer_.SetProgress(&progress);
    }
    ~ProgressAttachment() { buffer_.SetProgress(nullptr); }
    ProgressAttachment(const ProgressAttachment&) = delete;
    ProgressAttachment& operator=(const ProgressAttachment&) = delete;

private:
    ReportBuffer& buffer_;
};

}  // namespace

std::string PageFooter(int page, int pageCount) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pageCount) + "      The Quorvane v" +
           std::string(kProgramVersion);
}

void GenerateReport(ReportWorkspace& workspace, const illustration::Illustration& illustration,
                    const ReportSettings& settings, bool& reportOutdated, ReportProgress& progress) {
    // reportOutdated is cleared only after centring finishes, so a run that throws leaves it set,
    // while the attachment still detaches progress.
    if (!reportOutdated) return;
    ReportBuffer& buffer = workspace.buffer;
    ProgressAttachment attachment(buffer, progress);
    buffer.Reset(ReportLayout{.use8LinesPerInch = settings.use8LinesPerInch,
                              .useIbmGraphics = settings.useIbmGraphics,
                              .dollarValues = illustration.DollarValues(),
                              .cumulative = illustration.CumulativeValues()});
    progress.formattingStarted();

    // The header block is built once and handed to whichever writer runs, and the consolidation
    // writer copies it onto later pages.
    const std::vector<std::string> headerBlock = PageHeaderBlock(settings, illustration);
    if (illustration.IsDebtPayoffMatrix()) {
        WritePayoffReport(workspace, illustration, headerBlock, progress);
    } else {
        WriteConsolidationReport(workspace, illustration, headerBlock, progress);
    }
    // Footers come after the body because "Page i of n" needs the final page count.
    WriteFooters(buffer);

    progress.centringStarted();
    progress.idleStep();
    buffer.CentreLines();
    reportOutdated = false;
}

}  // namespace quorvane::analysis
