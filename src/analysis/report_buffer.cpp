/*
 * Holds a fixed number of report lines, allocated once and emptied by Reset for each run, and
 * moves currentLine from page to page by integer arithmetic on linesPerPage. Every checked writer
 * goes through MayWrite, so the first write above the capacity abandons the report and later
 * checked writes are dropped, while the flag setters and readers test the line number with InStore
 * instead. CentreLines pads the finished lines to the width of their pitch before output, and the
 * ASCII helpers read the lines back with CR LF endings.
 */
#include "analysis/report_buffer.h"


namespace quorvane::analysis {

namespace {

std::string_view CutToWidth(std::string_view text) { return text.substr(0, kReportLineWidth); }

const std::string kEmptyLine;

}  // namespace

ReportBuffer::ReportBuffer() : lines_(kReportCapacity) {}

void ReportBuffer::Reset(const ReportLayout& layout) {
    // The lines keep their memory from one report to the next.
    for (StoredLine& line : lines_) {
        line.text.clear();
        line.bold = kPlain;
        line.pitch = kPitchNormal;
    }
    currentLine = 0;
    pageCount = 0;
    linesPerPage = layout.use8LinesPerInch ? 80 : 60;
    reportWidth = kNarrowWidth;
    decimals = layout.dollarValues ? 0 : 2;
    cumulative = layout.cumulative;
    capacityExceeded_ = false;
    useIbmGraphics_ = layout.useIbmGraphics;
}

// The capacity state is tested first, so even in-range writes stop once the report is abandoned; a
// number below 1 is refused without abandoning it.
bool ReportBuffer::MayWrite(int n) {
    if (capacityExceeded_) return false;
    if (n > kReportCapacity) {
        ReportCapacityExceeded();
        return false;
    }
    return n >= 1;
}

void ReportBuffer::AppendToLine(int n, std::string_view text) {
    if (!MayWrite(n)) return;
    std::string& line = At(n).text;
    // No stored line passes 120 characters, because every writer cuts to that width and
    // CentreLines pads only shorter lines, so room never wraps.
    const std::size_t room = static_cast<std::size_t>(kReportLineWidth) - line.size();
    line.append(text.substr(0, room));
}

void ReportBuffer::SetLine(int n, std::string_view text) {
    if (!MayWrite(n)) return;
    At(n).text.assign(CutToWidth(text));
}

void ReportBuffer::CopyLine(int from, int to) {
    if (!InStore(from) || !MayWrite(to)) return;
    At(to) = At(from);
}

void ReportBuffer::SetHeaderLine(int n, std::string_view text) {
    if (InStore(n)) At(n).text.assign(CutToWidth(text));
}

void ReportBuffer::ApplyGraphicsFilter(int n) {
    if (useIbmGraphics_ || !InStore(n)) return;
    for (char& c : At(n).text) {
        const auto code = static_cast<unsigned char>(c);
        if (code == 196) c = '-';
        if (code == 205) c = '=';
    }
}

void ReportBuffer::MarkBold(int n) {
    if (InStore(n)) At(n).bold = kBold;
}

void ReportBuffer::SetPitch(int n, char pitch) {
    if (InStore(n)) At(n).pitch = pitch;
}

void ReportBuffer::SetPitchAfter(int line, char pitch) {
    // A zero or negative line starts the loop at 1, and the loop bound keeps the unchecked At
    // within the store.
    for (int n = line < 0 ? 1 : line + 1; n <= kReportCapacity; ++n) At(n).pitch = pitch;
}

void ReportBuffer::StartNextPage() {
    currentLine = (currentLine / linesPerPage + 1) * linesPerPage;
}

bool ReportBuffer::LacksRoom(int k) const {
    return (currentLine % linesPerPage) + k > linesPerPage - 2;
}

void ReportBuffer::EnsureRoom(int k) {
    if (!LacksRoom(k)) return;
    StartNextPage();
    ++pageCount;
}

void ReportBuffer::CentreLines() {
    const int last = currentLine < kReportCapacity ? currentLine : kReportCapacity;
    for (int n = 1; n <= last; ++n) {
        // A line whose number is a multiple of linesPerPage is the last line of its page, which
        // stays empty.
        if (n % linesPerPage == 0) continue;
        StoredLine& line = At(n);
        const auto width = static_cast<std::size_t>(line.pitch == kPitchWide ? kWideWidth : kNarrowWidth);
        if (line.text.size() >= width) continue;
        // As numbers::Centre, in place: the odd space falls on the right.
        const std::size_t before = (width - line.text.size()) / 2;
        line.text.reserve(width);
        line.text.insert(0, before, ' ');
        line.text.append(width - line.text.size(), ' ');
    }
}

void ReportBuffer::ReportCapacityExceeded() {
    if (capacityExceeded_) return;
    capacityExceeded_ = true;
    currentLine = 1;
    if (progress_ != nullptr) progress_->capacityExceeded();
}

const std::string& ReportBuffer::Line(int n) const {
    return InStore(n) ? At(n).text : kEmptyLine;
}

char ReportBuffer::BoldFlag(int n) const { return InStore(n) ? At(n).bold : kPlain; }

char ReportBuffer::PitchFlag(int n) const { return InStore(n) ? At(n).pitch : kPitchNormal; }

std::string AsciiFileLine(const ReportBuffer& buffer, int n) {
    std::string line;
    AppendAsciiFileLine(buffer, n, line);
    return line;
}

void AppendAsciiFileLine(const ReportBuffer& buffer, int n, std::string& file) {
    file += buffer.Line(n);
    file += "\r\n";
}

}  // namespace quorvane::analysis
