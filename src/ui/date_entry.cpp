// The date field. Positions of the text "MM/DD/YY" are counted from 1; the
// cursor position p takes only the digit positions 1, 2, 4, 5, 7 and 8.
#include "ui/date_entry.h"

#include <cstdio>

#include "ui/editor_help.h"
#include "ui/keyboard.h"
#include "ui/windows.h"

namespace quorvane::ui {

namespace {

constexpr int kDateLength = 8;
constexpr int kDateErrorFrameStyle = 4;
// The cursor positions that hold digits; positions 3 and 6 are the slashes.
constexpr int kDigitPositions[] = {1, 2, 4, 5, 7, 8};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == '-' || c == '/'; }
int DigitValue(char c) { return c - '0'; }
// For example, '1' and '2' give 12.
int TwoDigits(char tens, char units) { return 10 * DigitValue(tens) + DigitValue(units); }

// Digit positions of the text, 1-based.
struct DateDigits {
    // Refers to the caller's string, so each accessor edits it in place. Position p is text[p -
    // 1]. The last year digit has no accessor and is written directly.
    std::string& text;
    char& monthTens() { return text[0]; }
    char& monthUnits() { return text[1]; }
    char& dayTens() { return text[3]; }
    char& dayUnits() { return text[4]; }
    char& yearFirst() { return text[6]; }
};

struct MonthName {
    const char* month;
    const char* name;
};
// Each name starts with a space, which then begins the messages built from it.
constexpr MonthName kThirtyDayMonths[] = {
    {"04", " April"}, {"06", " June"}, {"09", " September"}, {"11", " November"}};
constexpr MonthName kThirtyOneDayMonths[] = {
    {"01", " January"}, {"03", " March"}, {"05", " May"}, {"07", " July"},
    {"08", " August"},  {"10", " October"}, {"12", " December"}};

// Returns the name whose month equals the two-character text, or nullptr when there is none.
template <std::size_t N>
const char* FindMonth(const MonthName (&table)[N], std::string_view month) {
    for (const MonthName& m : table)
        if (month == m.month) return m.name;
    return nullptr;
}

bool HasThirtyDays(std::string_view date) { return FindMonth(kThirtyDayMonths, date.substr(0, 2)) != nullptr; }

// A text that is not a date becomes one: eight characters, slashes at 3 and
// 6, and every digit position that holds no digit read as 0.
std::string NormalisedDate(std::string text) {
    // Short text is padded with '0' and long text is cut to eight. "3/5" becomes "3/500000", then
    // "3//00/00" once the slashes are set, and finally "30/00/00" when the non-digits at positions
    // 2 and 4 become 0.
    text.resize(kDateLength, '0');
    text[2] = text[5] = '/';
    for (int p : kDigitPositions)
        if (!IsDigit(text[static_cast<std::size_t>(p - 1)])) text[static_cast<std::size_t>(p - 1)] = '0';
    return text;
}

KeySet DateDigitKeys() { return KeySet::Range('0', '9'); }
KeySet SeparatorKeys() { return KeySet{'-', '/'}; }

// Positions 1 and 8 take digits only, and positions 4, 5 and 7 also take separators. At 2 the keys
// depend on the month tens: after 0, only 1 to 9, plus separators when the units digit isn't 0;
// after 1, any digit or separator; after any other digit, nothing.
KeySet AcceptedAt(int p, const std::string& date) {
    if (p == 1 || p == 8) return DateDigitKeys();
    if (p != 2) return DateDigitKeys() + SeparatorKeys();
    if (date[0] == '0')
        return KeySet::Range('1', '9') + (date[1] != '0' ? SeparatorKeys() : KeySet{});
    if (date[0] == '1') return DateDigitKeys() + SeparatorKeys();
    return KeySet{};
}

// These skip the slashes: going back, 4 goes to 2 and 7 goes to 5; going forward, 2 goes to 4 and
// 5 goes to 7.
int PreviousPosition(int p) { return p == 4 ? 2 : p == 7 ? 5 : p - 1; }
int NextPosition(int p) { return p == 2 ? 4 : p == 5 ? 7 : p + 1; }

// A typed day digit that cannot start a two-digit day completes the day
// and sends the cursor to the year.
int OneDigitDay(DateDigits& t, char k) {
    t.dayTens() = '0';
    t.dayUnits() = k;
    return 7;
}

// A tens digit above 1 makes a one-digit month: typing 4 gives 04 with the cursor at 4.
int TypeMonthTens(DateDigits& t, char k) {
    if (k == '0' || k == '1') {
        t.monthTens() = k;
        return 2;
    }
    t.monthTens() = '0';
    t.monthUnits() = k;
    return 4;
}

int TypeMonthUnits(DateDigits& t, char k) {
    if (IsSeparator(k)) {  // the month typed so far was one digit
        t.monthUnits() = t.monthTens();
        t.monthTens() = '0';
    } else if (t.monthTens() == '1' && k >= '3') {  // month 1, and k starts the day
        t.monthTens() = '0';
        t.monthUnits() = '1';
        if (k != '3') return OneDigitDay(t, k);
        t.dayTens() = '3';
        return 5;
    } else {
        t.monthUnits() = k;
    }
    return 4;
}

int TypeDayTens(DateDigits& t, char k) {
    const std::string_view month(t.text.data(), 2);
    const bool known = FindMonth(kThirtyDayMonths, month) || FindMonth(kThirtyOneDayMonths, month);
    // February allows day tens up to 2 and every other known month up to 3. With an unknown month
    // nothing is stored and the cursor stays at 4.
    const char highestTens = month == "02" ? '2' : known ? '3' : 0;
    if (highestTens == 0 || IsSeparator(k)) return 4;
    if (k > highestTens) return OneDigitDay(t, k);
    t.dayTens() = k;
    return 5;
}

// The rules are applied in turn, each to the result of the ones before.
int TypeDayUnits(Ui& ui, DateDigits& t, char k) {
    int p = 7;
    if (IsSeparator(k)) {  // the day typed so far was one digit
        t.dayUnits() = t.dayTens();
        t.dayTens() = '0';
    }
    // Refusing 00 beeps and keeps the cursor at 5; none of the later rules match this key.
    if (t.dayTens() == '0' && k == '0') {  // day 00 is refused
        AlertBeep(ui);
        p = 5;
    }
    if (t.dayTens() == '0' && k >= '1' && k <= '9') t.dayUnits() = k;
    if (t.dayTens() == '1' || t.dayTens() == '2') t.dayUnits() = k;
    if (t.dayTens() == '3' && (k == '0' || k == '1')) t.dayUnits() = k;
    const bool thirtyDays = HasThirtyDays(t.text);
    // In a 30-day month a typed 1 first sets day 31 at the line above and is then moved here.
    // April with 3 then 1 gives day 03, a year starting with 1, and the cursor at 8. Only 0 keeps
    // a 30 there.
    if (t.dayTens() == '3' && ((thirtyDays && k >= '1' && k <= '9') || (k >= '2' && k <= '9'))) {
        t.dayTens() = '0';  // day 3, and k starts the year
        t.dayUnits() = '3';
        t.yearFirst() = k;
        p = 8;
    }
    return p;
}

int TypeYearTens(DateDigits& t, char k) {
    // A separator at the year tens leaves the cursor at 7.
    if (IsSeparator(k)) return 7;
    t.yearFirst() = k;
    return 8;
}

// Applies a typed character at p and returns the new cursor position.
int TypeDateCharacter(Ui& ui, std::string& date, int p, char k) {
    // Any other key leaves both the text and the cursor as they are.
    if (!IsDigit(k) && !IsSeparator(k)) return p;
    DateDigits t{date};
    switch (p) {
    case 1: return TypeMonthTens(t, k);
    case 2: return TypeMonthUnits(t, k);
    case 4: return TypeDayTens(t, k);
    case 5: return TypeDayUnits(ui, t, k);
    case 7: return TypeYearTens(t, k);
    // Position 8 writes the last year digit and keeps the cursor at 8.
    default: date[7] = k; return 8;
    }
}

// Reads keys until one of ExitKeys ends the pass.
void EditDatePass(Ui& ui, std::string& date, int column, int row) {
    // Each pass, including one after a failed check, starts at the first digit.
    int p = 1;
    ui.screen.PaintAttr(column, row, ui.settings.attributes.edit, kDateLength);
    ui.screen.WriteText(date, column, row);
    for (;;) {
        ui.screen.MoveCursor(column + p - 1, row);
        // The accepted set is recomputed for each key because it depends on p and on the month
        // typed so far.
        ui.lastKey = ReadKeyCode(ui, AcceptedAt(p, date));
        const KeyCode key = ui.lastKey;
        if (!ui.exitKeys.contains(key) && !ui.editKeys.contains(key))
            p = TypeDateCharacter(ui, date, p, static_cast<char>(key));
        if (key == key::kBackspace || key == key::kLeft) {
            // Backspace only moves back and erases nothing. At the ends, Left and Right become
            // Ctrl-Left and Ctrl-Right, which end the pass only if the screen lists them in
            // ExitKeys.
            if (p > 1) p = PreviousPosition(p);
            else if (key == key::kLeft) ui.lastKey = key::kCtrlLeft;
        } else if (key == key::kRight) {
            if (p < 8) p = NextPosition(p);
            else ui.lastKey = key::kCtrlRight;
        } else if (key == key::kF1) {
            ToggleHelp(ui);
        }
        ui.screen.WriteText(date, column, row);
        if (ui.exitKeys.contains(ui.lastKey)) return;
    }
}

}  // namespace

