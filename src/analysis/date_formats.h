// Payment dates of the schedules: a month-by-month sequence starting at the
// Start Date, written in one of the 18 report date formats, and the count of
// months towards the next yearly total.
#pragma once

#include <string>
#include <string_view>

namespace quorvane::analysis {

inline constexpr int kDateFormatCount = 18;
inline constexpr int kCalendarBasis = 1;
inline constexpr int kFiscalBasis = 2;

struct PaymentDates {
    int year = 0;         // years since 1900: 69..99 for 1969..1999, 100 and on for 2000 and on
    int month = 1;        // 1..12
    int day = 1;          // day of the Start Date; never changes
    std::string dayText;  // the day as two digits
    int yearCounter = 0;  // months counted towards the next yearly total
};

// Reads a "MM/DD/YY" Start Date. The two-digit year is read in the window
// of POSIX strptime's %y: 69..99 are 1969..1999 and 00..68 are 2000..2068.
// A damaged text cannot make the sequence leave its ranges: the month is
// kept to 1..12, the day to 1..31.
PaymentDates StartPaymentDates(std::string_view startDate, int yearlyBasis);

// The date text of (year, month, day) in format 1..18, the year counted
// since 1900 as in PaymentDates; a day past the end of the month reads as
// the month's last day. Other formats read as format 1.
std::string DateText(int year, int month, int day, int dateFormat);

// The text of the current date, then one month on.
std::string NextPaymentDate(PaymentDates& dates, int dateFormat);

// Width of a date text in a format: 8 for "MMM YYYY", otherwise 10.
int DateWidth(int dateFormat);

// Days of a month (1..12) of a year counted since 1900 (or its two-digit
// form: the rule is the same); February has 29 when year mod 4 = 0.
int DaysInMonth(int year, int month);

// Years since 1900 of a two-digit year 0..99, by the window above.
int YearsSince1900(int twoDigitYear);

}  // namespace quorvane::analysis
