// Horizontal bars, one per row from the top, each as long as its value
// against the largest; one row can be highlighted (the client's own
// choice), drawn dark where the others are light.
#pragma once

#include <string>
#include <vector>

#include "charts/drawing.h"

namespace quorvane::charts {

struct Bar {
    std::string label;  // UTF-8, left of the bar
    double value = 0.0;
    std::string note;  // after the value at the bar's end ("77 months")
    bool highlighted = false;
};

struct BarChart {
    std::string title;
    std::vector<Bar> bars;
};

// The height of the title above the bars, and of a row at most.
inline constexpr double kBarChartHeading = 23.0;
inline constexpr double kBarRow = 22.0;

inline constexpr Colour kBarColour{0.62, 0.79, 0.90};
inline constexpr Colour kHighlightColour{0.0, 0.30, 0.55};

// Where the bars stand: row i's bar starts at plot.x and is at most
// plot.width long, centred on RowCentre(i).
struct BarFrame {
    Box plot;
    double rowHeight = 0.0;
    double largest = 1.0;
    double RowCentre(std::size_t i) const { return plot.y + rowHeight * (static_cast<double>(i) + 0.5); }
    double LengthOf(double value) const { return value > 0.0 ? plot.width * value / largest : 0.0; }
};
BarFrame BarFrameOf(const BarChart& chart, const Box& box);

void DrawBarChart(Drawing& drawing, const Box& box, const BarChart& chart);

}  // namespace quorvane::charts
