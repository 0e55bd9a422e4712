/*
 * Sets the report buffer's fixed-width lines onto drawing pages, one report page per page. Each
 * line's font size comes from its pitch, so its column count spans the text width, capped by the
 * line height. A second routine sets plain UTF-8 lines into a box.
 */
#include "charts/report_pages.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"

namespace quorvane::charts {

namespace {

// Size of a font that puts `columns` characters across `width`, but no
// taller than a line's height allows.
double MonoSize(double width, int columns, double lineHeight) {
    // kMonoAdvance is multiplied by the size and the column count to get a line's width, so this
    // solves for the size that fills width. The cap of 1.05 line heights stops tall glyphs when
    // lines are short.
    return std::min(width / (columns * kMonoAdvance), lineHeight * 1.05);
}

void TypesetPage(Drawing& drawing, const analysis::ReportBuffer& buffer, int page) {
    const PageSize size = drawing.Size();
    const double width = size.width - 2 * kPageMargin;
    // The text height is shared evenly among linesPerPage lines; if linesPerPage were 60 on Letter
    // paper, each line would get 720 / 60 = 12 points.
    const double lineHeight = (size.height - 2 * kPageMargin) / buffer.linesPerPage;
    const int first = (page - 1) * buffer.linesPerPage + 1;
    // The page's last line is never output.
    for (int n = first; n < first + buffer.linesPerPage - 1; ++n) {
        const std::string& line = buffer.Line(n);
        // Empty lines and all-space lines draw nothing.
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        const bool wide = buffer.PitchFlag(n) == analysis::kPitchWide;
        const int columns = wide ? analysis::kWideWidth : analysis::kNarrowWidth;
        const double fontSize = MonoSize(width, columns, lineHeight);
        // When the size was capped by the line height, the text is narrower than width and is
        // centred.
        const double x = kPageMargin + (width - columns * kMonoAdvance * fontSize) / 2.0;
        // The baseline sits 22% of a line above the bottom of the line's slot.
        const double baseline = kPageMargin + (n - first + 1) * lineHeight - lineHeight * 0.22;
        const Face face = buffer.BoldFlag(n) == analysis::kBold ? Face::kMonoBold : Face::kMono;
        drawing.Text(x, baseline, platform::cp437::ToUtf8(line), face, fontSize, kBlack);
    }
}

}  // namespace

void TypesetReportPages(Drawing& drawing, const analysis::ReportBuffer& buffer) {
    const int pages = buffer.currentLine / buffer.linesPerPage;
    for (int page = 1; page <= pages; ++page) {
        TypesetPage(drawing, buffer, page);
        // Each page's label is its report page number.
        drawing.EndPage(std::to_string(page));
    }
}

void TypesetPlainLines(Drawing& drawing, const Box& box, const std::vector<std::string>& utf8Lines, int columns) {
    // The size is capped at 10 points and lines are spaced 1.3 sizes apart. Drawing stops once a
    // baseline passes the box's bottom; long lines are not cut at the box's width.
    const double fontSize = std::min(box.width / (columns * kMonoAdvance), 10.0);
    const double lineHeight = fontSize * 1.3;
    double baseline = box.y + fontSize;
    for (const std::string& line : utf8Lines) {
        if (baseline > box.Bottom()) break;
        drawing.Text(box.x, baseline, line, Face::kMono, fontSize, kBlack);
        baseline += lineHeight;
    }
}

}  // namespace quorvane::charts
