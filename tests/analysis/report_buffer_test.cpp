#include "analysis/report_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::analysis {
namespace {

// Counts capacity warnings, so a test can tell one warning from one per ignored write.
class CountingProgress : public ReportProgress {
public:
    void capacityExceeded() override { ++warnings; }
    int warnings = 0;
};

class ReportBufferTest : public ::testing::Test {
protected:
    // SetProgress comes after Reset so that the warning of every test reaches progress.warnings.
    void SetUp() override {
        buffer.Reset(ReportLayout{});
        buffer.SetProgress(&progress);
    }
    ReportBuffer buffer;
    CountingProgress progress;
};

// AppendToLine keeps only the part of the new text that fits: 100 a's then 30 b's leaves 100 a's
// and 20 b's; SetLine and SetHeaderLine cut at the same 120.
TEST_F(ReportBufferTest, AppendAndSetCutLinesAt120Characters) {
    buffer.AppendToLine(3, std::string(100, 'a'));
    buffer.AppendToLine(3, std::string(30, 'b'));
    EXPECT_EQ(buffer.Line(3), std::string(100, 'a') + std::string(20, 'b'));
    buffer.SetLine(4, std::string(130, 'c'));
    EXPECT_EQ(buffer.Line(4), std::string(120, 'c'));
    buffer.SetHeaderLine(5, std::string(121, 'd'));
    EXPECT_EQ(buffer.Line(5).size(), 120u);
}

TEST_F(ReportBufferTest, TheLastLineIsWrittenAndTheNextRaisesTheWarningOnce) {
    // Line kReportCapacity itself is still inside the store and raises no failure.
    buffer.SetLine(kReportCapacity, "last");
    EXPECT_EQ(buffer.Line(kReportCapacity), "last");
    EXPECT_FALSE(buffer.CapacityExceeded());
    EXPECT_EQ(progress.warnings, 0);

    // 1261 is one past the 1,260-line store, so this append is the first write that does not fit.
    buffer.currentLine = 1261;
    buffer.AppendToLine(1261, "beyond");
    EXPECT_TRUE(buffer.CapacityExceeded());
    // The failure sends currentLine back to 1. From then on appends, SetLine and CopyLine are all
    // ignored, and the warning stays at one.
    EXPECT_EQ(buffer.currentLine, 1);
    for (int n = 1261; n < 1300; ++n) buffer.AppendToLine(n, "more");
    buffer.SetLine(2, "ignored");
    buffer.CopyLine(kReportCapacity, 3);
    EXPECT_EQ(progress.warnings, 1);
    EXPECT_EQ(buffer.Line(2), "");
    EXPECT_EQ(buffer.Line(3), "");
    EXPECT_EQ(buffer.Line(1261), "");  // reads beyond the store are empty
}

TEST_F(ReportBufferTest, WritesOutsideTheStoreNeverLand) {
    buffer.SetHeaderLine(0, "x");
    buffer.SetHeaderLine(-5, "x");
    buffer.SetHeaderLine(5000, "x");
    buffer.AppendToLine(0, "x");
    buffer.AppendToLine(-1, "x");
    buffer.MarkBold(-1);
    buffer.MarkBold(99999);
    buffer.SetPitch(0, kPitchWide);
    buffer.ApplyGraphicsFilter(1261);
    EXPECT_FALSE(buffer.CapacityExceeded());
    EXPECT_EQ(buffer.Line(0), "");
    EXPECT_EQ(buffer.BoldFlag(99999), kPlain);
}

TEST_F(ReportBufferTest, ResetEmptiesLinesFlagsAndCapacityState) {
    buffer.SetLine(10, "text");
    buffer.MarkBold(10);
    buffer.SetPitch(10, kPitchWide);
    buffer.AppendToLine(2000, "x");
    // Reset also clears the capacity failure. At 8 lines per inch linesPerPage is 80, and dollar
    // values give 0 decimals.
    buffer.Reset(ReportLayout{.use8LinesPerInch = true, .dollarValues = true, .cumulative = true});
    EXPECT_EQ(buffer.Line(10), "");
    EXPECT_EQ(buffer.BoldFlag(10), kPlain);
    EXPECT_EQ(buffer.PitchFlag(10), kPitchNormal);
    EXPECT_FALSE(buffer.CapacityExceeded());
    EXPECT_EQ(buffer.linesPerPage, 80);
    EXPECT_EQ(buffer.decimals, 0);
    EXPECT_TRUE(buffer.cumulative);
    EXPECT_EQ(buffer.currentLine, 0);
}

TEST_F(ReportBufferTest, GraphicsFilterFollowsTheSetting) {
    const std::string boxes = {'\xC4', '\xCD', 'a'};
    buffer.SetLine(1, boxes);
    // Without IBM graphics, the two box-drawing bytes become '-' and '='; with the setting, the
    // line keeps them.
    buffer.ApplyGraphicsFilter(1);
    EXPECT_EQ(buffer.Line(1), "-=a");

    buffer.Reset(ReportLayout{.useIbmGraphics = true});
    buffer.SetLine(1, boxes);
    buffer.ApplyGraphicsFilter(1);
    EXPECT_EQ(buffer.Line(1), boxes);
}

struct PageCase {
    int linesPerPageFlag;  // 1 for 8 lines per inch
    int currentLine;
    int afterStartNextPage;
};

// StartNextPage moves to the next multiple of linesPerPage strictly above currentLine: 59 goes to
// 60, 60 to 120, 121 to 180. It never counts a page.
TEST_F(ReportBufferTest, StartNextPageMovesToTheLastLineOfThePage) {
    const std::vector<PageCase> cases = {
        {0, 0, 60}, {0, 1, 60}, {0, 59, 60}, {0, 60, 120}, {0, 120, 180}, {0, 121, 180},
        {1, 5, 80}, {1, 80, 160}, {1, 159, 160},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.currentLine);
        buffer.Reset(ReportLayout{.use8LinesPerInch = c.linesPerPageFlag == 1});
        buffer.currentLine = c.currentLine;
        buffer.StartNextPage();
        EXPECT_EQ(buffer.currentLine, c.afterStartNextPage);
        EXPECT_EQ(buffer.pageCount, 0);
    }
}

