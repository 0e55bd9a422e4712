/*
 * Turns the formatted report buffer into printer output or a file. CodedSink hides where the coded
 * bytes go: PrinterSink retries each byte through a PrinterSession and may pause between pages,
 * and FileSink writes to a ReportFile. WriteCodedReport drives either sink the same way. It sends
 * the init and spacing codes, then each line wrapped in pitch and bold codes, with page ends and
 * top margins. Every loop polls Stopped(), so an aborted printer or a failed write ends the output
 * early, and no closing codes are sent. The plain ASCII file skips printer codes and page handling
 * entirely.
 */
#include "output/printed_output.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numbers/numbers.h"
#include "output/output_messages.h"
#include "output/printer_session.h"
#include "output/report_file.h"

namespace quorvane::output {

namespace {

using analysis::ReportBuffer;
using config::DecodePrinterCode;
using config::PrinterCode;
using config::PrinterDefinition;
using config::PrintParameters;

// Upper bound for both line margins.
constexpr int kMaxMargin = 30;
// The top margins the configuration screen offers; a damaged file may hold
// any 16-bit value.
constexpr int kMaxTopMargin = 9;

// Where the coded report goes: the printer or a file.
class CodedSink {
public:
    virtual ~CodedSink() = default;
    virtual void Write(std::string_view bytes) = 0;
    // Ends a page with a form feed or `fill` empty lines.
    virtual void EndPage(int fill) = 0;
    // True once the printer session is aborted or a file write has failed.
    virtual bool Stopped() const = 0;
};

class PrinterSink : public CodedSink {
public:
    // The pause window between pages uses the help colour attribute.
    PrinterSink(ui::Ui& ui, PrinterSession& session, bool formFeed, bool pauseAfterEachPage)
        : ui_(ui), session_(session), formFeed_(formFeed), pause_(pauseAfterEachPage) {}
    void Write(std::string_view bytes) override { session_.WriteText(bytes); }
    void EndPage(int fill) override {
        session_.EndPage(pause_, formFeed_, fill, ui_.settings.attributes.help);
    }
    bool Stopped() const override { return session_.aborted(); }

private:
    ui::Ui& ui_;
    PrinterSession& session_;
    bool formFeed_;
    bool pause_;
};

class FileSink : public CodedSink {
public:
    FileSink(ReportFile& file, bool formFeed) : file_(file), formFeed_(formFeed) {}
    void Write(std::string_view bytes) override { file_.Write(bytes); }
    void EndPage(int fill) override {
        // A form feed is followed by CR LF in the file, and `fill` is ignored.
        if (formFeed_) {
            Write("\f\r\n");
            return;
        }
        // A failed write ends the filling at once.
        for (int i = 0; i < fill && !Stopped(); ++i) Write("\r\n");
    }
    bool Stopped() const override { return file_.failed(); }

private:
    ReportFile& file_;
    bool formFeed_;
};

// Turns the printer definition's stored code into raw bytes for the output.
std::string Bytes(const PrinterDefinition& printer, PrinterCode code) {
    const std::vector<std::uint8_t> bytes = DecodePrinterCode(printer.code(code));
    return std::string(bytes.begin(), bytes.end());
}

void WriteEmptyLines(CodedSink& sink, int count) {
    for (int i = 0; i < count && !sink.Stopped(); ++i) sink.Write("\r\n");
}

// Writes one report line with its codes and margin.
void WriteReportLine(CodedSink& sink, const ReportBuffer& buffer, int n,
                     const PrinterDefinition& printer, int leftMargin) {
    // Bold codes wrap the whole line, margin included.
    const bool bold = buffer.BoldFlag(n) == analysis::kBold;
    if (bold) sink.Write(Bytes(printer, PrinterCode::BoldOn));
    int margin;
    // Wide lines are printed condensed and pushed right by the spare space that pitch leaves;
    // normal lines get only the left margin.
    if (buffer.PitchFlag(n) == analysis::kPitchWide) {
        sink.Write(Bytes(printer, PrinterCode::CondensedPrint));
        margin = WideLineMargin(printer.condensedCpi(), leftMargin);
    } else {
        sink.Write(Bytes(printer, PrinterCode::NormalPrint));
        margin = NormalLineMargin(leftMargin);
    }
    sink.Write(std::string(static_cast<std::size_t>(margin), ' ') + buffer.Line(n) + "\r\n");
    if (bold) sink.Write(Bytes(printer, PrinterCode::BoldOff));
}

// The routine both coded outputs share, from the first code to the last.
void WriteCodedReport(ui::Ui& ui, CodedSink& sink, const ReportBuffer& buffer, int lineCount,
                      const PrinterDefinition& printer, const PrintParameters& parameters) {
    const bool eightLpi = parameters.use8LinesPerInch;
    const int linesPerPage = eightLpi ? 80 : 60;
    const int lineSpacing = eightLpi ? 8 : 6;
    // For example, a stored top margin of 40 becomes 9.
    const int topMargin = std::clamp<int>(parameters.topMargin, 0, kMaxTopMargin);

    // Rows 8 and 9 show the printer and spacing while the output runs.
    ui.screen.CentreText(printer.name(), 8);
    ui.screen.CentreText("Line Spacing: " + std::to_string(lineSpacing) + " Line Per Inch", 9);
    sink.Write(Bytes(printer, PrinterCode::Initialization));
    sink.Write(Bytes(printer, eightLpi ? PrinterCode::EightLpi : PrinterCode::SixLpi));
    WriteEmptyLines(sink, topMargin);

    for (int n = 1; n <= lineCount && !sink.Stopped(); ++n) {
        WriteReportLine(sink, buffer, n, printer, parameters.leftMargin);
        ShowPercentComplete(ui, n, lineCount);
        if (n % linesPerPage != linesPerPage - 1 || sink.Stopped()) continue;
        // The page is filled with lineSpacing minus the top margin: 6 lines per inch with a top
        // margin of 2 gives 4 empty lines.
        sink.EndPage(std::max(lineSpacing - topMargin, 0));
        ++n;  // the page's unused last line
        // No top margin follows the final page. With lineCount 120, the break at 119 makes n 120,
        // which is not less than 120.
        if (n < lineCount) WriteEmptyLines(sink, topMargin);
    }
    // An aborted or failed output gets no reset codes.
    if (sink.Stopped()) return;
    // The output is set back to six lines per inch only if it was switched to eight.
    if (eightLpi) sink.Write(Bytes(printer, PrinterCode::SixLpi));
    sink.Write(Bytes(printer, PrinterCode::NormalPrint));
    sink.Write(Bytes(printer, PrinterCode::Termination));
}

}  // namespace

int WideLineMargin(double condensedCpi, int leftMargin) {
    // Held in range before it becomes a whole number: a damaged printer
    // definition may hold a pitch of 10^38 (or one that is not a number).
    double spareCells = std::trunc(condensedCpi * 8.0 - 120.0);
    // The negated test also catches NaN, since any comparison with NaN is false.
    if (!(spareCells > 0.0)) spareCells = 0.0;
    spareCells = std::min(spareCells, 1.0e6);
    // Trace: a pitch of 17 gives 136 - 120 = 16 spare cells, so 8 blanks. With a left margin of 5
    // that makes 13. A pitch of 15 or less gives no spare cells.
    const int spare = static_cast<int>(spareCells) / 2;
    return std::clamp(spare + leftMargin, 0, kMaxMargin);
}

int NormalLineMargin(int leftMargin) { return std::clamp(leftMargin, 0, kMaxMargin); }

void PrintReport(ui::Ui& ui, const ReportBuffer& buffer, int lineCount,
                 const PrinterDefinition& printer, const PrintParameters& parameters) {
    PrinterSession session(ui, parameters.printerPort, parameters.bypassPrinterCheck);
    // When the user aborts in the check window, nothing is written.
    if (!session.Open()) return;
    PrinterSink sink(ui, session, printer.useFormFeed(), parameters.pauseAfterEachPage);
    WriteCodedReport(ui, sink, buffer, lineCount, printer, parameters);
    session.Close();
}

void WriteCodedFile(ui::Ui& ui, const ReportBuffer& buffer, int lineCount,
                    const PrinterDefinition& printer, const PrintParameters& parameters,
                    const std::string& fileName) {
    ReportFile file;
    if (!file.Create(fileName)) {
        ShowInvalidFileName(ui);
        return;
    }
    FileSink sink(file, printer.useFormFeed());
    WriteCodedReport(ui, sink, buffer, lineCount, printer, parameters);
    // Close fails if any earlier write failed, so one warning covers both cases.
    if (!file.Close()) ShowDiskFullWarning(ui);
}

void WriteAsciiFile(ui::Ui& ui, const ReportBuffer& buffer, int lineCount,
                    const std::string& fileName) {
    ReportFile file;
    if (!file.Create(fileName)) {
        ShowInvalidFileName(ui);
        return;
    }
    // Stops at the first failed write; Close then reports it.
    for (int n = 1; n <= lineCount && !file.failed(); ++n) {
        file.Write(analysis::AsciiFileLine(buffer, n));
        ShowPercentComplete(ui, n, lineCount);
    }
    if (!file.Close()) ShowDiskFullWarning(ui);
}

}  // namespace quorvane::output
