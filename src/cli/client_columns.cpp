/*
 * Describes every exported field as a ClientColumn: a read function that turns the field into
 * text, and a write function that parses a text, stores it only when valid and otherwise returns
 * the reason. The builder templates pair a getter and a setter lambda with one of the parsers
 * (text, amount, whole number, Y/N). ClientColumns and DebtColumns build their lists once, on
 * first call, in export order. The export reads through these columns and the import writes
 * through them, so a text that is read out parses back to the same stored value. The remaining
 * functions name characters that code page 437 cannot hold and write the shortest decimal text for
 * a six-byte real.
 */
#include "cli/client_columns.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/binary.h"
#include "ui/date_entry.h"

namespace quorvane::cli {

namespace {

using illustration::Illustration;
using Reason = std::optional<std::string>;

// 2^127: the six-byte real's exponent byte holds powers of two up to 2^126.
const double kLargestReal = std::ldexp(1.0, 127);

// An empty view passes, so callers check emptiness themselves.
bool DigitsOnly(std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; }

// Digits with an optional point and fraction, then an optional exponent
// (the export writes one only for values that need it).
bool IsDecimalText(const std::string& text) {
    // Splits at the exponent, then splits the mantissa at the point. "12.50", ".5" and "3e7" pass;
    // "5.", ".", "-1" and "1,5" fail, since no sign may precede the digits and a point needs a
    // fraction. For "1.5e-3" the power "-3" loses its sign and "3" is checked.
    const std::size_t exponent = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, exponent);
    const std::size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || !DigitsOnly(whole) || !DigitsOnly(fraction) ||
        (point != std::string::npos && fraction.empty()))
        return false;
    if (exponent == std::string::npos) return true;
    std::string power = text.substr(exponent + 1);
    if (!power.empty() && (power[0] == '+' || power[0] == '-')) power.erase(0, 1);
    return !power.empty() && DigitsOnly(power);
}

// Any amount the record's six-byte real holds, however many decimals: the
// stored real is the one nearest to the text, so the export's texts come
// back byte for byte. Negative amounts are refused; no field takes one.
std::optional<double> ParseAmount(const std::string& text, Reason& reason) {
    if (!IsDecimalText(text)) {
        reason = "\"" + text + "\" is not a number of the form 123.45";
        return std::nullopt;
    }
    // The text is already checked, so strtod reads all of it; an exponent too large for a double
    // gives infinity, which the next test refuses along with anything from 2^127 up.
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value) || value >= kLargestReal) {
        reason = "\"" + text + "\" is larger than the record can hold";
        return std::nullopt;
    }
    return value;
}

std::optional<std::int16_t> ParseWhole(const std::string& text, int least, int most, Reason& reason) {
    int value = 0;
    // from_chars accepts a leading minus but not a plus, and sets an error for values outside int,
    // so "+5", "7x" and "99999999999" all fail. The range check keeps the result inside the int16
    // the record stores, since every range in the column lists lies within it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
        reason = "\"" + text + "\" is not a whole number from " + std::to_string(least) + " to " + std::to_string(most);
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

std::optional<bool> ParseYesNo(const std::string& text, Reason& reason) {
    // Only a single Y or N in either case is accepted; "yes" is refused.
    if (text == "Y" || text == "y") return true;
    if (text == "N" || text == "n") return false;
    reason = "\"" + text + "\" is not Y or N";
    return std::nullopt;
}

std::optional<std::string> ParseText(const std::string& text, std::size_t longest, bool required, Reason& reason) {
    // Checks run in this order: a code-page form, then the length, then emptiness. The length
    // counts code-page bytes, one per character, so "é", two UTF-8 bytes, counts as one.
    const auto bytes = platform::cp437::FromUtf8(text);
    if (!bytes) {
        const auto at = FirstUnshownCharacter(text);
        // The reason carries no field name; the caller puts the column name in front.
        reason = at ? UnshownCharacterReason(text, *at) : "is not UTF-8 text";
        return std::nullopt;
    }
    if (bytes->size() > longest) {
        reason = "is longer than the " + std::to_string(longest) + " characters the record holds";
        return std::nullopt;
    }
    if (required && bytes->empty()) {
        reason = "is empty";
        return std::nullopt;
    }
    return bytes;
}

std::string YesNo(bool yes) { return yes ? "Y" : "N"; }

// Column builders: the getter and setter of a field and the screen's rule.
template <typename Get, typename Set>
ClientColumn TextColumn(const char* name, std::size_t longest, bool required, Get get, Set set) {
    // The write lambda copies get, set and the limits by value because it outlives this call
    // inside std::function. It stores only when the parse succeeded and returns the reason, or
    // nothing on success.
    return {name, ColumnKind::Text, [get](const Illustration& c, int row) { return platform::cp437::ToUtf8(get(c, row)); },
            [=](Illustration& c, int row, const std::string& text) -> Reason {
                Reason reason;
                if (const auto bytes = ParseText(text, longest, required, reason)) set(c, row, *bytes);
                return reason;
            }};
}

template <typename Get, typename Set>
ClientColumn AmountColumn(const char* name, Get get, Set set) {
    // Reads through RealText, so the export writes the shortest text that ParseAmount turns back
    // into the same stored real.
    return {name, ColumnKind::Number, [get](const Illustration& c, int row) { return RealText(get(c, row)); },
            [=](Illustration& c, int row, const std::string& text) -> Reason {
                Reason reason;
                if (const auto value = ParseAmount(text, reason)) set(c, row, *value);
                return reason;
            }};
}

template <typename Get, typename Set>
ClientColumn WholeColumn(const char* name, int least, int most, Get get, Set set) {
    return {name, ColumnKind::Number, [get](const Illustration& c, int row) { return std::to_string(get(c, row)); },
            [=](Illustration& c, int row, const std::string& text) -> Reason {
                Reason reason;
                if (const auto value = ParseWhole(text, least, most, reason)) set(c, row, *value);
                return reason;
            }};
}

template <typename Get, typename Set>
ClientColumn YesNoColumn(const char* name, Get get, Set set) {
    return {name, ColumnKind::YesNo, [get](const Illustration& c, int row) { return YesNo(get(c, row)); },
            [=](Illustration& c, int row, const std::string& text) -> Reason {
                Reason reason;
                if (const auto value = ParseYesNo(text, reason)) set(c, row, *value);
                return reason;
            }};
}

// Checks the MM/DD/YY shape first: eight characters with slashes at positions 2 and 5. So "1/2/24"
// and "01/02/2024" are refused before the calendar checks of DateCheckMessages, of which only the
// first fault is reported.
ClientColumn StartDateColumn() {
    return {"start_date", ColumnKind::Text, [](const Illustration& c, int) { return platform::cp437::ToUtf8(c.StartDate()); },
            [](Illustration& c, int, const std::string& text) -> Reason {
                const bool shaped = text.size() == 8 && text[2] == '/' && text[5] == '/' &&
                                    text.find_first_not_of("0123456789/") == std::string::npos;
                if (!shaped) return "\"" + text + "\" is not a date MM/DD/YY";
                const auto faults = ui::DateCheckMessages(text);
                if (!faults.empty()) return "\"" + text + "\" is not a date: " + faults.front();
                c.SetStartDate(text);
                return std::nullopt;
            }};
}

}  // namespace

