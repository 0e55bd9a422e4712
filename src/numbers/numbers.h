// Number formatting and text operations shared by the screens, the analysis
// and the report.
#pragma once

#include <string>
#include <string_view>

namespace quorvane::numbers {

// x with d decimals (0..12) and thousands separators, right-aligned in w
// columns; a wider result is not cut.
std::string FormatNumber(double x, int w, int d);

// x rounded to cents, decided by the value's 12-decimal text, halves away
// from zero: 2.675 -> 2.68, -1.236 -> -1.24.
double RoundCents(double x);

// x to the power y, built on exp and ln as the rate conversions expect.
double Power(double x, double y);

// The larger / smaller of two values; the first when they are equal.
double Max(double a, double b);
double Min(double a, double b);

std::string StringOfChar(char c, int n);
std::string PadRight(std::string_view s, int n);
std::string TrimRight(std::string_view s);
std::string Trim(std::string_view s);
// s in a line of n spaces with (n - |s|) div 2 spaces before it; the odd
// space falls on the right. s unchanged when it is n long or longer.
std::string Centre(std::string_view s, int n);

}  // namespace quorvane::numbers
