// Dates as the eight-character texts "MM/DD/YY": the date field, its
// calendar checks and today's date in the same form. The year has two
// digits only; year 00 counts as a leap year.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "ui/ui.h"

namespace quorvane::ui {

// Edits the date text in place at the given cell. The cursor moves over the
// six digit positions only; one-digit months and days are completed as they
// are typed. When the field is left the date is checked, each failed check
// is reported in a message window, and editing starts again from the first
// digit until the date passes. Sets LastKey and FieldChanged.
// A stored text that is not a date (wrong length, non-digits) is edited as
// the digits it holds with every other digit position read as 0.
void EditDate(Ui& ui, std::string& date, int column, int row);

// The messages of the calendar checks a date text fails, in the order they
// are made; empty when the date is valid. A text that is not a date is
// checked as EditDate reads it. Months outside 1 to 12 and days beyond the
// length of a 30- or 31-day month fail, whatever digits they hold.
std::vector<std::string> DateCheckMessages(std::string_view date);

// The date text of a date: month, day and the year modulo 100, two digits each.
std::string DateText(const platform::DateTime& t);
// Today's date from the machine's clock.
std::string TodayText(Ui& ui);

}  // namespace quorvane::ui
