// The print parameters the report is built from, passed in by the caller
// (the output screens copy them from the configuration).
#pragma once

#include <array>
#include <string>

namespace quorvane::analysis {

struct ReportSettings {
    bool use8LinesPerInch = false;  // pages of 80 lines instead of 60
    bool useIbmGraphics = false;    // keep box characters in rule lines
    // The three Permanent Illustration Header Lines; empty ones are skipped.
    std::array<std::string, 3> headerLines;
};

}  // namespace quorvane::analysis
