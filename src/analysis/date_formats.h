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
    int year = 0;         // two-digit year, counting on past 99 (100 is 2000)
    int month = 1;        // 1..12
    int day = 1;          // day of the Start Date; never changes
    std::string dayText;  // the day as two digits
    int yearCounter = 0;  // months counted towards the next yearly total
};

// Reads a "MM/DD/YY" Start Date. A damaged text cannot make the sequence
// leave its ranges: the month is kept to 1..12, the day to 1..31.
PaymentDates StartPaymentDates(std::string_view startDate, int yearlyBasis);

// The date text of (year, month, day) in format 1..18; a day past the end of
// the month reads as the month's last day. Other formats read as format 1.
std::string DateText(int year, int month, int day, int dateFormat);

// The text of the current date, then one month on.
std::string NextPaymentDate(PaymentDates& dates, int dateFormat);

// Width of a date text in a format: 8 for "MMM YYYY", otherwise 10.
int DateWidth(int dateFormat);

// Days of a month (1..12) of a two-digit-based year; February has 29 when
// year mod 4 = 0.
int DaysInMonth(int year, int month);

}  // namespace quorvane::analysis
