// The paper a PDF is laid out for: --paper a4 or letter, or else the
// paper size of the user's locale (LC_PAPER), Letter when no locale says.
#pragma once

#include <string>

#include "charts/drawing.h"

namespace quorvane::cli {

// `given` is the --paper text ("a4", "letter" or empty); `localeName` the
// locale the environment names for LC_PAPER (empty, "C" and "POSIX" name
// none).
charts::PageSize ChoosePaper(const std::string& given, const std::string& localeName);

// The locale name LC_ALL, LC_PAPER or LANG gives, in that order.
std::string PaperLocaleFromEnvironment();

}  // namespace quorvane::cli
