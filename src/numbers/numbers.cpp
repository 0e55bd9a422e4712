#include "numbers/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "numbers/twelve_decimals.h"

namespace quorvane::numbers {

namespace {

constexpr std::uint64_t kTenBillion = 10'000'000'000;   // trillionths in a cent
constexpr std::uint64_t kOneBillion = 1'000'000'000;    // trillionths in a tenth of a cent
constexpr std::uint64_t kExactWholeLimit = std::uint64_t{1} << 53;

bool IsWholeNumber(double v) { return std::floor(v) == v; }

// The decimal number cents/100 as the nearest double, as reading its text
// would give it: the quotient of two exact doubles is rounded once, and
// past 2^53 cents (where cents is no longer exact) the text is read.
double CentsValue(std::uint64_t cents) {
    if (cents <= kExactWholeLimit) return static_cast<double>(cents) / 100.0;
    char text[32];
    char* end = std::to_chars(text, text + sizeof text - 3, cents).ptr;
    *end++ = 'e';
    *end++ = '-';
    *end++ = '2';
    double value = 0.0;
    std::from_chars(text, end, value);
    return value;
}

// The plain decimal text (digits, a point, digits) in text[0, length)
// rounded to `decimals` decimals by its next digit, halves up; a carry out
// of the first digit writes a '1' at text[-1] and moves text there.
void RoundDecimalText(char*& text, std::size_t& length, std::size_t point, int decimals) {
    const std::size_t next = point + 1 + static_cast<std::size_t>(decimals);
    const bool roundUp = next < length && text[next] >= '5';
    length = decimals > 0 ? next : point;
    if (!roundUp) return;
    for (std::size_t i = length; i-- > 0;) {
        if (text[i] == '.') continue;
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    *--text = '1';
    ++length;
}

constexpr std::uint64_t kPowersOfTen[13] = {1,
                                            10,
                                            100,
                                            1'000,
                                            10'000,
                                            100'000,
                                            1'000'000,
                                            10'000'000,
                                            100'000'000,
                                            1'000'000'000,
                                            10'000'000'000,
                                            100'000'000'000,
                                            1'000'000'000'000};

// A figure rounded to some decimals: its whole part, and the decimals as a
// whole number (2.675 with two decimals is 2 and 68).
struct RoundedFigure {
    std::uint64_t whole;
    std::uint64_t decimals;
};

// The twelve-decimal figure rounded to d decimals by the next digit of its
// text, halves up, as RoundDecimalText rounds the text itself.
RoundedFigure RoundTo(const TwelveDecimalParts& parts, int d) {
    const std::uint64_t unit = kPowersOfTen[12 - d];
    RoundedFigure figure{parts.whole, parts.trillionths / unit};
    if (unit > 1 && parts.trillionths % unit >= unit / 2 && ++figure.decimals == kPowersOfTen[d]) {
        figure.decimals = 0;
        ++figure.whole;
    }
    return figure;
}

// Writes the whole digits of `text` (those before `digits`) grouped by
// threes with commas, ending just before `end`; returns the first.
char* WriteGroupedDigits(const char* text, std::size_t digits, char* end) {
    for (std::size_t written = 0; written < digits; ++written) {
        if (written > 0 && written % 3 == 0) *--end = ',';
        *--end = text[digits - 1 - written];
    }
    return end;
}

// Writes "1,234.57" for the figure with d decimals, ending just before
// `end`; returns the first character.
char* WriteRoundedFigure(RoundedFigure figure, int d, char* end) {
    for (int i = 0; i < d; ++i) {
        *--end = static_cast<char>('0' + figure.decimals % 10);
        figure.decimals /= 10;
    }
    if (d > 0) *--end = '.';
    for (int written = 0; written == 0 || figure.whole > 0; ++written) {
        if (written > 0 && written % 3 == 0) *--end = ',';
        *--end = static_cast<char>('0' + figure.whole % 10);
        figure.whole /= 10;
    }
    return end;
}

// The same for magnitudes of 2^63 and more, from their written text.
char* WriteLargeFigure(double magnitude, int d, char* end) {
    char buffer[kTwelveDecimalsCapacity + 1];
    char* text = buffer + 1;  // room for a carry's new first digit
    std::size_t length = WriteTwelveDecimals(magnitude, text);
    const std::size_t wholeDigits = length - 13;
    RoundDecimalText(text, length, wholeDigits, d);
    const std::size_t digits = wholeDigits + (text == buffer ? 1 : 0);
    const std::size_t decimals = length - digits;
    end -= decimals;
    std::copy(text + digits, text + length, end);
    return WriteGroupedDigits(text, digits, end);
}

}  // namespace

std::string FormatNumber(double x, int w, int d) {
    d = d < 0 ? 0 : (d > 12 ? 12 : d);
    if (!std::isfinite(x)) {  // only damaged data gets here; show it as unknown
        std::string text = "*";
        if (w > 1) text.insert(0, static_cast<std::size_t>(w - 1), ' ');
        return text;
    }
    // The figure is written from its last digit backwards, in front of the
    // padding that its width leaves.
    char buffer[kTwelveDecimalsCapacity + kTwelveDecimalsCapacity / 3 + 4];
    char* const end = buffer + sizeof buffer;
    char* first = nullptr;
    bool nonZero = true;  // from 2^63 on
    if (const auto parts = SplitTwelveDecimals(std::fabs(x))) {
        const RoundedFigure figure = RoundTo(*parts, d);
        nonZero = figure.whole > 0 || figure.decimals > 0;
        first = WriteRoundedFigure(figure, d, end);
    } else {
        first = WriteLargeFigure(std::fabs(x), d, end);
    }
    const bool negative = x < 0 && nonZero;
    if (negative) *--first = '-';
    const auto width = static_cast<std::size_t>(end - first);
    std::string out;
    if (static_cast<int>(width) < w) {
        out.reserve(static_cast<std::size_t>(w));
        out.append(static_cast<std::size_t>(w) - width, ' ');
    }
    out.append(first, width);
    return out;
}

double RoundCents(double x) {
    // Beyond 1e15 a double holds no cents to round (and NaN or infinity has
    // none at all): the value stands as it is.
    if (!(std::fabs(x) < 1e15)) return x;
    // Decided by the value's twelve-decimal text: its cents as written,
    // then a cent more when the third decimal is 5 or more.
    const TwelveDecimalParts parts = *SplitTwelveDecimals(std::fabs(x));
    double v = CentsValue(parts.whole * 100 + parts.trillionths / kTenBillion);
    if ((parts.trillionths / kOneBillion) % 10 >= 5) v += 0.01;
    return x < 0 ? -v : v;
}

double Power(double x, double y) {
    if (x == 0.0) return y == 0.0 ? 1.0 : 0.0;
    if (y == 0.0) return 1.0;
    if (y == 1.0) return x;
    const double e = std::exp(y * std::log(std::fabs(x)));
    if (x > 0.0) return e;
    if (std::fabs(y) > 0.5) return IsWholeNumber(y / 2.0) ? e : -e;
    // 0 < |y| <= 0.5: the first of 2y, 4y, 6y, ... whose magnitude reaches 1.
    // The search is bounded; exponents that small never occur in the program.
    double z = 2.0 * y;
    for (int k = 2; std::fabs(z) < 1.0 && k < 1000000; ++k) z = 2.0 * k * y;
    return IsWholeNumber(z) ? 1.0 : -e;
}

double Max(double a, double b) { return b > a ? b : a; }
double Min(double a, double b) { return b < a ? b : a; }

std::string StringOfChar(char c, int n) {
    return n > 0 ? std::string(static_cast<std::size_t>(n), c) : std::string();
}

std::string PadRight(std::string_view s, int n) {
    std::string out;
    out.reserve(std::max(s.size(), static_cast<std::size_t>(n > 0 ? n : 0)));
    out.append(s);
    if (static_cast<int>(out.size()) < n) out.append(static_cast<std::size_t>(n) - out.size(), ' ');
    return out;
}

std::string TrimRight(std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

std::string Trim(std::string_view s) {
    const std::string right = TrimRight(s);
    const std::size_t start = right.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : right.substr(start);
}

std::string Centre(std::string_view s, int n) {
    const int length = static_cast<int>(s.size());
    if (length >= n) return std::string(s);
    std::string out(static_cast<std::size_t>(n), ' ');
    out.replace(static_cast<std::size_t>((n - length) / 2), s.size(), s);
    return out;
}

}  // namespace quorvane::numbers
