/*
 * Checks the texts of report's print options (pages, dollars, cumulative, basis, date format) and
 * turns each given text into a typed override. Texts are matched without regard to case. Options
 * left empty stay unset in PrintOverrides. The first text that is not accepted stops the read with
 * a usage error that names the option and lists the values it takes.
 */
#include "cli/print_override_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "config/model/print_settings_texts.h"

namespace quorvane::cli {

namespace {

std::string Folded(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char keeps bytes above 127 within the range tolower accepts.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The value (1..) of the text among `names`, case folded; nothing otherwise.
template <std::size_t N>
std::optional<std::int16_t> ValueOf(const std::string& text, const std::array<std::string_view, N>& names) {
    // Values are 1-based positions in the list, so "Summary" among kPagesNames gives 3 and
    // "fiscal" among kBasisNames gives 2.
    for (std::size_t i = 0; i < N; ++i)
        if (Folded(text) == Folded(names[i])) return static_cast<std::int16_t>(i + 1);
    return std::nullopt;
}

constexpr std::array<std::string_view, 3> kPagesNames{"both", "schedule", "summary"};
constexpr std::array<std::string_view, 2> kBasisNames{"calendar", "fiscal"};

std::optional<bool> YesOrNo(const std::string& text) {
    const std::string folded = Folded(text);
    if (folded == "yes" || folded == "y") return true;
    if (folded == "no" || folded == "n") return false;
    return std::nullopt;
}

std::optional<std::int16_t> DateFormatOf(const std::string& text) {
    // A format's name is tried before its number, so "MM/DD/YY" and its position in the list both
    // name the same format.
    if (const auto named = ValueOf(text, config::kDateFormatTexts)) return named;
    // Allowing at most two digits keeps stoi within range; "07" is read as 7.
    if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), ::isdigit)) return std::nullopt;
    const int number = std::stoi(text);
    // Numbers outside 1 to the size of the date-format list, such as 0 or 99, are refused.
    if (number < 1 || number > static_cast<int>(config::kDateFormatTexts.size())) return std::nullopt;
    return static_cast<std::int16_t>(number);
}

CommandError Refused(const std::string& option, const std::string& text, const std::string& accepted) {
    // Produces messages such as --pages: "all" is not both, schedule or summary.
    return UsageError("report", option + ": \"" + text + "\" is not " + accepted);
}

}  // namespace

std::variant<PrintOverrides, CommandError> ReadPrintOverrides(const PrintOverrideTexts& texts) {
    PrintOverrides overrides;
    // Each check runs only for a text that was given; an empty text leaves its override as
    // nullopt, which means keep the saved setting.
    if (!texts.pages.empty()) {
        overrides.pagesToPrint = ValueOf(texts.pages, kPagesNames);
        if (!overrides.pagesToPrint) return Refused("--pages", texts.pages, "both, schedule or summary");
    }
    if (!texts.dollars.empty()) {
        overrides.dollarValues = YesOrNo(texts.dollars);
        if (!overrides.dollarValues) return Refused("--dollars", texts.dollars, "yes or no");
    }
    if (!texts.cumulative.empty()) {
        overrides.cumulativeValues = YesOrNo(texts.cumulative);
        if (!overrides.cumulativeValues) return Refused("--cumulative", texts.cumulative, "yes or no");
    }
    if (!texts.basis.empty()) {
        overrides.yearlyBasis = ValueOf(texts.basis, kBasisNames);
        if (!overrides.yearlyBasis) return Refused("--basis", texts.basis, "calendar or fiscal");
    }
    if (!texts.dateFormat.empty()) {
        overrides.dateFormat = DateFormatOf(texts.dateFormat);
        if (!overrides.dateFormat)
            return Refused("--date-format", texts.dateFormat, "1 to 18 or a format such as MM/DD/YY");
    }
    // Reaching here means every given text was accepted.
    return overrides;
}

}  // namespace quorvane::cli
