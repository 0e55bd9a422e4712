/*
 * Produces the report the settings ask for. ProduceOutput first formats the report again when the
 * settings screen marked it outdated, showing progress on screen. It then hands the buffer to
 * OutputByDestination, unless formatting overflowed the buffer. That function picks the viewer,
 * the printer, the ASCII file or the coded file by the Illustration's destination. For the file
 * destinations it rejects an empty file name and one that names a program file before anything is
 * opened.
 */
#include "config/model/print_settings_texts.h"
#include "output/output_messages.h"
#include "output/print_settings_screen.h"
#include "output/printed_output.h"
#include "output/report_viewer.h"
#include "output/screen_report_progress.h"
#include "platform/program_files.h"
#include "ui/windows.h"

namespace quorvane::output {

namespace {

// Only these three layout parameters reach the formatter.
analysis::ReportSettings SettingsFrom(const config::PrintParameters& parameters) {
    analysis::ReportSettings settings;
    settings.use8LinesPerInch = parameters.use8LinesPerInch;
    settings.useIbmGraphics = parameters.useIbmGraphics;
    settings.headerLines = parameters.headerLines;
    return settings;
}

void OutputByDestination(OutputContext& context) {
    ui::Ui& ui = context.ui;
    const analysis::ReportBuffer& buffer = context.workspace.buffer;
    // The buffer's current line serves as the line count for every destination.
    const int lineCount = buffer.currentLine;
    const config::PrinterDefinition& printer = context.configuration.activePrinter;
    const config::PrintParameters& parameters = context.configuration.printing;
    const std::int16_t destination = context.illustration.PrintDestination();
    if (destination == kToScreen) {
        ui::DrawMainFrame(ui, "Report Viewing");
        ViewReport(ui, buffer, lineCount, printer, parameters);
        return;
    }
    if (destination == kToPrinter) {
        ui::DrawMainFrame(ui, "Report Printing");
        PrintReport(ui, buffer, lineCount, printer, parameters);
        return;
    }
    // Any other destination value produces nothing.
    if (destination != kToAsciiFile && destination != kToCodedFile) return;
    if (context.fileNameToSave.empty()) {
        ShowNoFileName(ui);
        return;
    }
    if (platform::IsProgramFile(context.fileNameToSave, context.folder)) {
        ShowProgramFileRefused(ui, context.fileNameToSave);
        return;
    }
    // Both file destinations show this same title.
    ui::DrawMainFrame(ui, "Report Printing to ASCII File");
    if (destination == kToAsciiFile)
        WriteAsciiFile(ui, buffer, lineCount, context.fileNameToSave);
    else
        WriteCodedFile(ui, buffer, lineCount, printer, parameters, context.fileNameToSave);
}

}  // namespace

void ProduceOutput(OutputContext& context) {
    ui::Ui& ui = context.ui;
    // The cursor is hidden during output and set back to underline afterwards.
    ui.screen.SetCursorShape(platform::CursorShape::Hidden);
    if (context.reportOutdated) {
        ScreenReportProgress progress(ui);
        analysis::GenerateReport(context.workspace, context.illustration, SettingsFrom(context.configuration.printing),
                                 context.reportOutdated, progress);
    }
    // reportOutdated is cleared either way, so another F4 without a changed setting reuses this
    // buffer and outputs nothing again.
    if (!context.workspace.buffer.CapacityExceeded()) OutputByDestination(context);
    context.reportOutdated = false;
    ui.screen.SetCursorShape(platform::CursorShape::Underline);
}

}  // namespace quorvane::output
