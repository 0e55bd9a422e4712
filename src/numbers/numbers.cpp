#include "numbers/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorvane::numbers {

namespace {

// |x| written with twelve decimals, the text from which both the cent
// rounding and the displayed figures are decided.
std::string TwelveDecimals(double magnitude) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.12f", magnitude);
    return buffer;
}

// Rounds a plain decimal text (digits, one point) to d decimals, halves up.
std::string RoundDecimalText(std::string text, int d) {
    const std::size_t point = text.find('.');
    const std::size_t keep = d > 0 ? point + 1 + static_cast<std::size_t>(d) : point;
    const bool roundUp = keep + (d > 0 ? 0 : 1) < text.size() &&
                         text[d > 0 ? keep : point + 1] >= '5';
    text.resize(keep);
    if (roundUp) {
        int i = static_cast<int>(text.size()) - 1;
        for (; i >= 0; --i) {
            if (text[static_cast<std::size_t>(i)] == '.') continue;
            if (text[static_cast<std::size_t>(i)] == '9') {
                text[static_cast<std::size_t>(i)] = '0';
                continue;
            }
            ++text[static_cast<std::size_t>(i)];
            break;
        }
        if (i < 0) text.insert(text.begin(), '1');
    }
    return text;
}

bool IsWholeNumber(double v) { return std::floor(v) == v; }

}  // namespace

std::string FormatNumber(double x, int w, int d) {
    d = d < 0 ? 0 : (d > 12 ? 12 : d);
    if (!std::isfinite(x)) {  // only damaged data gets here; show it as unknown
        std::string text = "*";
        if (w > 1) text.insert(0, static_cast<std::size_t>(w - 1), ' ');
        return text;
    }
    std::string text = RoundDecimalText(TwelveDecimals(std::fabs(x)), d);
    const bool allZero = text.find_first_not_of("0.") == std::string::npos;
    if (x < 0 && !allZero) text.insert(text.begin(), '-');
    std::size_t p = d > 0 ? static_cast<std::size_t>(d) + 4 : 3;
    while (text.size() > p) {
        text.insert(text.size() - p, 1, ',');
        p += 4;
    }
    if (x < 0 && text.size() > 1 && text[1] == ',') text.erase(1, 1);
    if (static_cast<int>(text.size()) < w) text.insert(0, static_cast<std::size_t>(w) - text.size(), ' ');
    return text;
}

double RoundCents(double x) {
    // Beyond 1e15 a double holds no cents to round (and NaN or infinity has
    // none at all): the value stands as it is.
    if (!(std::fabs(x) < 1e15)) return x;
    const std::string text = TwelveDecimals(std::fabs(x));
    const std::size_t point = text.find('.');
    double v = std::strtod(text.substr(0, point + 3).c_str(), nullptr);
    if (text[point + 3] >= '5') v += 0.01;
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
