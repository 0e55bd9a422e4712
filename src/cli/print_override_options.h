// The print settings options of `report`, read from their command-line
// texts: --pages, --dollars, --cumulative, --basis, --date-format.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "cli/client_report.h"
#include "cli/command_error.h"

namespace quorvane::cli {

// The texts as given; an empty text is an option not given.
struct PrintOverrideTexts {
    std::string pages, dollars, cumulative, basis, dateFormat;
};

// --pages: "both", "schedule" or "summary"; --dollars, --cumulative: "yes"
// or "no" (also Y, N); --basis: "calendar" or "fiscal"; --date-format: 1
// to 18 or a format as the print settings screen names it ("MM/DD/YY").
// Case does not matter.
std::variant<PrintOverrides, CommandError> ReadPrintOverrides(const PrintOverrideTexts& texts);

}  // namespace quorvane::cli
