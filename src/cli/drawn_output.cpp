/*
 * Turns a client's illustration and computed outcomes into PDF or SVG bytes. DrawnReport has the
 * maker generate the report, loads the typefaces once per process, then draws either the balance
 * chart alone as an SVG picture or a PDF: an optional charts page followed by the typeset report
 * pages. DrawnComparison and DrawnExtraPayments each build a bar chart from their outcomes and
 * pass it, with the command's own text table, to ChartDocument. That function draws the chart
 * alone as SVG, or a PDF page with a heading, the chart and the table beneath it. Every path ends
 * in Finished, which turns a drawing failure into a file-problem CommandError.
 */
#include "cli/drawn_output.h"

#include <memory>
#include <sstream>

#include "charts/bar_chart.h"
#include "charts/page_layout.h"
#include "charts/plan_charts.h"
#include "charts/report_pages.h"
#include "cli/paper_choice.h"
#include "numbers/numbers.h"
#include "platform/cp437.h"

namespace quorvane::cli {

namespace {

using illustration::Illustration;

// Columns of a table under a chart; a longer line (a long payoff order)
// runs off the page rather than shrinking the table past reading.
constexpr std::size_t kWidestTable = 130;

// Fontconfig's start is the slow part of a drawing; it is paid once per
// process, however many reports follow.
std::variant<const charts::Typefaces*, CommandError> LoadedTypefaces() {
    // Function-local statics are initialised once, on the first call, even with several threads;
    // `faces` is constructed before `failure`, whose initialiser fills it.
    static charts::Typefaces faces;
    // Load runs only once: a failure is kept, and every later call returns the same error without
    // trying again.
    static std::optional<std::string> failure = charts::Typefaces::Load(faces);
    if (failure) return CommandError(kFileProblem, *failure);
    return &faces;
}

// Trailing blanks are trimmed from the code-page text before it is converted to UTF-8.
std::string Utf8(const std::string& cp437) { return platform::cp437::ToUtf8(numbers::TrimRight(cp437)); }

std::vector<std::string> HeadingOf(const Illustration& client) {
    // The first line is always present, falling back to a fixed title when the title is empty;
    // DrawnReport takes front() of this list as the drawing's title.
    std::vector<std::string> lines{client.Title().empty() ? "Debt Reduction Plan" : Utf8(client.Title())};
    if (!client.ProducedFor().empty()) lines.push_back("Provided for: " + Utf8(client.ProducedFor()));
    if (!client.ProducedBy().empty()) lines.push_back("Provided by: " + Utf8(client.ProducedBy()));
    return lines;
}

charts::PageSize PaperOf(const DrawingChoice& choice) {
    // The environment's locale is passed along with the --paper text, so ChoosePaper can fall back
    // on it when the text is empty.
    return ChoosePaper(choice.paper, PaperLocaleFromEnvironment());
}

std::variant<std::string, CommandError> Finished(charts::Drawing& drawing) {
    auto bytes = drawing.Finish();
    // Finish yields either the bytes (alternative 0) or a failure message (alternative 1).
    if (auto* failure = std::get_if<1>(&bytes)) return CommandError(kFileProblem, "cannot draw the file: " + *failure);
    return std::move(std::get<0>(bytes));
}

// The lines under the payoff chart: the plan against the current payments
// and what an extra payment would buy.
std::vector<std::string> PayoffNotes(const Illustration& client, const analysis::PayoffPlan& reportPlan) {
    std::vector<std::string> notes;
    // One scratch plan serves both runs; the second run overwrites the first, and each outcome is
    // held in its own variant.
    auto plan = std::make_unique<analysis::PayoffPlan>();
    const auto own = OwnPlanWith(client, 0.0, *plan);
    const auto raised = OwnPlanWith(client, kReportExtraAmount, *plan);
    // If either run fails, the extra-payment sentence is left out and only the line about this
    // plan is kept.
    if (std::holds_alternative<MethodOutcome>(own) && std::holds_alternative<MethodOutcome>(raised)) {
        const MethodOutcome& base = std::get<MethodOutcome>(own);
        const MethodOutcome& more = std::get<MethodOutcome>(raised);
        // Interest saved is the plain difference: a base of 5,000.00 against 4,200.00 with the
        // extra amount gives 800.00.
        notes.push_back(ExtraPaymentSentence(client, kReportExtraAmount, more, base.totalInterest - more.totalInterest));
    }
    const double interest = charts::PlanInterest(client, reportPlan);
    // Inserted at the front, so the line about the report's own plan always comes before the
    // extra-payment sentence.
    notes.insert(notes.begin(), "This plan: debt-free " + charts::PaymentDateText(client, reportPlan.MonthCount()) +
                                    " (" + std::to_string(reportPlan.MonthCount()) + " months), total interest " +
                                    charts::AmountText(interest));
    return notes;
}

std::vector<std::string> ConsolidationNotes(const Illustration& client, const analysis::ConsolidationPlan& plan) {
    return {"New loan: " + charts::AmountText(plan.totalBalance) + " at " +
                numbers::Trim(numbers::FormatNumber(client.NewEffectiveRate(), 0, 4)) + "%, " +
                charts::AmountText(plan.payment) + " a month for " + std::to_string(plan.months) +
                " months, interest " + charts::AmountText(plan.totalInterest),
            "Interest saved against the current debts: " + charts::AmountText(plan.InterestSaved())};
}

// The illustration's kind picks the chart: the payoff matrix plan, or the consolidation plan
// otherwise.
charts::BalanceChart ChartOf(const Illustration& client, const analysis::ReportWorkspace& workspace) {
    return client.IsDebtPayoffMatrix() ? charts::PayoffMatrixChart(client, workspace.payoffPlan)
                                       : charts::ConsolidationChart(client, workspace.consolidationPlan);
}

// The heading, chart and notes are placed by page-layout helpers that work from the page size; the
// page is closed under the name "Charts".
void DrawChartsPage(charts::Drawing& drawing, const Illustration& client, const analysis::ReportWorkspace& workspace) {
    charts::DrawPageHeading(drawing, HeadingOf(client));
    charts::DrawBalanceChart(drawing, charts::ChartBoxOnPage(drawing.Size()), ChartOf(client, workspace));
    const auto notes = client.IsDebtPayoffMatrix() ? PayoffNotes(client, workspace.payoffPlan)
                                                   : ConsolidationNotes(client, workspace.consolidationPlan);
    charts::DrawNotes(drawing, charts::BelowChartOnPage(drawing.Size()), notes);
    drawing.EndPage("Charts");
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline splits on LF only, so a final newline adds no empty line and any CR stays at the end
    // of its line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A chart on a page with the command's own table under it, or the chart
// alone as a picture.
std::variant<std::string, CommandError> ChartDocument(const Illustration& client, const charts::BarChart& chart,
                                                      const std::string& table, const DrawingChoice& choice) {
    // Typefaces are loaded before any drawing object exists; a failure returns at once.
    const auto faces = LoadedTypefaces();
    if (const auto* error = std::get_if<CommandError>(&faces)) return *error;
    const charts::Typefaces& loaded = *std::get<const charts::Typefaces*>(faces);
    // The SVG is the chart alone at picture size; the text table is not drawn.
    if (choice.format == "svg") {
        charts::Drawing drawing(charts::DrawingKind::kSvg, charts::kPictureSize, loaded, chart.title);
        charts::DrawBarChart(drawing, charts::PictureBox(charts::kPictureSize), chart);
        return Finished(drawing);
    }
    charts::Drawing drawing(charts::DrawingKind::kPdf, PaperOf(choice), loaded, chart.title);
    charts::DrawPageHeading(drawing, HeadingOf(client));
    // The chart box depends on the bar count, and the table's area below it is computed from the
    // same count.
    charts::DrawBarChart(drawing, charts::BarChartBoxOnPage(drawing.Size(), chart.bars.size()), chart);
    const std::vector<std::string> lines = LinesOf(table);
    std::size_t widest = 80;
    // Width starts at 80 and grows to the longest line, but never past kWidestTable: lines of 60
    // give 80, a longest line of 100 gives 100, and one of 150 gives 130.
    for (const std::string& line : lines) widest = std::min(std::max(widest, line.size()), kWidestTable);
    charts::TypesetPlainLines(drawing, charts::BelowBarChartOnPage(drawing.Size(), chart.bars.size()), lines, static_cast<int>(widest));
    drawing.EndPage();
    return Finished(drawing);
}

}  // namespace

// Only these two exact, lower-case strings count as drawn formats.
bool IsDrawnFormat(const std::string& format) { return format == "pdf" || format == "svg"; }

std::variant<std::string, CommandError> DrawnReport(ReportMaker& maker, const Illustration& client,
                                                    const DrawingChoice& choice) {
    // Generation runs first, so validation and capacity errors are reported before the typefaces
    // are touched.
    if (auto error = maker.Generate(client)) return std::move(*error);
    const auto faces = LoadedTypefaces();
    if (const auto* error = std::get_if<CommandError>(&faces)) return *error;
    const charts::Typefaces& loaded = *std::get<const charts::Typefaces*>(faces);
    const std::string title = HeadingOf(client).front();
    if (choice.format == "svg") {
        charts::Drawing drawing(charts::DrawingKind::kSvg, charts::kPictureSize, loaded, title);
        // The SVG holds only the balance chart; choice.charts and the report's text pages are not
        // used here.
        charts::DrawBalanceChart(drawing, charts::PictureBox(charts::kPictureSize), ChartOf(client, maker.workspace()));
        return Finished(drawing);
    }
    charts::Drawing drawing(charts::DrawingKind::kPdf, PaperOf(choice), loaded, title);
    // With charts off, the PDF starts directly with the report pages.
    if (choice.charts) DrawChartsPage(drawing, client, maker.workspace());
    // The report text comes from the workspace buffer that Generate filled.
    charts::TypesetReportPages(drawing, maker.workspace().buffer);
    return Finished(drawing);
}

std::variant<std::string, CommandError> DrawnComparison(const Illustration& client,
                                                        const std::vector<MethodOutcome>& outcomes,
                                                        const DrawingChoice& choice) {
    charts::BarChart chart;
    chart.title = "Total interest of the ten payoff orders, cheapest first";
    // One bar per outcome, in the order given; the last element of each bar is the outcome's own
    // flag, and its caption gives the months plus a note when the method is the client's own.
    for (const MethodOutcome& outcome : outcomes) {
        chart.bars.push_back({std::string(illustration::PriorityMethodText(outcome.method)), outcome.totalInterest,
                              std::to_string(outcome.months) + " months" + (outcome.own ? "  (the client's own)" : ""),
                              outcome.own});
    }
    return ChartDocument(client, chart, ComparisonText(client, outcomes), choice);
}

std::variant<std::string, CommandError> DrawnExtraPayments(const Illustration& client, const ExtraPayments& payments,
                                                           const DrawingChoice& choice) {
    charts::BarChart chart;
    chart.title = "Total interest with more paid each month";
    for (const ExtraOutcome& row : payments.rows) {
        const std::string more = "+" + charts::AmountText(row.extra);
        // Each amount gives two bars, own method first and then the cheapest; when both are the
        // same method, both bars still appear.
        for (const MethodOutcome* outcome : {&row.own, &row.cheapest}) {
            // Which of the two bars is being built is told by pointer identity, not by comparing
            // outcomes.
            const bool own = outcome == &row.own;
            chart.bars.push_back(
                {more + (own ? " own method" : " " + std::string(illustration::PriorityMethodText(outcome->method))),
                 outcome->totalInterest,
                 "debt-free " + charts::PaymentDateText(client, outcome->months) + ", " +
                     std::to_string(outcome->months) + " months",
                 own});
        }
    }
    return ChartDocument(client, chart, ExtraPaymentsText(client, payments), choice);
}

}  // namespace quorvane::cli