std::vector<std::string> DateCheckMessages(std::string_view text) {
    // Checks run on the normalised text. "13/5" becomes "13/50/00" and fails only the month-range
    // check, since month 13 is in neither table.
    const std::string checked = NormalisedDate(std::string(text));
    const std::string_view date = checked;
    std::vector<std::string> failed;
    const int month = TwoDigits(date[0], date[1]);
    const int day = TwoDigits(date[3], date[4]);
    if (month < 1 || month > 12)
        failed.push_back("Month value out of range. Allowable values are 1 to 12. Please re-enter.");
    if (const char* name = FindMonth(kThirtyDayMonths, date.substr(0, 2)); name && day > 30)
        failed.push_back(std::string(name) + " cannot have more than 30 days. Please re-enter.");
    if (const char* name = FindMonth(kThirtyOneDayMonths, date.substr(0, 2)); name && day > 31)
        failed.push_back(std::string(name) + " cannot have more than 31 days. Please re-enter.");
    // Only years divisible by 4 pass, so 02/29/01 fails because 1 % 4 is 1.
    if (date.substr(0, 5) == "02/29" && TwoDigits(date[6], date[7]) % 4 != 0)
        failed.push_back(std::string(date.substr(6, 2)) +
                         " is not a leap year, February cannot have 29 days. Please re-enter.");
    // Checks are independent: 04/00/xx fails only this one.
    if (day == 0) failed.push_back("Cannot have a day value of zero. Please re-enter. ");
    return failed;
}

void EditDate(Ui& ui, std::string& date, int column, int row) {
    ui.fieldChanged = false;
    const std::string remembered = date;
    // The text is normalised before editing, so a stored non-date reports a change even when no
    // key alters it.
    date = NormalisedDate(date);
    OpenFieldHelp(ui);
    for (;;) {
        EditDatePass(ui, date, column, row);
        const std::vector<std::string> failed = DateCheckMessages(date);
        // Every failed check is shown in turn before the next pass begins.
        for (const std::string& message : failed) ShowErrorLine(ui, message, kDateErrorFrameStyle);
        if (failed.empty()) break;
    }
    ui.screen.PaintAttr(column, row, ui.settings.attributes.field, kDateLength);
    ui.screen.WriteText(date, column, row);
    CloseFieldHelp(ui);
    ui.fieldChanged = date != remembered;
}

std::string DateText(const platform::DateTime& t) {
    char text[16];
    // Each part is taken modulo 100, so a year of 1999 shows as 99.
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", t.month % 100, t.day % 100, t.year % 100);
    return text;
}

std::string TodayText(Ui& ui) { return DateText(ui.machine.now()); }

}  // namespace quorvane::ui