TEST_F(ReportBufferTest, EnsureRoomBreaksOnlyWhenTheLinesWouldReachTheFooter) {
    buffer.currentLine = 53;  // 53 + 5 = 58: the last content line is free
    buffer.EnsureRoom(5);
    EXPECT_EQ(buffer.currentLine, 53);
    EXPECT_EQ(buffer.pageCount, 0);

    buffer.currentLine = 54;  // 54 + 5 would reach line 59, the footer
    buffer.EnsureRoom(5);
    EXPECT_EQ(buffer.currentLine, 60);
    EXPECT_EQ(buffer.pageCount, 1);
}

TEST_F(ReportBufferTest, SetPitchAfterMarksEveryLaterLine) {
    buffer.SetPitchAfter(10, kPitchWide);
    EXPECT_EQ(buffer.PitchFlag(10), kPitchNormal);
    EXPECT_EQ(buffer.PitchFlag(11), kPitchWide);
    EXPECT_EQ(buffer.PitchFlag(kReportCapacity), kPitchWide);
}

TEST_F(ReportBufferTest, CopyLineTakesTextAndFlags) {
    buffer.SetLine(1, "head");
    buffer.MarkBold(1);
    buffer.SetPitch(1, kPitchNormal);
    buffer.SetPitch(61, kPitchWide);
    buffer.CopyLine(1, 61);
    EXPECT_EQ(buffer.Line(61), "head");
    EXPECT_EQ(buffer.BoldFlag(61), kBold);
    EXPECT_EQ(buffer.PitchFlag(61), kPitchNormal);
}

}  // namespace
}  // namespace quorvane::analysis
