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

}  // namespace

std::string FormatNumber(double x, int w, int d) {
    d = d < 0 ? 0 : (d > 12 ? 12 : d);
    if (!std::isfinite(x)) {  // only damaged data gets here; show it as unknown
        std::string text = "*";
        if (w > 1) text.insert(0, static_cast<std::size_t>(w - 1), ' ');
        return text;
    }
    char buffer[kTwelveDecimalsCapacity + 1];
    char* text = buffer + 1;  // room for a carry's new first digit
    std::size_t length = WriteTwelveDecimals(std::fabs(x), text);
    const std::size_t wholeDigits = length - 13;
    RoundDecimalText(text, length, wholeDigits, d);
    const std::size_t digits = wholeDigits + (text == buffer ? 1 : 0);
    const std::string_view figure(text, length);
    const bool negative = x < 0 && figure.find_first_not_of("0.") != std::string_view::npos;
    const std::size_t width = (negative ? 1 : 0) + length + (digits - 1) / 3;
    std::string out;
    out.reserve(std::max(width, static_cast<std::size_t>(w > 0 ? w : 0)));
    if (static_cast<int>(width) < w) out.append(static_cast<std::size_t>(w) - width, ' ');
    if (negative) out += '-';
    for (std::size_t i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0) out += ',';
        out += text[i];
    }
    out.append(figure.substr(digits));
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
    std::string out(s);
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
    const int before = (n - length) / 2;
    return PadRight(StringOfChar(' ', before) + std::string(s), n);
}

}  // namespace quorvane::numbers
