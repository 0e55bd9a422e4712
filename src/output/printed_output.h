// The report on paper or in a file: printed output and the file with
// printer codes share one routine that wraps the report lines in the codes
// of the active printer; the plain ASCII file holds the lines as stored.
//
// Precondition for all three: lineCount is the buffer's currentLine after a
// successful generation, so it ends on the last (unused) line of a page.
#pragma once

#include <string>

#include "analysis/report_buffer.h"
#include "config/model/print_parameters.h"
#include "config/model/printer_definition.h"
#include "ui/ui.h"

namespace quorvane::output {

// Blanks in front of a 120-column line printed at `condensedCpi` characters
// per inch: half the space the line leaves on an eight-inch line, plus the
// left margin, between 0 and 30. A condensed pitch too wide for the line
// leaves nothing to centre in; any pitch, however damaged, gives a margin.
int WideLineMargin(double condensedCpi, int leftMargin);
// Blanks in front of an 80-column line: the left margin, between 0 and 30.
int NormalLineMargin(int leftMargin);

// Sends the report to the printer port of the print parameters.
void PrintReport(ui::Ui& ui, const analysis::ReportBuffer& buffer, int lineCount,
                 const config::PrinterDefinition& printer, const config::PrintParameters& parameters);

// Writes what PrintReport would send, page handling included, to a file.
void WriteCodedFile(ui::Ui& ui, const analysis::ReportBuffer& buffer, int lineCount,
                    const config::PrinterDefinition& printer,
                    const config::PrintParameters& parameters, const std::string& fileName);

// Writes each line as stored, ended by CR LF.
void WriteAsciiFile(ui::Ui& ui, const analysis::ReportBuffer& buffer, int lineCount,
                    const std::string& fileName);

}  // namespace quorvane::output
