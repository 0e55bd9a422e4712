// The payoff matrix summary (see summary_pages.h).
#include <algorithm>

#include "analysis/page_header.h"
#include "analysis/report_numbers.h"
#include "analysis/summary_pages.h"
#include "numbers/numbers.h"

namespace quorvane::analysis {

namespace {

using numbers::PadRight;
using numbers::StringOfChar;

constexpr int kTitleWidth = 80;
// Payment groups per line of the New Scheduled Payments column: three groups of 14 columns plus
// two separating spaces make its 44 columns.
constexpr int kGroupsPerLine = 3;
// EnsureRoom reserves at least this many lines for a debt of the plan table.
constexpr int kPlanRowRoom = 5;

// A run of equal payments written as months @ amount and padded to 14 columns, so that the groups
// line up.
std::string Group(int months, double amount) {
    return PadRight(FormatFigure(months, 3, 0) + " @ " + FormatFigure(amount, 1, 2), 14);
}

// The current-payments column of the analysis table: M payments of C, or
// M - 1 of C and one smaller final payment F.
std::string CurrentPaymentsColumn(const CurrentSituation& situation, double currentPayment) {
    // finalPayment differs from currentPayment when the last month needed less; both branches fill
    // 29 columns (14, a space, 14), which keeps the Months column aligned.
    if (situation.finalPayment != currentPayment) {
        return Group(situation.months - 1, currentPayment) + " " +
               PadRight("1 @ " + FormatFigure(situation.finalPayment, 1, 2), 14);
    }
    return Group(situation.months, currentPayment) + " " + StringOfChar(' ', 14);
}

// A debt name of 17 columns or more. A longer name pushes the figures to the
// right, but only as far as the line has room: it is shortened rather than
// let the last figures fall off the 120-column line.
std::string NameColumn(const std::string& name, std::size_t figuresWidth) {
    constexpr std::size_t kNameWidth = 17;
    // room is what the 120-column line leaves for the name, and the name column never drops below
    // 17. For example, figures of 98 columns leave 22, so a 30-character name is cut to 22;
    // figures of 110 columns leave only 10, yet the name still keeps 17.
    const std::size_t room = kReportLineWidth > figuresWidth ? kReportLineWidth - figuresWidth : 0;
    std::string column = PadRight(name, kNameWidth);
    if (column.size() > room) column.resize(std::max(room, kNameWidth));
    return column;
}

// A table title at line t, its underline below it, both 80-column lines.
void WriteTitle(ReportBuffer& buffer, int t, std::string title) {
    if (title.size() > kTitleWidth) title.resize(kTitleWidth);
    buffer.AppendToLine(t, title);
    buffer.AppendToLine(t + 1, StringOfChar('-', static_cast<int>(title.size())));
    buffer.ApplyGraphicsFilter(t + 1);
    buffer.SetPitch(t, kPitchNormal);
    buffer.SetPitch(t + 1, kPitchNormal);
}

using Situations = std::vector<CurrentSituation>;  // by payoff position - 1

// "Current Debt Analysis"; returns the total interest of the debts paid as now.
double WriteCurrentDebtAnalysis(ReportBuffer& buffer, const illustration::Illustration& illustration,
                                const PayoffPlan& plan, const Situations& situations) {
    // The title line is left free and written after the rows, because it carries the total
    // interest; the next two lines hold its underline and an empty line.
    const int currentAnalysisTitleLine = buffer.currentLine + 1;
    buffer.AppendToLine(buffer.currentLine + 4,
                        "Debt                Balance         Current Payments         Months  Interest Rate  Interest Paid");
    buffer.AppendToLine(buffer.currentLine + 5,
                        "-----------------  ---------  -----------------------------  ------  -------------  -------------");
    buffer.ApplyGraphicsFilter(buffer.currentLine + 5);
    buffer.currentLine += 5;

    double totalInterest = 0.0;
    for (int p = 1; p <= plan.Count(); ++p) {
        const int row = plan.Order(p);
        const CurrentSituation& situation = situations[static_cast<std::size_t>(p - 1)];
        buffer.AppendToLine(++buffer.currentLine,
                            PadRight(illustration.DebtName(row), 17) +
                                FormatFigure(illustration.CurrentBalance(row), 11, 2) + "  " +
                                CurrentPaymentsColumn(situation, illustration.CurrentPayment(row)) +
                                FormatFigure(situation.months, 8, 0) +
                                FormatFigure(illustration.EffectiveInterestRate(row), 14, 4) + "%  " +
                                FormatFigure(situation.interestPaid, 13, 2));
        totalInterest += situation.interestPaid;
    }
    WriteTitle(buffer, currentAnalysisTitleLine, "Current Debt Analysis   Int. Paid: " + FormatFigure(totalInterest, 1, 2));
    // This leaves one empty line after the last row, since the next table's title goes at
    // currentLine + 1.
    buffer.currentLine += 2;
    return totalInterest;
}

// One debt of the plan table; returns its interest saved.
double WritePlanRow(ReportBuffer& buffer, const illustration::Illustration& illustration,
                    const PayoffPlan& plan, int p, const CurrentSituation& situation) {
    const int row = plan.Order(p);
    // PaymentGroupLines never returns an empty vector, so groupLines[0] below always exists.
    const std::vector<std::string> groupLines = PaymentGroupLines(plan, p);
    // Room for every line of the debt, so that no group line falls on the
    // footer line of a page.
    buffer.EnsureRoom(std::max(kPlanRowRoom, static_cast<int>(groupLines.size())));

    const PlanFigures figures = PlanFiguresFor(illustration, plan, p);
    // Interest saved is the current situation's interest less the plan's interest, rounded; for
    // example, 812.40 paid as now against 530.15 in the plan saves 282.25.
    const double saved = RoundFigure(situation.interestPaid - figures.planInterest);
    // The months-saved column is the current-situation months less the plan's last month with a
    // payment.
    const std::string figuresText =
        FormatFigure(illustration.CurrentBalance(row), 11, 2) + "  " + groupLines[0] +
        FormatFigure(figures.planMonths, 6, 0) + FormatFigure(situation.months - figures.planMonths, 7, 0) +
        " " + FormatFigure(illustration.EffectiveInterestRate(row), 9, 4) + "%" +
        FormatFigure(figures.planInterest, 10, 2) + FormatFigure(saved, 10, 2);
    // The width of the name column depends on the finished figures text, so the name column is
    // built last.
    buffer.AppendToLine(++buffer.currentLine, NameColumn(illustration.DebtName(row), figuresText.size()) + figuresText);
    for (std::size_t k = 1; k < groupLines.size(); ++k) {
        buffer.AppendToLine(++buffer.currentLine, StringOfChar(' ', 28) + groupLines[k] + StringOfChar(' ', 42));
    }
    return saved;
}

void WriteProposedPlan(ReportBuffer& buffer, const illustration::Illustration& illustration,
                       const PayoffPlan& plan, const Situations& situations, double totalInterest) {
    // As in the analysis table, the title is written last, here carrying the plan's interest paid
    // and interest saved.
    const int planTitleLine = buffer.currentLine + 1;
    buffer.AppendToLine(buffer.currentLine + 4,
                        StringOfChar(' ', 82) + "Months  Interest  Interest  Interest");
    buffer.AppendToLine(buffer.currentLine + 5,
                        "Debt                Balance               New Scheduled Payments            Mths  Saved     Rate      Paid      Saved");
    buffer.AppendToLine(buffer.currentLine + 6,
                        "-----------------  ---------  --------------------------------------------  ----  ------  --------  --------  --------");
    buffer.ApplyGraphicsFilter(buffer.currentLine + 6);
    buffer.currentLine += 6;

    double totalSaved = 0.0;
    for (int p = 1; p <= plan.Count(); ++p) {
        totalSaved += WritePlanRow(buffer, illustration, plan, p, situations[static_cast<std::size_t>(p - 1)]);
    }
    // Interest paid under the plan is the current total less the sum of the rounded savings.
    WriteTitle(buffer, planTitleLine,
               "Proposed Debt Payoff Plan   Int. Paid: " + FormatFigure(totalInterest - totalSaved, 1, 2) +
                   "   Int. Saved: " + FormatFigure(totalSaved, 1, 2));
}

}  // namespace

std::vector<std::string> PaymentGroupLines(const PayoffPlan& plan, int p) {
    std::vector<std::string> groups;
    int run = 0;
    double amount = 0.0;
    // Only the run of months from month 1 up to the first month without a payment is grouped.
    for (int m = 1; m <= kPlanMonths && plan.Payment(p, m) > 0.0; ++m) {
        // A change of amount closes the run so far; for example, payments of 100, 100, 100, 250
        // and 250 give the groups 3 @ 100.00 and 2 @ 250.00.
        if (run > 0 && plan.Payment(p, m) != amount) {
            groups.push_back(Group(run, amount));
            run = 0;
        }
        amount = plan.Payment(p, m);
        ++run;
    }
    if (run > 0) groups.push_back(Group(run, amount));

    std::vector<std::string> lines;
    for (std::size_t g = 0; g < groups.size(); g += kGroupsPerLine) {
        std::string line = groups[g];
        for (std::size_t k = g + 1; k < std::min(groups.size(), g + kGroupsPerLine); ++k) line += " " + groups[k];
        const std::size_t inLine = std::min(groups.size() - g, std::size_t{kGroupsPerLine});
        // A short last line is padded to the 44 columns of a full line: 30 spaces for one group,
        // 15 for two.
        if (inLine == 1) line += StringOfChar(' ', 30);
        if (inLine == 2) line += StringOfChar(' ', 15);
        lines.push_back(line);
    }
    // A debt with no payment in month 1 gets one blank line, so callers always have a first line
    // to use.
    if (lines.empty()) lines.push_back(StringOfChar(' ', 44));
    return lines;
}

void WritePayoffSummary(ReportBuffer& buffer, const std::vector<std::string>& headerBlock,
                        const illustration::Illustration& illustration, const PayoffPlan& plan) {
    Situations situations;
    // The situations are computed first, in payoff order, because both tables read them by p - 1.
    for (int p = 1; p <= plan.Count(); ++p) situations.push_back(ComputeCurrentSituation(illustration, plan, p));
    AppendSummaryHeader(buffer, headerBlock);
    const double totalInterest = WriteCurrentDebtAnalysis(buffer, illustration, plan, situations);
    WriteProposedPlan(buffer, illustration, plan, situations, totalInterest);
    buffer.StartNextPage();
}

}  // namespace quorvane::analysis
