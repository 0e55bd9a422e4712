/*
 * Tests the number and text field editors: EditReal for doubles with a width and a decimal count,
 * EditInteger for 16-bit integers, and EditText for strings. Each test scripts keys, edits a
 * value, then checks the stored value, the cells Text reads back, the changed flag and the
 * attributes. Finished fields show thousands separators, but while a field is edited the last
 * presented frame shows the bare digits. The parameterised tables cover the point,
 * erase-on-first-key settings, emptied fields, minus signs and limits on 16-bit values.
 */
#include <gtest/gtest.h>

#include "editor_test_keys.h"
#include "ui/editor.h"

namespace quorvane::ui {
namespace {

using namespace quorvane::ui::testing;

constexpr int kColumn = 11;
constexpr int kRow = 5;

struct RealCase {
    const char* name;
    double start;
    int width, decimals;
    bool negativeAllowed, erase;
    const char* keys;
    double expected;
    // Can be longer than the width, since separators are added: width 9 shows 123456 as the ten
    // cells "123,456.00".
    std::string shown;  // the field's cells afterwards
    bool changed;
};

void PrintTo(const RealCase& c, std::ostream* os) { *os << c.name; }

// Width 7 with 4 decimals leaves two digits before the point, so of "150" only 15 is kept, and
// "15.0000" fills all seven cells.
const RealCase kRealCases[] = {
    {"TypedWithPoint", 0, 9, 2, false, false, "12.3\r", 12.3, "12.30    ", true},
    {"FullIntegerPartGetsThePoint", 0, 9, 2, false, false, "123456\r", 123456, "123,456.00", true},
    {"IntegerPartBeyondTheFieldShifts", 0, 7, 4, false, false, "150\r", 15, "15.0000", true},
    {"DeletedPointDoesNotMultiply", 1234.56, 7, 2, false, false, "<Right><Right><Right><Right><Del>\r",
     1234.56, "1,234.56 ", false},
    {"EnterKeepsTheValue", 1234.5, 9, 2, false, false, "\r", 1234.5, "1,234.50  ", false},
    {"FirstDigitErases", 1234.5, 9, 2, false, true, "5\r", 5, "5.00      ", true},
    {"MovingFirstKeepsTheDigits", 1234.5, 9, 2, false, true, "<End>5\r", 1234.55, "1,234.55  ", true},
    {"EmptiedFieldIsZero", 12.5, 9, 2, false, false, "<Del><Del><Del><Del>\r", 0, "0.00      ", true},
    {"MinusMakesItNegative", 0, 9, 2, true, false, "-5\r", -5, "-5.00     ", true},
    {"WholeNumberField", 0, 5, 0, false, false, "1,234\r", 1234, "1,234", true},
};

class RealFieldCases : public EditorTest, public ::testing::WithParamInterface<RealCase> {};

TEST_P(RealFieldCases, StoresAndShowsTheValue) {
    const RealCase& c = GetParam();
    ui.settings.eraseNumericFields = c.erase;
    ui.settings.attributes.field = 0x1E;
    Script(machine, c.keys);
    double x = c.start;
    EditReal(ui, x, kColumn, kRow, c.width, c.decimals, c.negativeAllowed);
    // A tolerance is used because the typed decimals are stored as doubles.
    EXPECT_NEAR(x, c.expected, 1e-9);
    EXPECT_EQ(Text(kColumn, kRow, static_cast<int>(c.shown.size())), c.shown);
    EXPECT_EQ(ui.fieldChanged, c.changed);
    // Every case ends with Enter.
    EXPECT_EQ(ui.lastKey, key::kEnter);
    EXPECT_EQ(ui.screen.at(kColumn, kRow).attr, 0x1E);
}

INSTANTIATE_TEST_SUITE_P(Keys, RealFieldCases, ::testing::ValuesIn(kRealCases),
                         [](const auto& info) { return std::string(info.param.name); });

using NumberFieldTest = EditorTest;

TEST_F(NumberFieldTest, TypingShowsThePointAndPutsTheCursorOnTheFirstDecimal) {
    Script(machine, "123456\r");
    double x = 0;
    EditReal(ui, x, kColumn, kRow, 9, 2, false);
    // The last frame is the one shown while Enter was awaited.
    EXPECT_EQ(machine.rowText(kRow).substr(kColumn - 1, 9), "123456.00");
    // Six digits and the point take cells 1 to 7, so the cursor sits on cell 8, the first decimal,
    // at kColumn + 7.
    EXPECT_EQ(machine.cursorColumn(), kColumn + 7);
}

TEST_F(NumberFieldTest, EditingStartsFromTheValueWithoutTrailingZeros) {
    machine.pause(std::chrono::milliseconds(1));
    Script(machine, "\r");
    double x = 1234.5;
    // Eleven cells are checked so that the blanked separator and trailing cells are included.
    EditReal(ui, x, kColumn, kRow, 9, 2, false);
    // The old value took 1,234.50: the separator cell is blanked too.
    EXPECT_EQ(machine.rowText(kRow).substr(kColumn - 1, 11), "1234.5     ");
}

struct IntegerCase {
    const char* name;
    std::int16_t start;
    int width;
    bool negativeAllowed;
    const char* keys;
    std::int16_t expected;
    std::string shown;
    bool changed;
};

void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.name; }

// With width 4, Enter still shows 1234 as the five cells "1,234".
const IntegerCase kIntegerCases[] = {
    {"SeparatorsAreIgnored", 0, 5, false, "1,234\r", 1234, "1,234", true},
    {"EmptiedFieldIsZero", 42, 5, false, "<Del><Del>\r", 0, "0    ", true},
    {"EnterKeepsTheValue", 1234, 4, false, "\r", 1234, "1,234", false},
    {"MinusMakesItNegative", 7, 5, true, "-\r", -7, "-7   ", true},
    // Values beyond the 16-bit range are held at its ends, never wrapped.
    {"TooLargeIsHeldAtTheTop", 0, 6, false, "99999\r", 32767, "32,767", true},
    {"TooSmallIsHeldAtTheBottom", 0, 6, true, "-99999\r", -32768, "-32,768", true},
};

class IntegerFieldCases : public EditorTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(IntegerFieldCases, StoresAndShowsTheValue) {
    const IntegerCase& c = GetParam();
    Script(machine, c.keys);
    std::int16_t n = c.start;
    EditInteger(ui, n, kColumn, kRow, c.width, c.negativeAllowed);
    EXPECT_EQ(n, c.expected);
    // The stored value is checked before the cells Text reads back, which may be wider than the
    // width.
    EXPECT_EQ(Text(kColumn, kRow, static_cast<int>(c.shown.size())), c.shown);
    EXPECT_EQ(ui.fieldChanged, c.changed);
}

INSTANTIATE_TEST_SUITE_P(Keys, IntegerFieldCases, ::testing::ValuesIn(kIntegerCases),
                         [](const auto& info) { return std::string(info.param.name); });

using TextFieldTest = EditorTest;

TEST_F(TextFieldTest, TrailingSpacesAreDroppedAndTheValueShownInTheFieldAttribute) {
    ui.settings.attributes.field = 0x1E;
    ui.settings.attributes.screen = 0x17;
    Script(machine, "<End>  \r");
    std::string s = "abc";
    EditText(ui, s, kColumn, kRow, 10);
    // Spaces added at the end are dropped, so the value matches the start and is not marked
    // changed.
    EXPECT_EQ(s, "abc");
    EXPECT_FALSE(ui.fieldChanged);
    EXPECT_EQ(Text(kColumn, kRow, 10), "abc       ");
    // Only the cells holding text get the field attribute; from the fourth cell on, the screen
    // attribute is kept.
    EXPECT_EQ(ui.screen.at(kColumn + 2, kRow).attr, 0x1E);
    EXPECT_EQ(ui.screen.at(kColumn + 3, kRow).attr, 0x17);
}

TEST_F(TextFieldTest, EraseAlphaFieldsMakesTheFirstCharacterReplaceTheText) {
    ui.settings.eraseAlphaFields = true;
    Script(machine, "Jo\r");
    std::string s = "Smith";
    EditText(ui, s, kColumn, kRow, 10);
    // The first typed character replaces the whole of "Smith", so only "Jo" is left.
    EXPECT_EQ(s, "Jo");
    EXPECT_TRUE(ui.fieldChanged);
    EXPECT_EQ(Text(kColumn, kRow, 6), "Jo    ");
}

TEST_F(TextFieldTest, CharactersOutsideAlphaCharsAreRefused) {
    Script(machine, "a~b\r");
    std::string s;
    EditText(ui, s, kColumn, kRow, 10);
    // The '~' is refused with one buzz and typing goes on, so the field keeps "ab".
    EXPECT_EQ(s, "ab");
    EXPECT_EQ(Buzzes(), 1);
}

}  // namespace
}  // namespace quorvane::ui
