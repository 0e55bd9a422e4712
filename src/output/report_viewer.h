// The screen viewer: the report scrolled 20 lines and 78 columns at a time
// inside the main frame, with F2 to print it from there.
#pragma once

#include <string>

#include "analysis/report_buffer.h"
#include "config/model/print_parameters.h"
#include "config/model/printer_definition.h"
#include "ui/ui.h"

namespace quorvane::output {

// Which part of the report the viewer shows: lines first..last (1-based)
// from column `column`.
struct ViewerWindow {
    int first = 1;
    int last = 20;
    int column = 1;
    bool operator==(const ViewerWindow&) const = default;
};

// Moves the window by one viewer key, never past line lineCount nor past
// the report width. Keys other than the viewer's movement keys leave it.
ViewerWindow MoveViewerWindow(ViewerWindow window, ui::KeyCode key, int lineCount,
                              int reportWidth);

// "─┤ Line 1 - 20 ├─┤ Col 1 - 78 ├───", written at column 3 of row 23.
std::string ViewerPositionLine(const ViewerWindow& window);

// Runs the viewer until Esc. Precondition: the main frame is drawn and
// lineCount is at least 20 (a report is whole pages).
void ViewReport(ui::Ui& ui, const analysis::ReportBuffer& buffer, int lineCount,
                const config::PrinterDefinition& printer, const config::PrintParameters& parameters);

}  // namespace quorvane::output
