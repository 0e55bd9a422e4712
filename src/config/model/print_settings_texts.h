// The texts of the print settings' values, shown by the report print
// settings screen and by the report printing defaults of the configuration.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace quorvane::config {

inline constexpr std::array<std::string_view, 4> kDestinationTexts = {
    "Screen", "Printer", "ASCII File", "ASCII File with Printer Codes"};
inline constexpr std::array<std::string_view, 2> kBasisTexts = {"Calendar", "Fiscal"};
inline constexpr std::array<std::string_view, 3> kPagesTexts = {
    "Schedule & Summary", "Schedule Only", "Summary Only"};
inline constexpr std::array<std::string_view, 18> kDateFormatTexts = {
    "MM/DD/YY",   "MM-DD-YY",   "MM.DD.YY",   "MM/DD/YYYY", "MM-DD-YYYY", "MM.DD.YYYY",
    "DD/MM/YY",   "DD-MM-YY",   "DD.MM.YY",   "DD/MM/YYYY", "DD-MM-YYYY", "DD.MM.YYYY",
    "YY-MM-DD",   "YY.MM.DD",   "YYYY-MM-DD", "YYYY.MM.DD", "MMM YYYY",   "DD MMM YY"};

// Destinations 1..4.
inline constexpr std::int16_t kToScreen = 1;
inline constexpr std::int16_t kToPrinter = 2;
inline constexpr std::int16_t kToAsciiFile = 3;
inline constexpr std::int16_t kToCodedFile = 4;

// The text of value 1..n of a table; empty for a value outside it (a
// damaged client record), so nothing is read outside the table.
inline std::string_view ValueText(std::span<const std::string_view> texts, int value) {
    if (value < 1 || value > static_cast<int>(texts.size())) return {};
    return texts[static_cast<std::size_t>(value - 1)];
}

}  // namespace quorvane::config
