/*
 * Picks the page size a PDF is laid out for: an explicit --paper value wins, otherwise the
 * LC_PAPER locale is asked for its paper height, with a fixed list of Letter territories used when
 * that locale is not installed. Locale names that describe no locale (empty, C, POSIX, C.*) give
 * Letter, and PaperLocaleFromEnvironment supplies the name from the environment in the order
 * LC_ALL, LC_PAPER, LANG.
 */
#include "cli/paper_choice.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace quorvane::cli {

namespace {

// Territories that print on Letter, for a locale the system has not
// installed and so cannot be asked.
constexpr std::string_view kLetterTerritories[] = {"US", "CA", "MX", "PH", "CL", "CO", "VE", "CR",
                                                   "GT", "PA", "SV", "DO", "PR", "NI", "BZ"};

bool LetterByTerritory(const std::string& localeName) {
    // Takes the two characters after the first underscore: "en_US.UTF-8" gives "US" and so Letter,
    // while "de" has no underscore and so falls to A4.
    const std::size_t underscore = localeName.find('_');
    if (underscore == std::string::npos) return false;
    const std::string_view territory = std::string_view(localeName).substr(underscore + 1, 2);
    for (const std::string_view letter : kLetterTerritories)
        if (territory == letter) return true;
    return false;
}

bool LetterByLocale(const std::string& localeName) {
    // Only the paper category is loaded, so a locale installed without other categories still
    // answers.
    locale_t locale = newlocale(LC_PAPER_MASK, localeName.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return LetterByTerritory(localeName);
    // glibc answers the paper height in millimetres in place of a string.
    const auto height = static_cast<std::uintptr_t>(reinterpret_cast<std::uintptr_t>(
        nl_langinfo_l(_NL_PAPER_HEIGHT, locale)));
    // Freed only after the height is read, since nl_langinfo_l reads from this locale object.
    freelocale(locale);
    // glibc's LC_PAPER height is in whole millimetres, and Letter is 279 mm tall, so any other
    // height (297 for A4, say) means A4; the low 32 bits hold the number.
    return (height & 0xffffffffu) == 279;
}

}  // namespace

charts::PageSize ChoosePaper(const std::string& given, const std::string& localeName) {
    if (given == "a4") return charts::kA4;
    if (given == "letter") return charts::kLetter;
    // rfind with position 0 is a prefix test, so "C.UTF-8" counts as naming no locale just as "C"
    // does.
    if (localeName.empty() || localeName == "C" || localeName == "POSIX" || localeName.rfind("C.", 0) == 0)
        return charts::kLetter;
    return LetterByLocale(localeName) ? charts::kLetter : charts::kA4;
}

std::string PaperLocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty is skipped, as if it were unset.
        if (value != nullptr && *value != '\0') return value;
    }
    // With none of the three set, the empty name makes ChoosePaper choose Letter.
    return "";
}

}  // namespace quorvane::cli
