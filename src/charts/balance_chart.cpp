/*
 * Draws a chart of debt balances over months with Cairo: debts as stacked areas, other series as
 * lines, plus vertical month markers, numbered payoff dots and a two-column legend. FrameOf fixes
 * the plot box below the title and above the legend, and it rounds the highest balance up to a
 * tidy axis top. Each area's height at a month is the sum of its own balance and those of all
 * areas below it. DrawBalanceChart draws in a fixed order, so lines, markers, dots and the legend
 * lie on top of the filled areas.
 */
#include "charts/balance_chart.h"

#include <algorithm>
#include <cmath>

#include "charts/cairo_library.h"
#include "numbers/numbers.h"

namespace quorvane::charts {

namespace {

constexpr double kTitleSize = 11.0;
constexpr double kLabelSize = 7.0;
constexpr double kLegendRow = 10.0;
// Width reserved left of the plot for the y-axis labels; kBottomAxis holds the month labels below
// it.
constexpr double kLeftAxis = 52.0;
constexpr double kBottomAxis = 16.0;
constexpr int kYTicks = 5;

// Okabe and Ito's colours for colour-blind readers, in an order that
// alternates dark and light.
constexpr Colour kPalette[] = {{0.0, 0.447, 0.698},   {0.941, 0.894, 0.259}, {0.835, 0.369, 0.0},
                               {0.337, 0.706, 0.914}, {0.0, 0.620, 0.451},   {0.902, 0.624, 0.0},
                               {0.800, 0.475, 0.655}};
// AreaColour wraps by this count, so an eighth area reuses the first colour.
constexpr std::size_t kPaletteSize = sizeof(kPalette) / sizeof(kPalette[0]);

// A month past a series' end reads as 0, so a paid-off debt adds nothing to later stack tops.
double At(const std::vector<double>& balances, int m) {
    return m >= 0 && static_cast<std::size_t>(m) < balances.size() ? balances[static_cast<std::size_t>(m)] : 0.0;
}

// An empty series gives -1, which the drawing loops skip.
int LastMonth(const BalanceSeries& series) { return static_cast<int>(series.balances.size()) - 1; }

// Sums areas 0..upTo at month m: with balances 100 and 50, upTo 0 gives 100 and upTo 1 gives 150.
double StackTop(const BalanceChart& chart, std::size_t upTo, int m) {
    double sum = 0.0;
    for (std::size_t k = 0; k <= upTo && k < chart.areas.size(); ++k) sum += At(chart.areas[k].balances, m);
    return sum;
}

// Takes the full stack and every line over months 0..months; with no data it stays 0, which
// NiceCeiling turns into 1.
double HighestBalance(const BalanceChart& chart) {
    double highest = 0.0;
    for (int m = 0; m <= chart.months; ++m) {
        if (!chart.areas.empty()) highest = std::max(highest, StackTop(chart, chart.areas.size() - 1, m));
        for (const BalanceSeries& line : chart.lines) highest = std::max(highest, At(line.balances, m));
    }
    return highest;
}

// Areas are numbered from the top of the stack down, as the eye reads them.
std::size_t AreaNumber(const BalanceChart& chart, std::size_t k) { return chart.areas.size() - k; }

// Two legend entries per row, plus one before halving to round up: 3 areas and 2 lines give 6 / 2
// = 3 rows.
int LegendRows(const BalanceChart& chart) { return static_cast<int>(chart.areas.size() + chart.lines.size() + 1) / 2; }

// Each area is drawn only as far as its own balances go, so nothing of a
// debt appears after the month it is paid off.
void DrawAreas(Drawing& drawing, const BalanceChart& chart, const PlotFrame& frame) {
    const CairoLibrary& c = drawing.Calls();
    cairo_t* cr = drawing.Context();
    // Area k's polygon reaches from the baseline to StackTop up to k, covering the areas below it.
    // Drawing from the highest index down lets each lower area repaint its own part, so only area
    // k's band stays visible.
    for (std::size_t k = chart.areas.size(); k-- > 0;) {
        const int last = std::min(LastMonth(chart.areas[k]), chart.months);
        if (last < 0) continue;
        c.cairo_move_to(cr, frame.XOf(0), frame.YOf(0));
        for (int m = 0; m <= last; ++m) c.cairo_line_to(cr, frame.XOf(m), frame.YOf(StackTop(chart, k, m)));
        // Drops back to the baseline at the area's last month so the fill ends there.
        c.cairo_line_to(cr, frame.XOf(last), frame.YOf(0));
        c.cairo_close_path(cr);
        const Colour colour = AreaColour(k);
        c.cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
        // fill_preserve keeps the path so the thin white outline can separate neighbouring bands.
        c.cairo_fill_preserve(cr);
        c.cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
        c.cairo_set_line_width(cr, 0.4);
        c.cairo_stroke(cr);
    }
}

void DrawLines(Drawing& drawing, const BalanceChart& chart, const PlotFrame& frame) {
    const CairoLibrary& c = drawing.Calls();
    cairo_t* cr = drawing.Context();
    // The clip confines the strokes to the plot box, and save/restore removes the clip before the
    // markers and legend are drawn.
    c.cairo_save(cr);
    c.cairo_rectangle(cr, frame.plot.x, frame.plot.y - 1, frame.plot.width + 1, frame.plot.height + 1);
    c.cairo_clip(cr);
    for (const BalanceSeries& line : chart.lines) {
        const int last = std::min(LastMonth(line), chart.months);
        // The first line_to has no current point and so starts the path; the stroke then clears
        // it, keeping each series separate.
        for (int m = 0; m <= last; ++m) c.cairo_line_to(cr, frame.XOf(m), frame.YOf(At(line.balances, m)));
        c.cairo_set_source_rgb(cr, kLineColour.r, kLineColour.g, kLineColour.b);
        c.cairo_set_line_width(cr, 1.4);
        c.cairo_stroke(cr);
    }
    c.cairo_restore(cr);
}

void DrawAxes(Drawing& drawing, const BalanceChart& chart, const PlotFrame& frame) {
    const Box& plot = frame.plot;
    for (int t = 0; t <= kYTicks; ++t) {
        // The ticks split the axis top into fifths: a top of 25000 gives labels 0, 5000, … 25000.
        // No grid line is drawn at 0 because the x-axis lies there.
        const double value = frame.top * t / kYTicks;
        const double y = frame.YOf(value);
        if (t > 0) drawing.Line(plot.x, y, plot.Right(), y, 0.3, kLightGrey);
        drawing.Text(plot.x - 4, y + 2.5, numbers::Trim(numbers::FormatNumber(value, 0, 0)), Face::kSans, kLabelSize,
                     kBlack, Align::kRight);
    }
    for (const auto& [month, label] : chart.ticks) {
        if (month > chart.months) continue;
        const double x = frame.XOf(month);
        drawing.Line(x, plot.Bottom(), x, plot.Bottom() + 3, 0.5, kBlack);
        drawing.Text(x, plot.Bottom() + 11, label, Face::kSans, kLabelSize, kBlack, Align::kCentre);
    }
    drawing.Line(plot.x, plot.y, plot.x, plot.Bottom(), 0.6, kBlack);
    drawing.Line(plot.x, plot.Bottom(), plot.Right(), plot.Bottom(), 0.6, kBlack);
}

// A numbered dot where each debt's area ends; the legend gives the number
// its name and date.
void DrawPayoffPoints(Drawing& drawing, const BalanceChart& chart, const PlotFrame& frame) {
    const CairoLibrary& c = drawing.Calls();
    cairo_t* cr = drawing.Context();
    for (std::size_t k = 0; k < chart.areas.size(); ++k) {
        const int last = LastMonth(chart.areas[k]);
        if (last < 0 || last > chart.months) continue;
        const double x = frame.XOf(last);
        // The dot sits 7 units above the whole stack at the payoff month, in Cairo's downward y,
        // so it clears every band.
        const double y = frame.YOf(StackTop(chart, chart.areas.size() - 1, last)) - 7;
        c.cairo_arc(cr, x, y, 4.2, 0, 2 * M_PI);
        c.cairo_set_source_rgb(cr, 1, 1, 1);
        c.cairo_fill_preserve(cr);
        c.cairo_set_source_rgb(cr, 0, 0, 0);
        c.cairo_set_line_width(cr, 0.5);
        c.cairo_stroke(cr);
        drawing.Text(x, y + 2, std::to_string(AreaNumber(chart, k)), Face::kSans, 5.0, kBlack, Align::kCentre);
    }
}

void DrawMarkers(Drawing& drawing, const BalanceChart& chart, const PlotFrame& frame) {
    for (std::size_t i = 0; i < chart.markers.size(); ++i) {
        const MonthMarker& marker = chart.markers[i];
        if (marker.month > chart.months) continue;
        const double x = frame.XOf(marker.month);
        drawing.Line(x, frame.plot.y, x, frame.plot.Bottom(), 0.9, kMarkerColour, true);
        // Markers in the right 40% of the plot get their label on the left of the line so the text
        // stays inside, and each label drops 9 units per index so labels do not overlap.
        const bool leftOfLine = x > frame.plot.x + frame.plot.width * 0.6;
        drawing.Text(leftOfLine ? x - 3 : x + 3, frame.plot.y + 8 + 9.0 * static_cast<double>(i), marker.label,
                     Face::kSansBold, kLabelSize, kMarkerColour, leftOfLine ? Align::kRight : Align::kLeft);
    }
}

void DrawLegend(Drawing& drawing, const BalanceChart& chart, const Box& box) {
    const double top = box.Bottom() - LegendRows(chart) * kLegendRow;
    const double column = box.width / 2;
    int entry = 0;
    // Entry n goes to column n % 2 and row n / 2: entry 3 lands in the right column of the second
    // row.
    const auto place = [&](int n) {
        return std::pair<double, double>{box.x + (n % 2) * column, top + (n / 2) * kLegendRow};
    };
    // Areas are listed from the top of the stack down to match AreaNumber, and the lines take the
    // slots after them.
    for (std::size_t k = chart.areas.size(); k-- > 0; ++entry) {
        const auto [x, y] = place(entry);
        drawing.FillBox({x, y, 9, 7}, AreaColour(k));
        drawing.Text(x + 13, y + 6.5,
                     std::to_string(AreaNumber(chart, k)) + "  " + chart.areas[k].name + "  " + chart.areas[k].note,
                     Face::kSans, kLabelSize, kBlack);
    }
    for (const BalanceSeries& line : chart.lines) {
        const auto [x, y] = place(entry++);
        drawing.Line(x, y + 3.5, x + 9, y + 3.5, 1.4, kLineColour);
        drawing.Text(x + 13, y + 6.5, line.name + "  " + line.note, Face::kSans, kLabelSize, kBlack);
    }
}

}  // namespace

Colour AreaColour(std::size_t index) { return kPalette[index % kPaletteSize]; }

// Returns the smallest of 1, 2, 2.5, 5 or 10 times a power of ten that reaches value. For 3700 the
// power is 1000 and 5000 is the first to reach it. The 1e-12 tolerance keeps an exact 2000 at 2000
// despite rounding. Zero, negative and NaN values give 1.
double NiceCeiling(double value) {
    if (!(value > 0.0)) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (step * power >= value * (1 - 1e-12)) return step * power;
    return 10.0 * power;
}

PlotFrame FrameOf(const BalanceChart& chart, const Box& box) {
    PlotFrame frame;
    const double legend = LegendRows(chart) * kLegendRow + 6;
    frame.plot = {box.x + kLeftAxis, box.y + kTitleSize + 10, box.width - kLeftAxis - 8,
                  box.height - kTitleSize - 10 - kBottomAxis - legend};
    // At least one month, so a chart of zero months still has a nonzero horizontal span.
    frame.months = std::max(chart.months, 1);
    frame.top = NiceCeiling(HighestBalance(chart));
    return frame;
}

void DrawBalanceChart(Drawing& drawing, const Box& box, const BalanceChart& chart) {
    const PlotFrame frame = FrameOf(chart, box);
    drawing.Text(box.x + box.width / 2, box.y + kTitleSize, chart.title, Face::kSansBold, kTitleSize, kBlack,
                 Align::kCentre);
    DrawAxes(drawing, chart, frame);
    DrawAreas(drawing, chart, frame);
    DrawLines(drawing, chart, frame);
    DrawMarkers(drawing, chart, frame);
    DrawPayoffPoints(drawing, chart, frame);
    DrawLegend(drawing, chart, box);
}

}  // namespace quorvane::charts
