// A chart of balances month by month: the debts of a plan as stacked
// areas (the first one at the bottom), balances paid another way as
// lines over them, and labelled vertical markers (a debt-free date). The
// x axis counts payments: month m stands at the date of payment m, month 0
// one month before the first payment, when every balance is still whole.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "charts/drawing.h"

namespace quorvane::charts {

struct BalanceSeries {
    std::string name;              // UTF-8
    std::vector<double> balances;  // [m]: the balance after payment m; [0] the starting balance
    std::string note;              // shown in the legend after the name ("paid off 05/23/94")
};

struct MonthMarker {
    int month = 0;
    std::string label;
};

struct BalanceChart {
    std::string title;
    std::vector<BalanceSeries> areas;  // stacked, first at the bottom
    std::vector<BalanceSeries> lines;  // drawn over the areas
    std::vector<MonthMarker> markers;
    std::vector<std::pair<int, std::string>> ticks;  // x axis labels by month
    int months = 0;                                  // months the x axis spans
};

// The part of the chart's box that holds the plot (inside the axes, above
// the legend), and where month m and a balance stand in it.
struct PlotFrame {
    Box plot;
    int months = 1;
    double top = 1.0;  // the balance at the top of the plot
    double XOf(double month) const { return plot.x + plot.width * month / months; }
    double YOf(double balance) const { return plot.Bottom() - plot.height * balance / top; }
};
PlotFrame FrameOf(const BalanceChart& chart, const Box& box);

// The colours of the areas, in order: neighbours differ in lightness, so
// they stay apart in grey and for colour-blind readers.
Colour AreaColour(std::size_t index);
inline constexpr Colour kLineColour{0.0, 0.0, 0.0};
inline constexpr Colour kMarkerColour{0.8, 0.0, 0.0};

void DrawBalanceChart(Drawing& drawing, const Box& box, const BalanceChart& chart);

// A round number at or above `value`, for the top of an axis: 1, 2, 2.5 or
// 5 times a power of ten.
double NiceCeiling(double value);

}  // namespace quorvane::charts
