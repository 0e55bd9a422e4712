/*
 * Tests the date text formats and the payment date sequence. DateText writes a year, month and day
 * in one of 18 numbered formats, and DateWidth reports each format's width. StartPaymentDates
 * reads an mm/dd/yy text and a yearly basis into a PaymentDates. Each NextPaymentDate call returns
 * the current date in the given format and then moves one month on. The cases cover month ends,
 * leap years, the two-digit year window, the year counter by basis and damaged start dates.
 */
#include "analysis/date_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::analysis {
namespace {

struct FormatCase {
    int format;
    std::string expected;
};

// October 23, 1992 in every format; the table of formats gives the layout.
TEST(DateText, WritesOctober23Of1992InEveryFormat) {
    // Every format except 17 is ten characters wide: two-digit-year layouts get a space on each
    // side, format 18 gets one trailing space, and format 17 is 8 characters.
    const std::vector<FormatCase> cases = {
        {1, " 10/23/92 "}, {2, " 10-23-92 "}, {3, " 10.23.92 "}, {4, "10/23/1992"},
        {5, "10-23-1992"}, {6, "10.23.1992"}, {7, " 23/10/92 "}, {8, " 23-10-92 "},
        {9, " 23.10.92 "}, {10, "23/10/1992"}, {11, "23-10-1992"}, {12, "23.10.1992"},
        {13, " 92-10-23 "}, {14, " 92.10.23 "}, {15, "1992-10-23"}, {16, "1992.10.23"},
        {17, "Oct 1992"}, {18, "23 Oct 92 "},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        // The year is passed as 92 for 1992.
        const std::string text = DateText(92, 10, 23, c.format);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(static_cast<int>(text.size()), DateWidth(c.format));
    }
}

TEST(DateText, FormatOutsideTheRangeReadsAsTheFirst) {
    // 0 and 19 are just outside 1 to 18, and both fall back to format 1.
    EXPECT_EQ(DateText(92, 10, 23, 0), " 10/23/92 ");
    EXPECT_EQ(DateText(92, 10, 23, 19), " 10/23/92 ");
}

TEST(PaymentDates, MonthEndsFollowTheMonthLengthAndLeapYears) {
    // Starting on the 31st, shorter months end on their last day, and the next 31-day month goes
    // back to the 31st, so the start day is kept rather than the clipped one.
    PaymentDates dates = StartPaymentDates("01/31/93", kCalendarBasis);
    std::vector<std::string> texts;
    for (int i = 0; i < 38; ++i) texts.push_back(NextPaymentDate(dates, 4));
    EXPECT_EQ(texts[0], "01/31/1993");
    EXPECT_EQ(texts[1], "02/28/1993");
    EXPECT_EQ(texts[2], "03/31/1993");
    EXPECT_EQ(texts[3], "04/30/1993");
    EXPECT_EQ(texts[4], "05/31/1993");
    EXPECT_EQ(texts[12], "01/31/1994");
    // Index 37 is 37 months after January 1993, which is February 1996.
    EXPECT_EQ(texts[37], "02/29/1996");  // 1996 is a leap year
}

TEST(PaymentDates, YearsPastNinetyNineWriteTwoThousand) {
    // On the fiscal basis the year carries on past 99 as 100 instead of wrapping.
    PaymentDates dates = StartPaymentDates("11/15/99", kFiscalBasis);
    EXPECT_EQ(NextPaymentDate(dates, 1), " 11/15/99 ");
    EXPECT_EQ(NextPaymentDate(dates, 1), " 12/15/99 ");
    EXPECT_EQ(NextPaymentDate(dates, 1), " 01/15/00 ");
    EXPECT_EQ(dates.year, 100);  // now at February 2000
    // Year 100 with day 30 in February writes the 29th, that month's last day.
    EXPECT_EQ(DateText(100, 2, 30, 4), "02/29/2000");  // 2000 is a leap year
    EXPECT_EQ(DateText(100, 2, 30, 18), "29 Feb 00 ");
}

struct CenturyCase {
    std::string startDate;
    std::string fourDigits;  // format 15
    std::string twoDigits;   // format 1
};

// Two-digit years read as POSIX strptime's %y does: 69..99 are 1969..1999,
// 00..68 are 2000..2068.
TEST(PaymentDates, TwoDigitYearsFallInTheirCentury) {
    const std::vector<CenturyCase> cases = {
        {"01/31/27", "2027-01-31", " 01/31/27 "}, {"03/15/00", "2000-03-15", " 03/15/00 "},
        {"12/01/68", "2068-12-01", " 12/01/68 "}, {"01/01/69", "1969-01-01", " 01/01/69 "},
        {"06/30/98", "1998-06-30", " 06/30/98 "}, {"07/04/99", "1999-07-04", " 07/04/99 "},
    };
    for (const CenturyCase& c : cases) {
        SCOPED_TRACE(c.startDate);
        PaymentDates fourDigit = StartPaymentDates(c.startDate, kCalendarBasis);
        // A copy, so that both formats start from the same first date.
        PaymentDates twoDigit = fourDigit;
        EXPECT_EQ(NextPaymentDate(fourDigit, 15), c.fourDigits);
        EXPECT_EQ(NextPaymentDate(twoDigit, 1), c.twoDigits);
    }
}

TEST(PaymentDates, CenturyRunsOnAcrossItsEnds) {
    // The two-digit window applies only when the start text is read. After that the months count
    // on, so December 2068 is followed by January 2069.
    PaymentDates from2068 = StartPaymentDates("12/31/68", kCalendarBasis);
    EXPECT_EQ(NextPaymentDate(from2068, 17), "Dec 2068");
    EXPECT_EQ(NextPaymentDate(from2068, 15), "2069-01-31");  // not 1969
    // The third call reaches February 2069, which has 28 days.
    EXPECT_EQ(NextPaymentDate(from2068, 18), "28 Feb 69 ");

    PaymentDates from2027 = StartPaymentDates("01/31/27", kCalendarBasis);
    std::vector<std::string> texts;
    // Fourteen months from January 2027: index 1 is February 2027 and index 13 is February 2028.
    for (int i = 0; i < 14; ++i) texts.push_back(NextPaymentDate(from2027, 15));
    EXPECT_EQ(texts[1], "2027-02-28");
    EXPECT_EQ(texts[13], "2028-02-29");  // 2028 is a leap year
}

struct BasisCase {
    std::string startDate;
    int basis;
    int yearCounter;
};

TEST(PaymentDates, YearCounterStartsByTheYearlyBasis) {
    // On the calendar basis these counters are the months since January: 9 from October, 0 from
    // January and 11 from December. On the fiscal basis the same October date gives 0.
    const std::vector<BasisCase> cases = {
        {"10/23/92", kCalendarBasis, 9},
        {"10/23/92", kFiscalBasis, 0},
        {"01/05/93", kCalendarBasis, 0},
        {"12/01/93", kCalendarBasis, 11},
    };
    for (const BasisCase& c : cases) {
        SCOPED_TRACE(c.startDate);
        const PaymentDates dates = StartPaymentDates(c.startDate, c.basis);
        EXPECT_EQ(dates.yearCounter, c.yearCounter);
    }
}

TEST(PaymentDates, DamagedStartDateStaysInRange) {
    // An empty text, letters, an impossible month and day, zeros and a lone digit must all still
    // leave the month and day in range.
    for (const char* text : {"", "xx/yy/zz", "13/45/92", "00/00/00", "9"}) {
        SCOPED_TRACE(text);
        PaymentDates dates = StartPaymentDates(text, kCalendarBasis);
        EXPECT_GE(dates.month, 1);
        EXPECT_LE(dates.month, 12);
        EXPECT_GE(dates.day, 1);
        EXPECT_LE(dates.day, 31);
        // Format 17 is 8 characters wide, so the clamped date must still give a full-width text.
        EXPECT_EQ(NextPaymentDate(dates, 17).size(), 8u);
    }
}

}  // namespace
}  // namespace quorvane::analysis
