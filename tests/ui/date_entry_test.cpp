/*
 * Tests the date field editor and its checks. EditDate runs a scripted key sequence on an MM/DD/YY
 * text, and DateTyping checks the stored text, the key that ended editing, the cursor column,
 * buzzes, alert beeps, the changed flag and the painted cells. DateCheckMessages is checked for
 * the list of messages a text produces, in order. DateEntryTest finds the first presented frame
 * that showed a message, which shows when a failed check was reported and in what order. TodayText
 * is checked against set clock values.
 */
#include "ui/date_entry.h"

#include <gtest/gtest.h>

#include "editor_test_keys.h"

namespace quorvane::ui {
namespace {

using namespace quorvane::ui::testing;

// Field position in 1-based columns and rows; the cursor check treats kColumn as the first digit's
// cell.
constexpr int kColumn = 20;
constexpr int kRow = 6;

const std::string kMonthMessage = "Month value out of range. Allowable values are 1 to 12. Please re-enter.";
// The trailing space is part of the text and must match exactly.
const std::string kDayZeroMessage = "Cannot have a day value of zero. Please re-enter. ";

struct TypingCase {
    const char* name;
    std::string start;
    const char* keys;
    std::string expected;
    KeyCode lastKey;
    // 1-based within the eight cells, so 8 expects the cursor at column 20 + 8 - 1 = 27, the last
    // year digit.
    int cursorPos;  // position within the field while the last key was read
    // Counted by Buzzes(), separately from the alert beeps counted through IsAlertBeep.
    int buzzes;
    int alerts;
};

// Lets gtest show the case name in failures instead of dumping the struct's bytes.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

// Worked case: in "0431" April allows only 30 days, so the 3 becomes the day, the 1 overwrites the
// 9 of the year 90, and Enter accepts 04/03/10.
const TypingCase kTypingCases[] = {
    {"OneDigitMonthAndDay", "01/01/90", "2396\r", "02/03/96", key::kEnter, 8, 0, 0},
    {"MonthOneThenADayDigit", "01/01/90", "15\r", "01/05/90", key::kEnter, 7, 0, 0},
    {"MonthOneThenDayThree", "01/01/90", "13\r", "01/31/90", key::kEnter, 5, 0, 0},
    {"ThirtyDayMonthTurns31IntoDay3", "01/01/90", "0431\r", "04/03/10", key::kEnter, 8, 0, 0},
    {"ThirtyOneDayMonthTakes31", "01/01/90", "0131\r", "01/31/90", key::kEnter, 7, 0, 0},
    {"DayThreeThenAYearDigit", "01/01/90", "0135\r", "01/03/50", key::kEnter, 8, 0, 0},
    {"FebruaryDayThree", "01/01/90", "023\r", "02/03/90", key::kEnter, 7, 0, 0},
    {"SlashesEndOneDigitMonthAndDay", "12/25/90", "1/1/93\r", "01/01/93", key::kEnter, 8, 0, 0},
    {"DashesToo", "12/25/90", "1-1-93\r", "01/01/93", key::kEnter, 8, 0, 0},
    {"DigitsThatCannotStartTwoDigits", "01/01/90", "5993\r", "05/09/93", key::kEnter, 8, 0, 0},
    {"TwoDigitMonthAndDay", "01/01/90", "122593\r", "12/25/93", key::kEnter, 8, 0, 0},
    {"DayZeroZeroIsRefused", "01/01/90", "01005\r", "01/05/90", key::kEnter, 7, 0, 1},
    {"SlashAtTheFirstDigitBuzzes", "01/01/90", "/\r", "01/01/90", key::kEnter, 1, 1, 0},
    {"ZeroMonthUnitsBuzzes", "11/01/90", "00\r", "01/01/90", key::kEnter, 2, 1, 0},
    {"SlashAtTheLastDigitBuzzes", "01/01/90", "<Right><Right><Right><Right><Right>/\r", "01/01/90",
     key::kEnter, 8, 1, 0},
    {"SlashAtTheYearIsIgnored", "01/01/90", "0101/\r", "01/01/90", key::kEnter, 7, 0, 0},
    {"LeftOnTheFirstDigitLeaves", "01/01/90", "<Left>", "01/01/90", key::kCtrlLeft, 1, 0, 0},
    {"RightOnTheLastDigitLeaves", "01/01/90", "<Right><Right><Right><Right><Right><Right>", "01/01/90",
     key::kCtrlRight, 8, 0, 0},
    {"BackspaceOnlyMovesBack", "01/01/90", "<Right><Right><BS><BS><Del>7\r", "07/01/90", key::kEnter, 4,
     0, 0},
    {"EscChecksAndLeaves", "01/01/90", "3<Esc>", "03/01/90", key::kEsc, 4, 0, 0},
};

class DateTyping : public EditorTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(DateTyping, BuildsTheDate) {
    const TypingCase& c = GetParam();
    Script(machine, c.keys);
    std::string date = c.start;
    EditDate(ui, date, kColumn, kRow);
    EXPECT_EQ(date, c.expected);
    EXPECT_EQ(ui.lastKey, c.lastKey);
    EXPECT_EQ(ui.screen.CursorColumn(), kColumn + c.cursorPos - 1);
    EXPECT_EQ(Buzzes(), c.buzzes);
    EXPECT_EQ(CountSounds(machine, IsAlertBeep), c.alerts);
    // A date counts as changed exactly when the final text differs from the start text.
    EXPECT_EQ(ui.fieldChanged, c.expected != c.start);
    EXPECT_EQ(Text(kColumn, kRow, 8), c.expected);
}

// Case names become test names, so each must be a unique identifier.
INSTANTIATE_TEST_SUITE_P(Keys, DateTyping, ::testing::ValuesIn(kTypingCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
    std::string date;
    // An empty list means the date passes every check.
    std::vector<std::string> messages;
};

TEST(DateCheckMessages, ReportEveryFailedCheckInOrder) {
    // 02/29/00 passes, so year 00 counts as a leap year; a day of 45 in September gives the 30-day
    // message, not a range message.
    const CheckCase cases[] = {
        {"02/29/92", {}},
        {"02/29/00", {}},
        {"12/31/99", {}},
        {"02/29/93", {"93 is not a leap year, February cannot have 29 days. Please re-enter."}},
        {"00/00/93", {kMonthMessage, kDayZeroMessage}},
        {"13/01/93", {kMonthMessage}},
        {"04/31/93", {" April cannot have more than 30 days. Please re-enter."}},
        {"11/30/93", {}},
        {"01/32/93", {" January cannot have more than 31 days. Please re-enter."}},
        {"12/00/93", {kDayZeroMessage}},
        // Texts that are not dates are checked as the digits they hold.
        {"", {kMonthMessage, kDayZeroMessage}},
        {"25/15/93", {kMonthMessage}},
        {"09/45/93", {" September cannot have more than 30 days. Please re-enter."}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(DateCheckMessages(c.date), c.messages);
    }
}

class DateEntryTest : public EditorTest {
protected:
    // Index of the first presented frame that held the text on the row, or -1.
    int FirstFrameWith(std::string_view text, int row) const {
        for (std::size_t i = 0; i < machine.frames.size(); ++i) {
            std::string line;
            // Frames are 80 cells per row, with rows counted from 1, so row 14 starts at cell (14
            // - 1) * 80 = 1040.
            for (int c = 0; c < 80; ++c)
                line.push_back(static_cast<char>(machine.frames[i][static_cast<std::size_t>((row - 1) * 80 + c)].ch));
            if (line.find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(DateEntryTest, FailedLeapYearIsReportedAndEditingRestartsAtTheMonth) {
    // Any key closes the message ('z'); the 3 then lands on the month.
    Script(machine, "022993\rz3\r");
    std::string date = "01/01/90";
    EditDate(ui, date, kColumn, kRow);
    // After the leap-year message editing restarts at the month, so the 3 makes it 03 and the date
    // 03/29/93 passes.
    EXPECT_EQ(date, "03/29/93");
    EXPECT_GE(FirstFrameWith("93 is not a leap year, February cannot have 29 days. Please re-enter.", 14), 0);
    EXPECT_EQ(CountSounds(machine, IsErrorSweep), 1);
    EXPECT_TRUE(ui.fieldChanged);
}

TEST_F(DateEntryTest, ZeroMonthAndDayGiveBothMessagesInTurn) {
    // The first Enter fails both checks; 'a' and 'b' close the two messages in turn, and 0101 then
    // fixes the month and day.
    Script(machine, "\rab0101\r");
    std::string date = "00/00/93";
    EditDate(ui, date, kColumn, kRow);
    EXPECT_EQ(date, "01/01/93");
    const int month = FirstFrameWith(kMonthMessage, 14);
    const int day = FirstFrameWith(kDayZeroMessage, 14);
    ASSERT_GE(month, 0);
    EXPECT_GT(day, month);
    // The message windows use frame style 4; the month message is 72 wide,
    // so its window starts at column 2.
    EXPECT_EQ(machine.frames[static_cast<std::size_t>(month)][12 * 80 + 1].ch, 0xD6);
    EXPECT_EQ(CountSounds(machine, IsErrorSweep), 2);
}

TEST_F(DateEntryTest, EnterOnAValidDateReturnsUnchanged) {
    ui.settings.attributes.edit = 0x70;
    ui.settings.attributes.field = 0x1E;
    machine.pause(std::chrono::milliseconds(1));
    Script(machine, "\r");
    std::string date = "12/25/93";
    EditDate(ui, date, kColumn, kRow);
    EXPECT_EQ(date, "12/25/93");
    EXPECT_FALSE(ui.fieldChanged);
    EXPECT_EQ(ui.lastKey, key::kEnter);
    // The presented frame shows the edit attribute over all eight cells, and the cell after it
    // keeps 0x07.
    EXPECT_EQ(machine.attrAt(kColumn, kRow), 0x70);
    EXPECT_EQ(machine.attrAt(kColumn + 7, kRow), 0x70);
    EXPECT_EQ(machine.attrAt(kColumn + 8, kRow), 0x07);
    // The UI's own screen holds the field attribute once editing ends.
    EXPECT_EQ(ui.screen.at(kColumn, kRow).attr, 0x1E);
    EXPECT_EQ(ui.screen.at(kColumn + 7, kRow).attr, 0x1E);
}

TEST_F(DateEntryTest, DamagedTextIsEditedAsADate) {
    // Read as 00/00/00: both checks fail until a date is typed.
    Script(machine, "\rab0203\r");
    std::string date = "garbage";
    EditDate(ui, date, kColumn, kRow);
    // The year stays 00, as read from the damaged text; only the month and day were typed.
    EXPECT_EQ(date, "02/03/00");
    EXPECT_TRUE(ui.fieldChanged);
}

TEST(TodayText, MonthDayAndTwoDigitYear) {
    platform::ScriptedPlatform machine;
    Ui ui{machine};
    const std::pair<platform::DateTime, std::string> cases[] = {
        {platform::DateTime{1992, 10, 23}, "10/23/92"},
        {platform::DateTime{2000, 1, 5}, "01/05/00"},
        {platform::DateTime{2024, 12, 31, 23, 59, 59}, "12/31/24"},
    };
    for (const auto& [now, expected] : cases) {
        SCOPED_TRACE(expected);
        machine.setNow(now);
        EXPECT_EQ(TodayText(ui), expected);
    }
}

}  // namespace
}  // namespace quorvane::ui
