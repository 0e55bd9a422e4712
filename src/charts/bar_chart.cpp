/*
 * Lays out and draws a horizontal bar chart. BarFrameOf fixes the plot between a 150-point label
 * column and a 180-point note column, along with the row height and the largest value.
 * DrawBarChart uses that frame for each row's label, bar and value text, then draws a vertical
 * axis line down the rows.
 */
#include "charts/bar_chart.h"

#include <algorithm>

#include "numbers/numbers.h"

namespace quorvane::charts {

namespace {

constexpr double kTitleSize = 11.0;
constexpr double kLabelSize = 7.5;
constexpr double kLabelColumn = 150.0;
// Room after the longest bar for its value and note.
constexpr double kNoteColumn = 180.0;

}  // namespace

BarFrame BarFrameOf(const BarChart& chart, const Box& box) {
    BarFrame frame;
    const double top = box.y + kBarChartHeading;
    frame.plot = {box.x + kLabelColumn, top, box.width - kLabelColumn - kNoteColumn, box.Bottom() - top};
    // Rows are at most kBarRow tall and shrink to share the plot height: a 200-point plot with 20
    // bars gives rows of min(22, 10) = 10 points.
    frame.rowHeight = chart.bars.empty() ? frame.plot.height
                                         : std::min(kBarRow, frame.plot.height / static_cast<double>(chart.bars.size()));
    // largest starts at 1.0, so when every value is below 1 the bars are scaled against 1.
    for (const Bar& bar : chart.bars) frame.largest = std::max(frame.largest, bar.value);
    return frame;
}

void DrawBarChart(Drawing& drawing, const Box& box, const BarChart& chart) {
    const BarFrame frame = BarFrameOf(chart, box);
    drawing.Text(box.x + box.width / 2, box.y + kTitleSize, chart.title, Face::kSansBold, kTitleSize, kBlack,
                 Align::kCentre);
    for (std::size_t i = 0; i < chart.bars.size(); ++i) {
        const Bar& bar = chart.bars[i];
        const double centre = frame.RowCentre(i);
        // The bar fills 62% of its row, leaving a gap between neighbouring bars.
        const double thickness = frame.rowHeight * 0.62;
        const double length = frame.LengthOf(bar.value);
        const Face face = bar.highlighted ? Face::kSansBold : Face::kSans;
        // The 2.6-point drop puts the baseline of the 7.5-point text near the row's centre line.
        drawing.Text(frame.plot.x - 5, centre + 2.6, bar.label, face, kLabelSize, kBlack, Align::kRight);
        drawing.FillBox({frame.plot.x, centre - thickness / 2, length, thickness},
                        bar.highlighted ? kHighlightColour : kBarColour);
        const std::string value = numbers::Trim(numbers::FormatNumber(bar.value, 0, 2));
        drawing.Text(frame.plot.x + length + 4, centre + 2.6, value + (bar.note.empty() ? "" : "   " + bar.note), face,
                     kLabelSize, kBlack);
    }
    // The axis ends at the last row drawn, not at the plot's bottom.
    drawing.Line(frame.plot.x, frame.plot.y, frame.plot.x, frame.plot.y + frame.rowHeight * chart.bars.size(), 0.6,
                 kBlack);
}

}  // namespace quorvane::charts
