/*
 * Turns a "MM/DD/YY" Start Date into a monthly run of payment dates and writes each one in a
 * numbered date format. StartPaymentDates reads the text into PaymentDates. Each NextPaymentDate
 * call formats the current month through DateText and then moves one month on, while the caller
 * keeps yearCounter. Every format is built from the same DateParts, which cap the day at the
 * month's length. So a Start Date day of 31 prints as 30 in April and as 28 or 29 in February,
 * while PaymentDates keeps 31 for later months.
 */
#include "analysis/date_formats.h"

#include <array>
#include <cctype>

namespace quorvane::analysis {

namespace {

// Index 0 is January; DaysInMonth raises February's 28 to 29 in leap years.
constexpr std::array<int, 12> kMonthLength = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<std::string_view, 12> kMonthAbbreviation = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Value of the two characters at `at`; non-digits count as 0.
int TwoDigitValue(std::string_view text, std::size_t at) {
    int value = 0;
    // Always reads exactly two characters, and a position past the end counts as '0': the text "1"
    // read at 0 gives 10, and "ab" gives 0.
    for (std::size_t i = at; i < at + 2; ++i) {
        const char c = i < text.size() ? text[i] : '0';
        value = value * 10 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : 0);
    }
    return value;
}

std::string TwoDigits(int value) {
    // Keeps only the last two digits and folds negatives into 0..99: 105 gives "05", and -3 gives
    // "97".
    value %= 100;
    if (value < 0) value += 100;
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

int ClampInt(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// The pieces a format is built from.
struct DateParts {
    std::string yy, yyyy, mm, dd, mmm;
};

// The month is clamped first so the abbreviation index stays 0..11; yy is the year mod 100 (105
// gives "05") and yyyy is 1900 + year (105 gives "2005").
DateParts PartsOf(int year, int month, int day) {
    month = ClampInt(month, 1, 12);
    DateParts parts;
    parts.yy = TwoDigits(year);
    parts.yyyy = std::to_string(1900 + year);
    parts.mm = TwoDigits(month);
    const int last = DaysInMonth(year, month);
    parts.dd = TwoDigits(day > last ? last : day);
    parts.mmm = std::string(kMonthAbbreviation[static_cast<std::size_t>(month - 1)]);
    return parts;
}

}  // namespace

int DaysInMonth(int year, int month) {
    month = ClampInt(month, 1, 12);
    // Every year divisible by 4 counts as leap, so 100 (2000) and 0 give 29 alike.
    if (month == 2 && year % 4 == 0) return 29;
    return kMonthLength[static_cast<std::size_t>(month - 1)];
}

int YearsSince1900(int twoDigitYear) {
    // 68 gives 168 (2068), 69 gives 69 (1969).
    constexpr int kFirstYearOf1900s = 69;
    return twoDigitYear < kFirstYearOf1900s ? twoDigitYear + 100 : twoDigitYear;
}

// Format 17 is mmm + space + yyyy, 3 + 1 + 4 = 8 characters; the two-digit-year forms carry a
// space at each end to reach 10, like the four-digit ones.
int DateWidth(int dateFormat) { return dateFormat == 17 ? 8 : 10; }

std::string DateText(int year, int month, int day, int dateFormat) {
    const DateParts p = PartsOf(year, month, day);
    switch (dateFormat) {
        case 2: return " " + p.mm + "-" + p.dd + "-" + p.yy + " ";
        case 3: return " " + p.mm + "." + p.dd + "." + p.yy + " ";
        case 4: return p.mm + "/" + p.dd + "/" + p.yyyy;
        case 5: return p.mm + "-" + p.dd + "-" + p.yyyy;
        case 6: return p.mm + "." + p.dd + "." + p.yyyy;
        case 7: return " " + p.dd + "/" + p.mm + "/" + p.yy + " ";
        case 8: return " " + p.dd + "-" + p.mm + "-" + p.yy + " ";
        case 9: return " " + p.dd + "." + p.mm + "." + p.yy + " ";
        case 10: return p.dd + "/" + p.mm + "/" + p.yyyy;
        case 11: return p.dd + "-" + p.mm + "-" + p.yyyy;
        case 12: return p.dd + "." + p.mm + "." + p.yyyy;
        case 13: return " " + p.yy + "-" + p.mm + "-" + p.dd + " ";
        case 14: return " " + p.yy + "." + p.mm + "." + p.dd + " ";
        case 15: return p.yyyy + "-" + p.mm + "-" + p.dd;
        case 16: return p.yyyy + "." + p.mm + "." + p.dd;
        case 17: return p.mmm + " " + p.yyyy;
        case 18: return p.dd + " " + p.mmm + " " + p.yy + " ";
        // Any format outside 2..18, 1 included, comes here.
        default: return " " + p.mm + "/" + p.dd + "/" + p.yy + " ";
    }
}

PaymentDates StartPaymentDates(std::string_view startDate, int yearlyBasis) {
    PaymentDates dates;
    // Reads fixed positions 0, 3 and 6; the separators are never checked.
    dates.month = ClampInt(TwoDigitValue(startDate, 0), 1, 12);
    dates.day = ClampInt(TwoDigitValue(startDate, 3), 1, 31);
    dates.year = YearsSince1900(TwoDigitValue(startDate, 6));
    dates.dayText = TwoDigits(dates.day);
    // On any basis but fiscal, the counter starts at the months already gone in the calendar year:
    // a Start Date in April gives 3.
    dates.yearCounter = yearlyBasis == kFiscalBasis ? 0 : dates.month - 1;
    return dates;
}

std::string NextPaymentDate(PaymentDates& dates, int dateFormat) {
    // Formats before advancing, so the first call returns the Start Date's own month; December
    // then rolls to January of the next year.
    std::string text = DateText(dates.year, dates.month, dates.day, dateFormat);
    if (dates.month == 12) {
        dates.month = 1;
        ++dates.year;
    } else {
        ++dates.month;
    }
    return text;
}

}  // namespace quorvane::analysis