// Guesses each sequence length from its lead byte (4 from 0xF0, 3 from 0xE0, 2 from 0xC0, else 1)
// and converts every sequence on its own; the first that fails gives its byte offset. A stray
// continuation byte is taken as one byte, and substr shortens a sequence cut off at the end.
std::optional<std::size_t> FirstUnshownCharacter(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        if (!platform::cp437::FromUtf8(text.substr(at, length))) return at;
        at += length;
    }
    return std::nullopt;
}

std::string UnshownCharacterReason(std::string_view text, std::size_t at) {
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
    const std::string character(text.substr(at, length));
    char32_t code = static_cast<unsigned char>(character[0]);
    if (length > 1) {
        // Keeps the lead byte's payload bits and appends six bits for each continuation byte.
        // Example: E2 82 AC gives 0xE2 & 0x0F = 0x2, then 0x82, then 0x20AC, written "U+20AC".
        code &= 0xFFu >> (length + 1);
        for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    }
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
    const bool control = code < 0x20 || code == 0x7F;
    return std::string(control ? "the control character " : "the character \"" + character + "\" ") + "(" +
           number + ") has no form in code page 437, the character set of the program's screen and files";
}

std::string RealText(double value) {
    // Tries 0 to 12 decimals and keeps the first text that encodes to the same six-byte real as
    // value. Example: a value stored from "0.1" gives "0" at 0 decimals, which encodes
    // differently, then "0.1", which matches. When no fixed text within 12 decimals matches, %.17g
    // is used, and its exponent form is one that IsDecimalText accepts.
    const auto stored = binary::encodeReal48(value);
    // Below 2^127 the integer part has at most 39 digits, so even 12 decimals fit in 64 bytes.
    char text[64];
    for (int decimals = 0; decimals <= 12; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (binary::encodeReal48(std::strtod(text, nullptr)) == stored) return text;
    }
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

const std::vector<ClientColumn>& ClientColumns() {
    // Built once on first call. The order is the export order and the CSV header order, and the
    // importer finds each field by its position here. Every column in this list ignores the row,
    // and none of its texts is required, so an empty title or name is stored as given.
    static const std::vector<ClientColumn> columns{
        TextColumn(
            "tag", illustration::kRecordTagLength, false, [](const Illustration& c, int) { return c.RecordTag(); },
            [](Illustration& c, int, const std::string& v) { c.SetRecordTag(v); }),
        TextColumn(
            "title", illustration::kTitleLength, false, [](const Illustration& c, int) { return c.Title(); },
            [](Illustration& c, int, const std::string& v) { c.SetTitle(v); }),
        TextColumn(
            "produced_for", illustration::kPersonNameLength, false, [](const Illustration& c, int) { return c.ProducedFor(); },
            [](Illustration& c, int, const std::string& v) { c.SetProducedFor(v); }),
        TextColumn(
            "produced_by", illustration::kPersonNameLength, false, [](const Illustration& c, int) { return c.ProducedBy(); },
            [](Illustration& c, int, const std::string& v) { c.SetProducedBy(v); }),
        StartDateColumn(),
        WholeColumn(
            "debt_reduction_type", 1, 2, [](const Illustration& c, int) { return c.DebtReductionType(); },
            [](Illustration& c, int, std::int16_t v) { c.SetDebtReductionType(v); }),
        YesNoColumn(
            "use_minimum_payment", [](const Illustration& c, int) { return c.UseMinimumPayment(); },
            [](Illustration& c, int, bool v) { c.SetUseMinimumPayment(v); }),
        AmountColumn(
            "extra_payment", [](const Illustration& c, int) { return c.ExtraPayment(); },
            [](Illustration& c, int, double v) { c.SetExtraPayment(v); }),
        WholeColumn(
            "consolidate_method", 1, 3, [](const Illustration& c, int) { return c.ConsolidateMethod(); },
            [](Illustration& c, int, std::int16_t v) { c.SetConsolidateMethod(v); }),
        WholeColumn(
            "months_in_loan", 0, 360, [](const Illustration& c, int) { return c.MonthsInLoan(); },
            [](Illustration& c, int, std::int16_t v) { c.SetMonthsInLoan(v); }),
        AmountColumn(
            "payment_amount", [](const Illustration& c, int) { return c.PaymentAmount(); },
            [](Illustration& c, int, double v) { c.SetPaymentAmount(v); }),
        AmountColumn(
            "new_effective_rate", [](const Illustration& c, int) { return c.NewEffectiveRate(); },
            [](Illustration& c, int, double v) { c.SetNewEffectiveRate(v); }),
        WholeColumn(
            "priority_method", 1, 10, [](const Illustration& c, int) { return c.PriorityMethod(); },
            [](Illustration& c, int, std::int16_t v) { c.SetPriorityMethod(v); }),
        YesNoColumn(
            "cumulative_values", [](const Illustration& c, int) { return c.CumulativeValues(); },
            [](Illustration& c, int, bool v) { c.SetCumulativeValues(v); }),
        YesNoColumn(
            "dollar_values", [](const Illustration& c, int) { return c.DollarValues(); },
            [](Illustration& c, int, bool v) { c.SetDollarValues(v); }),
        WholeColumn(
            "yearly_basis", 1, 2, [](const Illustration& c, int) { return c.YearlyBasis(); },
            [](Illustration& c, int, std::int16_t v) { c.SetYearlyBasis(v); }),
        WholeColumn(
            "print_destination", 1, 4, [](const Illustration& c, int) { return c.PrintDestination(); },
            [](Illustration& c, int, std::int16_t v) { c.SetPrintDestination(v); }),
        WholeColumn(
            "date_format", 1, 18, [](const Illustration& c, int) { return c.DateFormat(); },
            [](Illustration& c, int, std::int16_t v) { c.SetDateFormat(v); }),
        WholeColumn(
            "pages_to_print", 1, 3, [](const Illustration& c, int) { return c.PagesToPrint(); },
            [](Illustration& c, int, std::int16_t v) { c.SetPagesToPrint(v); }),
        YesNoColumn(
            "dates_on_all_pages", [](const Illustration& c, int) { return c.DatesOnAllPages(); },
            [](Illustration& c, int, bool v) { c.SetDatesOnAllPages(v); }),
    };
    return columns;
}

const std::vector<ClientColumn>& DebtColumns() {
    // The callers pass rows 1 to kMaxDebts. debt_name is required, so a debt row with an empty
    // name is refused; payoff_priority takes 0 to 99.
    static const std::vector<ClientColumn> columns{
        TextColumn(
            "debt_name", illustration::kDebtNameLength, true, [](const Illustration& c, int row) { return c.DebtName(row); },
            [](Illustration& c, int row, const std::string& v) { c.SetDebtName(row, v); }),
        AmountColumn(
            "minimum_payment", [](const Illustration& c, int row) { return c.MinimumPayment(row); },
            [](Illustration& c, int row, double v) { c.SetMinimumPayment(row, v); }),
        AmountColumn(
            "current_payment", [](const Illustration& c, int row) { return c.CurrentPayment(row); },
            [](Illustration& c, int row, double v) { c.SetCurrentPayment(row, v); }),
        AmountColumn(
            "current_balance", [](const Illustration& c, int row) { return c.CurrentBalance(row); },
            [](Illustration& c, int row, double v) { c.SetCurrentBalance(row, v); }),
        AmountColumn(
            "effective_interest_rate",
            [](const Illustration& c, int row) { return c.EffectiveInterestRate(row); },
            [](Illustration& c, int row, double v) { c.SetEffectiveInterestRate(row, v); }),
        WholeColumn(
            "payoff_priority", 0, 99, [](const Illustration& c, int row) { return c.PayoffPriority(row); },
            [](Illustration& c, int row, std::int16_t v) { c.SetPayoffPriority(row, v); }),
    };
    return columns;
}

}  // namespace quorvane::cli
