// Text, whole-number and decimal fields on top of the line editor: each
// turns its value into the text to edit, reads the edited text back and
// shows the value as the screen keeps it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "numbers/numbers.h"
#include "ui/editor.h"

namespace quorvane::ui {

using numbers::FormatNumber;
using numbers::Power;
using numbers::TrimRight;

namespace {

KeySet Digits() { return KeySet::Range('0', '9'); }

// The value's text with `decimals` digits after the point, no leading spaces.
std::string FixedText(double x, int decimals) {
    if (x == 0.0) x = 0.0;  // no "-0.00" for a negative zero
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
    return buffer;
}

// 1234.50 -> 1234.5, 100.00 -> 100, 0.00 -> 0: the zeros are shown again by
// the line editor's point rules once the user types.
std::string WithoutTrailingZeros(std::string text) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

bool IsNegative(const std::string& text) { return !text.empty() && text.front() == '-'; }

// The whole number the digits of the text spell, ignoring every other
// character; held at the ends of the 16-bit range instead of wrapping.
std::int16_t ReadInteger(const std::string& text) {
    constexpr long kLimit = 32768;
    long value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') value = std::min(value * 10 + (c - '0'), kLimit);
    if (IsNegative(text)) value = -value;
    value = std::clamp<long>(value, std::numeric_limits<std::int16_t>::min(),
                             std::numeric_limits<std::int16_t>::max());
    return static_cast<std::int16_t>(value);
}

// The magnitude the digits and the point of the text spell; 0 when they
// spell none.
double ReadMagnitude(const std::string& text) {
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.') kept.push_back(c);
    char* end = nullptr;
    const double value = std::strtod(kept.c_str(), &end);
    return end == kept.c_str() ? 0.0 : value;
}

}  // namespace

KeySet IntegerChars() { return Digits() + KeySet{',', '-'}; }

KeySet RealChars(int decimals) {
    KeySet chars = IntegerChars();
    if (decimals > 0) chars.add('.');
    return chars;
}

void ShowFieldValue(Ui& ui, std::string_view text, int column, int row, int width) {
    ui.screen.WriteTextAttr(std::string(static_cast<std::size_t>(std::max(width, 0)), ' '), column,
                            row, ui.settings.attributes.screen);
    ui.screen.WriteTextAttr(text, column, row, ui.settings.attributes.field);
}

void EditText(Ui& ui, std::string& s, int column, int row, int length) {
    ui.fieldChanged = false;
    const std::string remembered = s;
    EditLine(ui, s, ui.alphaChars,
             LineField{column, row, length, 0, 0, false, ui.settings.eraseAlphaFields});
    s = TrimRight(s);
    ShowFieldValue(ui, s, column, row, length);
    ui.fieldChanged = s != remembered;
}

void EditInteger(Ui& ui, std::int16_t& n, int column, int row, int width, bool negativeAllowed) {
    ui.fieldChanged = false;
    const std::int16_t remembered = n;
    std::string text = std::to_string(n);
    const int extra = (static_cast<int>(text.size()) - 1) / 3;
    EditLine(ui, text, IntegerChars(),
             LineField{column, row, width, 0, extra, negativeAllowed, ui.settings.eraseNumericFields});
    n = ReadInteger(text);
    ShowFieldValue(ui, FormatNumber(n, 1, 0), column, row, width + extra);
    ui.fieldChanged = n != remembered;
}

void EditReal(Ui& ui, double& x, int column, int row, int width, int decimals,
              bool negativeAllowed) {
    ui.fieldChanged = false;
    const double remembered = x;
    std::string text = FixedText(x, decimals);
    const int extra = (static_cast<int>(text.size()) - decimals - 1) / 3;
    if (decimals > 0) text = WithoutTrailingZeros(text);
    EditLine(ui, text, RealChars(decimals),
             LineField{column, row, width, decimals, extra, negativeAllowed,
                       ui.settings.eraseNumericFields});
    x = ReadMagnitude(text);
    // Integer digits beyond the field's room shift the value right by whole
    // decimal places rather than being taken at face value.
    const double limit = Power(10.0, width - decimals - 1);
    while (x > limit) x /= 10.0;
    if (IsNegative(text)) x = -x;
    ShowFieldValue(ui, FormatNumber(x, decimals + 1, decimals), column, row, width + extra);
    ui.fieldChanged = x != remembered;
}

}  // namespace quorvane::ui
