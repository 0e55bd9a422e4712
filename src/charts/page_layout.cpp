/*
 * Computes where charts and text go on a page or picture, then draws heading and note lines. Every
 * page box is measured from kPageMargin. ChartBoxOnPage is the base, and the "below" boxes start
 * 14 points under the bottom of a chart box.
 */
#include "charts/page_layout.h"

#include <algorithm>

#include "charts/bar_chart.h"
#include "charts/report_pages.h"

namespace quorvane::charts {

namespace {
constexpr double kHeadingRow = 13.0;
constexpr double kHeadingRows = 3.0;
constexpr double kNoteSize = 9.0;
constexpr double kNoteRow = 13.0;
}  // namespace

Box ChartBoxOnPage(PageSize page) {
    // The top leaves room for three 13-point heading rows plus a 6-point gap: 36 + 39 + 6 = 81.
    // The height is 56% of the page inside its margins; on A4 that is (841.89 - 72) * 0.56 ≈ 431
    // points.
    const double top = kPageMargin + kHeadingRow * kHeadingRows + 6;
    return {kPageMargin, top, page.width - 2 * kPageMargin, (page.height - 2 * kPageMargin) * 0.56};
}

Box BelowChartOnPage(PageSize page) {
    const Box chart = ChartBoxOnPage(page);
    const double top = chart.Bottom() + 14;
    return {kPageMargin, top, page.width - 2 * kPageMargin, page.height - kPageMargin - top};
}

Box BarChartBoxOnPage(PageSize page, std::size_t bars) {
    Box box = ChartBoxOnPage(page);
    // Three bars need 23 + 3 * 22 + 8 = 97 points; the box takes that height unless the full chart
    // box is smaller.
    box.height = std::min(box.height, kBarChartHeading + kBarRow * static_cast<double>(bars) + 8);
    return box;
}

Box BelowBarChartOnPage(PageSize page, std::size_t bars) {
    const double top = BarChartBoxOnPage(page, bars).Bottom() + 14;
    return {kPageMargin, top, page.width - 2 * kPageMargin, page.height - kPageMargin - top};
}

// The margin is 18 points on each side, so a 720 × 480 picture gives a 684 × 444 box.
Box PictureBox(PageSize picture) { return {18.0, 18.0, picture.width - 36.0, picture.height - 36.0}; }

void DrawPageHeading(Drawing& drawing, const std::vector<std::string>& lines) {
    double baseline = kPageMargin + 10;
    // At most kHeadingRows lines are drawn, and any extra lines are dropped.
    for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(kHeadingRows); ++i) {
        drawing.Text(kPageMargin, baseline, lines[i], i == 0 ? Face::kSansBold : Face::kSans, i == 0 ? 12.0 : 9.0,
                     kBlack);
        baseline += kHeadingRow;
    }
}

double DrawNotes(Drawing& drawing, const Box& box, const std::vector<std::string>& lines) {
    double baseline = box.y + kNoteSize;
    for (const std::string& line : lines) {
        drawing.Text(box.x, baseline, line, Face::kSans, kNoteSize, kBlack);
        baseline += kNoteRow;
    }
    // The returned height counts every line, whether or not it fitted in box, because box.height
    // is never checked.
    return kNoteRow * static_cast<double>(lines.size());
}

}  // namespace quorvane::charts
