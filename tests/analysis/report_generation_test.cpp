/*
 * Runs GenerateReport end to end on built Illustrations and checks what the buffer holds
 * afterwards. The tests check the outdated flag and the order of progress events, reuse of one
 * workspace, the exact 1,260-line capacity, pitch and width per debt count, and which parts are
 * printed. They also check centring and random inputs that must end in whole pages.
 * RecordingProgress turns the progress callbacks into a letter string, so that the order of
 * formatting, capacity failure and centring can be compared.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "numbers/numbers.h"
#include "report_fixtures.h"

namespace quorvane::analysis {
namespace {

using testing::DebtRow;
using testing::MakeIllustration;

class RecordingProgress : public ReportProgress {
public:
    void formattingStarted() override { events += "F"; }
    void idleStep() override { ++idleSteps; }
    void centringStarted() override { events += "C"; }
    void capacityExceeded() override { events += "X"; }
    std::string events;
    int idleSteps = 0;
};

// n interest-free debts of `years` years each at 100.00 a month; with
// rollover the whole plan takes `years` years.
std::vector<DebtRow> EqualDebts(int n, int years) {
    std::vector<DebtRow> debts;
    // Each debt of 1,200.00 x years at 100.00 takes 12 x years months; at 21 years that is 252
    // months.
    for (int i = 1; i <= n; ++i) debts.push_back({"Debt " + std::to_string(i), 100.0, 100.0, 1200.0 * years, 0.0});
    return debts;
}

illustration::Illustration ScheduleOnlyFiscal(const std::vector<DebtRow>& debts) {
    auto result = MakeIllustration(debts);
    // PagesToPrint 2 prints the schedule without the summary, as SummaryOnlyAndScheduleOnly
    // checks.
    result.SetPagesToPrint(2);
    result.SetYearlyBasis(2);
    return result;
}

TEST(GenerateReport, DoesNothingWhenTheReportIsNotOutdated) {
    ReportWorkspace workspace;
    RecordingProgress progress;
    bool outdated = true;
    const auto illustration = MakeIllustration(testing::FiveTypicalDebts());
    GenerateReport(workspace, illustration, {}, outdated, progress);
    // The first run clears outdated, so the second call, even with another Illustration, leaves
    // the buffer and the events as they were.
    EXPECT_FALSE(outdated);
    EXPECT_EQ(progress.events, "FC");
    const std::string before = testing::AsciiFile(workspace.buffer);

    GenerateReport(workspace, MakeIllustration({{"Other", 10, 10, 100, 0}}), {}, outdated, progress);
    EXPECT_EQ(testing::AsciiFile(workspace.buffer), before);
    EXPECT_EQ(progress.events, "FC");
}

// The command line reports every client in one workspace: a report must not
// depend on the one before it, however much larger that was.
TEST(GenerateReport, AWorkspaceReusedAfterALargerReportGivesTheFreshReport) {
    const auto fresh = testing::Generate(MakeIllustration(testing::FiveTypicalDebts()));
    ReportWorkspace workspace;
    ReportProgress silent;
    // The first Illustration fills the store exactly and the second exceeds it, both before the
    // small one is run.
    for (const auto& illustration :
         {ScheduleOnlyFiscal(EqualDebts(12, 21)), MakeIllustration(testing::LongTermDebts(20)),
          MakeIllustration(testing::FiveTypicalDebts())}) {
        bool outdated = true;
        GenerateReport(workspace, illustration, {}, outdated, silent);
    }
    EXPECT_EQ(testing::AsciiFile(workspace.buffer), testing::AsciiFile(fresh->buffer));
    // Every line up to the capacity is compared, not only up to currentLine, so any text or flag
    // left past the small report's end would fail here.
    for (int n = 1; n <= kReportCapacity; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(workspace.buffer.Line(n), fresh->buffer.Line(n));
        ASSERT_EQ(workspace.buffer.BoldFlag(n), fresh->buffer.BoldFlag(n));
        ASSERT_EQ(workspace.buffer.PitchFlag(n), fresh->buffer.PitchFlag(n));
    }
}

TEST(GenerateReport, AReportOfExactly1260LinesFits) {
    // Twelve debts over 21 years, three strips: seven page sets of three pages.
    const auto workspace = testing::Generate(ScheduleOnlyFiscal(EqualDebts(12, 21)));
    EXPECT_FALSE(workspace->buffer.CapacityExceeded());
    EXPECT_EQ(workspace->buffer.pageCount, 21);
    EXPECT_EQ(workspace->buffer.currentLine, kReportCapacity);
    EXPECT_EQ(numbers::Trim(workspace->buffer.Line(1259)), "Page 21 of 21      The Quorvane v1.21r");
}

TEST(GenerateReport, ALargerReportIsAbandonedWithOneWarning) {
    ReportWorkspace workspace;
    RecordingProgress progress;
    bool outdated = true;
    // One year more needs an eighth page set.
    GenerateReport(workspace, ScheduleOnlyFiscal(EqualDebts(12, 22)), {}, outdated, progress);
    EXPECT_TRUE(workspace.buffer.CapacityExceeded());
    EXPECT_FALSE(outdated);
    EXPECT_EQ(progress.events, "FXC");

    // A second run without a change shows nothing and keeps the failure.
    GenerateReport(workspace, ScheduleOnlyFiscal(EqualDebts(12, 22)), {}, outdated, progress);
    EXPECT_TRUE(workspace.buffer.CapacityExceeded());
    EXPECT_EQ(progress.events, "FXC");
}

TEST(GenerateReport, CapacityExceededInTheScheduleSkipsTheSummary) {
    // Twenty 30-year loans run out of lines inside the schedule, so the summary's title must
    // appear on no line.
    const auto workspace = testing::Generate(MakeIllustration(testing::LongTermDebts(20)));
    const ReportBuffer& buffer = workspace->buffer;
    ASSERT_TRUE(buffer.CapacityExceeded());
    for (int n = 1; n <= kReportCapacity; ++n) {
        ASSERT_EQ(buffer.Line(n).find("Current Debt Analysis"), std::string::npos) << n;
    }
}

TEST(GenerateReport, FourOrMoreDebtsSetTheMatrixInCondensedPitch) {
    for (int count : {3, 4}) {
        SCOPED_TRACE(count);
        auto illustration = MakeIllustration(EqualDebts(count, 1));
        illustration.SetPagesToPrint(2);
        const auto workspace = testing::Generate(illustration);
        const ReportBuffer& buffer = workspace->buffer;
        // Three debts keep the 80-column normal pitch, while four switch the matrix to 120 columns
        // in wide pitch.
        EXPECT_EQ(buffer.reportWidth, count == 3 ? kNarrowWidth : kWideWidth);
        const char pitch = count == 3 ? kPitchNormal : kPitchWide;
        for (int n = 1; n < buffer.currentLine; ++n) {
            // The last line of each page is skipped; the centring test shows it stays empty.
            if (n % buffer.linesPerPage == 0) continue;
            const bool information = n >= 1 && n <= count + 2;  // debt information block
            ASSERT_EQ(buffer.PitchFlag(n), information ? kPitchNormal : pitch) << n;
            ASSERT_EQ(static_cast<int>(buffer.Line(n).size()), information ? 80 : (count == 3 ? 80 : 120)) << n;
        }
    }
}

TEST(GenerateReport, SummaryOnlyAndScheduleOnlyLeaveOutTheOtherPart) {
    struct Case {
        int pagesToPrint;
        bool schedule;
        bool summary;
    };
    // 1 prints both parts, 2 only the schedule and 3 only the summary. "YR END TOT" marks the
    // schedule, and the plan title marks the summary.
    for (const Case c : {Case{1, true, true}, Case{2, true, false}, Case{3, false, true}}) {
        SCOPED_TRACE(c.pagesToPrint);
        auto illustration = MakeIllustration(testing::FiveTypicalDebts());
        illustration.SetPagesToPrint(static_cast<std::int16_t>(c.pagesToPrint));
        const std::string file = testing::AsciiFile(testing::Generate(illustration)->buffer);
        EXPECT_EQ(file.find("YR END TOT") != std::string::npos, c.schedule);
        EXPECT_EQ(file.find("Proposed Debt Payoff Plan") != std::string::npos, c.summary);
    }
}

struct CentringCase {
    std::string text;
    char pitch;
    std::string expected;
};

TEST(GenerateReport, CentringPadsLinesToTheirPitchWidth) {
    // Lines are padded to 80 at normal pitch and 120 at wide pitch, with the odd space on the
    // right. For "abc", 77 spaces split into 38 and 39. Longer lines are left as they are, and an
    // empty line becomes 80 spaces.
    const std::vector<CentringCase> cases = {
        {std::string(80, 'x'), kPitchNormal, std::string(80, 'x')},
        {std::string(79, 'x'), kPitchNormal, std::string(79, 'x') + " "},
        {"abc", kPitchNormal, std::string(38, ' ') + "abc" + std::string(39, ' ')},
        {std::string(100, 'w'), kPitchWide, std::string(10, ' ') + std::string(100, 'w') + std::string(10, ' ')},
        {std::string(100, 'n'), kPitchNormal, std::string(100, 'n')},
        {"", kPitchNormal, std::string(80, ' ')},
    };
    for (const CentringCase& c : cases) {
        SCOPED_TRACE(c.text.size());
        ReportBuffer buffer;
        buffer.Reset({});
        buffer.SetLine(1, c.text);
        buffer.SetPitch(1, c.pitch);
        buffer.currentLine = 60;
        buffer.CentreLines();
        EXPECT_EQ(buffer.Line(1), c.expected);
        EXPECT_EQ(buffer.Line(60), "");  // the page's unused last line stays empty
    }
}

// Whatever the Illustration holds, within the ranges its fields can take,
// the run ends, writes whole pages with a footer on each, or reports that
// the capacity was exceeded.
TEST(GenerateReport, ArbitraryIllustrationsGiveWholePagesOrTheCapacityFailure) {
    // A fixed seed makes every round repeat exactly.
    std::mt19937 random(12345);
    auto uniform = [&random](double low, double high) { return std::uniform_real_distribution<>(low, high)(random); };
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<>(low, high)(random); };
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::vector<DebtRow> debts;
        const int count = pick(0, 20);
        for (int i = 0; i < count; ++i) {
            debts.push_back({std::string(static_cast<std::size_t>(pick(1, 25)), static_cast<char>('A' + i)),
                             uniform(0, 300), uniform(0, 400), uniform(-100, 20000), uniform(-5, 60)});
        }
        auto illustration = MakeIllustration(debts);
        // Priorities are set on all 20 rows, beyond the debts given too, and include negative
        // values.
        for (int row = 1; row <= 20; ++row) illustration.SetPayoffPriority(row, static_cast<std::int16_t>(pick(-3, 25)));
        illustration.SetDebtReductionType(static_cast<std::int16_t>(pick(0, 3)));
        illustration.SetUseMinimumPayment(pick(0, 1) == 1);
        illustration.SetExtraPayment(uniform(-50, 200));
        illustration.SetConsolidateMethod(static_cast<std::int16_t>(pick(0, 4)));
        illustration.SetMonthsInLoan(static_cast<std::int16_t>(pick(-5, 500)));
        illustration.SetPaymentAmount(uniform(-10, 2000));
        illustration.SetNewEffectiveRate(uniform(-5, 40));
        illustration.SetCumulativeValues(pick(0, 1) == 1);
        illustration.SetDollarValues(pick(0, 1) == 1);
        illustration.SetYearlyBasis(static_cast<std::int16_t>(pick(0, 3)));
        illustration.SetDateFormat(static_cast<std::int16_t>(pick(-1, 20)));
        illustration.SetPagesToPrint(static_cast<std::int16_t>(pick(0, 4)));
        illustration.SetDatesOnAllPages(pick(0, 1) == 1);
        // The start date is either a valid leap day or text that does not parse as a date.
        illustration.SetStartDate(pick(0, 1) == 1 ? "02/29/96" : "1x/4?/");
        ReportSettings settings;
        settings.use8LinesPerInch = pick(0, 1) == 1;
        settings.headerLines = {std::string(static_cast<std::size_t>(pick(0, 70)), 'H'), "", "x"};

        const auto workspace = testing::Generate(illustration, settings);
        const ReportBuffer& buffer = workspace->buffer;
        // The capacity failure is an accepted outcome. Any other run must fill whole pages.
        if (buffer.CapacityExceeded()) continue;
        ASSERT_GT(buffer.pageCount, 0);
        // Whole pages mean currentLine is an exact multiple of the page length.
        ASSERT_EQ(buffer.currentLine, buffer.pageCount * buffer.linesPerPage);
        for (int page = 1; page <= buffer.pageCount; ++page) {
            // Each page's footer is on its second-last line; the last line stays free.
            ASSERT_EQ(numbers::Trim(buffer.Line(page * buffer.linesPerPage - 1)), PageFooter(page, buffer.pageCount));
        }
    }
}

}  // namespace
}  // namespace quorvane::analysis
